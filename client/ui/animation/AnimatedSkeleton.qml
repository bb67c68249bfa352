import QtQuick
import Engine
import Kit

// A skeleton with its handler and a runner: `AnimatedSkeleton { source: "fog"; statesFile: "fog" }`.
Skeleton {
    property alias statesFile: runner.statesFile
    readonly property alias handler: handler
    readonly property alias runner: runner

    SkeletonHandler { id: handler }
    AnimationRunner { id: runner }
}
