import QtQuick
import Engine
import Client

// One decoration as it stands in its slot, with the animator states "Appear" and "Selected". The controller shows it
// while the slot holds it. Without a `source` it shows the decoration's picture of the art file.
Picture {
    property alias decorationId: binder.decorationId
    property alias slotNumber: binder.slotNumber
    readonly property alias binder: binder

    objectName: "Decoration" + decorationId + slotNumber
    width: 140
    height: 140
    transformOrigin: Item.Bottom
    resolution: 2

    DecorationBinder { id: binder }
    DecorationVisualSource {}
    StateAnimator {
        AnimatorState { name: "Idle" }
        AnimatorState {
            name: "Appear"
            next: "Idle"
            KeyTrack { property: "scale"; keys: [[0, 0.3], [0.4, 1, "OutBack"]] }
        }
        AnimatorState {
            name: "Selected"
            loop: true
            KeyTrack { property: "scale"; keys: [[0, 1], [0.45, 1.08, "InOutSine"], [0.9, 1, "InOutSine"]] }
        }
    }
}
