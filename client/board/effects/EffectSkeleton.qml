import QtQuick
import Engine
import Client

// The object of one item effect. It plays nothing until it is borrowed, so that the stock costs nothing.
CellSkeleton {
    property alias statesFile: runner.statesFile

    AnimationRunner { id: runner; playbackDefaultAtStart: false }
}
