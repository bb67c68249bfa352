import QtQuick
import Engine
import Client

// Marks the cell where letting go of the dragged item would do something. Its runner takes "Show" and "Hide".
AnimatedSkeleton {
    // "Merge", "Sink" or "Consume"
    property string kind: "Merge"

    width: 144
    height: 144
    source: "drop_indicator#" + kind
    statesFile: "drop_indicator"
}
