import QtQuick
import Engine
import Client

// A skeleton that fills a board cell once its holder has enlarged it, painted finely enough for that.
Skeleton {
    readonly property real boardScale: 1.44
    readonly property real holderScale: parent ? parent.scale : 1
    readonly property alias handler: handler

    width: 100
    height: 100
    // Exact on the board, where pixels can then be copied; in whole steps elsewhere, where a holder may be animated.
    resolution: holderScale > 1.5 ? Math.ceil(holderScale * 1.4) : boardScale

    SkeletonHandler { id: handler }
}
