import QtQuick
import Engine
import Client

// A butterfly; its path is made of points that stand beside it: `FlyingButterfly { path: [a, b, c] }`.
Item {
    property alias path: flier.flightPath

    width: 44
    height: 44

    Butterfly { id: flier }
    Skeleton { anchors.fill: parent; source: "butterfly"; resolution: 2; SkeletonHandler {} }
}
