import QtQuick
import Engine
import Client

// The corners around the selected cell. Its runner takes "CanMergeAppear" and "CanNotMergeAppear".
AnimatedSkeleton {
    width: 144
    height: 144
    source: "selection_frame"
    statesFile: "selection_frame"
}
