import QtQuick
import Engine
import Client

// One slot of a clean-up card: what it asks for, a green rim while that is on the boards, a cover before the level
// starts and a clean stamp once it is filled. The cover hides the rim, the check and the info badge with the item, as a
// covered slot takes no tap and tells nothing yet. C++ takes its `indicator`.
Pressable {
    id: cell

    property real size: 136
    readonly property alias indicator: indicator

    objectName: "CleanupSlot"
    width: size
    height: size
    onClicked: indicator.InfoButtonPressed()

    GarageCleanupSlotItemIndicator {
        id: indicator
        visualParent: holder
        image: image
        highlight: highlight
        highlightCheckmark: check
        infoButton: info
        animator: animator
    }
    StateAnimator {
        id: animator

        AnimatorState {
            name: "Default"
            KeyTrack { target: cover; property: "opacity"; keys: [[0, 0]] }
            KeyTrack { target: stamp; property: "opacity"; keys: [[0, 0]] }
            KeyTrack { target: indicator; property: "itemAlpha"; keys: [[0, 1]] }
            KeyTrack { target: face; property: "scale"; keys: [[0, 1]] }
        }
        AnimatorState {
            name: "Hidden"
            KeyTrack { target: cover; property: "opacity"; keys: [[0, 1]] }
            KeyTrack { target: stamp; property: "opacity"; keys: [[0, 0]] }
            KeyTrack { target: indicator; property: "itemAlpha"; keys: [[0, 0]] }
            KeyTrack { target: face; property: "scale"; keys: [[0, 1]] }
        }
        AnimatorState {
            name: "Filled"
            KeyTrack { target: cover; property: "opacity"; keys: [[0, 0]] }
            KeyTrack { target: stamp; property: "opacity"; keys: [[0, 1]] }
            KeyTrack { target: indicator; property: "itemAlpha"; keys: [[0, 0]] }
            KeyTrack { target: face; property: "scale"; keys: [[0, 1]] }
        }
        AnimatorState {
            name: "Reveal"
            trigger: "Reveal"
            next: "Default"
            KeyTrack { target: cover; property: "opacity"; keys: [[0, 1], [0.4, 0, "InQuad"]] }
            KeyTrack { target: stamp; property: "opacity"; keys: [[0, 0]] }
            KeyTrack { target: indicator; property: "itemAlpha"; keys: [[0, 0], [0.2, 0], [0.5, 1, "OutQuad"]] }
            KeyTrack { target: face; property: "scale"; keys: [[0, 1], [0.2, 1.12, "OutQuad"], [0.5, 1, "OutBack"]] }
        }
        AnimatorState {
            name: "Fill"
            trigger: "Fill"
            next: "Filled"
            KeyTrack { target: cover; property: "opacity"; keys: [[0, 0]] }
            KeyTrack { target: stamp; property: "opacity"; keys: [[0, 0], [0.15, 0], [0.4, 1, "OutQuad"]] }
            KeyTrack { target: indicator; property: "itemAlpha"; keys: [[0, 1], [0.3, 0, "InQuad"]] }
            KeyTrack { target: face; property: "scale"; keys: [[0, 1], [0.2, 1.2, "OutQuad"], [0.55, 1, "OutBack"]] }
        }

        // Only a reveal leaves "Hidden", ring by ring, and the triggers come before the looks that follow the flags, or a
        // fill would show its end for a frame before it plays.
        transitions: [
            AnimatorTransition { to: "Fill"; trigger: "Fill" },
            AnimatorTransition { to: "Reveal"; trigger: "Reveal" },
            AnimatorTransition { from: "Default"; to: "Hidden"; when: ({ "IsHidden": true }) },
            AnimatorTransition { from: "Filled"; to: "Hidden"; when: ({ "IsHidden": true }) },
            AnimatorTransition { from: "Default"; to: "Filled"; when: ({ "IsHidden": false, "IsFilled": true }) },
            AnimatorTransition { from: "Filled"; to: "Default"; when: ({ "IsHidden": false, "IsFilled": false }) }
        ]
    }

    Item {
        id: face
        anchors.fill: parent

        Well { anchors.fill: parent; radius: cell.size * 0.2 }
        Plate {
            id: highlight
            objectName: "SlotHighlight"
            visible: false
            opacity: 1 - cover.opacity
            anchors.fill: parent
            radius: cell.size * 0.2
            color: Qt.alpha(Theme.green.light, 0.4)
            borderWidth: 6
            borderColor: Theme.green.base
        }
        Icon { anchors.centerIn: parent; size: cell.size * 0.9; source: "cleanup/slot_dust"; opacity: 1 - stamp.opacity }
        ItemHolder { id: holder; anchors.centerIn: parent; size: cell.size * 0.8 }
        Icon { id: image; anchors.centerIn: parent; size: cell.size * 0.64 }
        Icon { id: stamp; objectName: "SlotStamp"; anchors.centerIn: parent; size: cell.size * 0.9; opacity: 0; source: "cleanup/slot_clean" }
        Icon { id: cover; objectName: "SlotCover"; anchors.centerIn: parent; size: cell.size; opacity: 0; source: "cleanup/slot_cover" }
        Icon { id: info; objectName: "SlotInfo"; visible: false; opacity: 1 - cover.opacity; x: cell.size - 0.82 * size; y: -0.18 * size; size: cell.size * 0.3; source: "icons/info" }
        Icon { id: check; objectName: "SlotCheck"; visible: false; opacity: 1 - cover.opacity; x: cell.size - 0.85 * size; y: cell.size - 0.85 * size; size: cell.size * 0.34; source: "icons/check" }
    }
}
