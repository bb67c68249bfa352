import QtQuick
import Engine
import Client

// The story's share of the main scene: the director, the dialogues, the tutorial hand, and the barn doors that close
// over a change of view.
Item {
    id: root

    property Item titleBar: null

    readonly property real seconds: 0.22
    // From 0 (open) to 1.
    property real closed: 0

    objectName: "Story"
    anchors.fill: parent

    Director {}
    DialogueLayer {
        id: dialogues
        titleBar: root.titleBar
        screenTransition: transition
        transitionTapBlocker: tapBlocker
    }
    SlideShowLayer {}
    TutorialHand { topDialogue: dialogues.compactCloseButton }
    AnimatedTransition { id: transition; animator: animator }
    StateAnimator {
        id: animator

        AnimatorState { name: "Open" }
        AnimatorState {
            name: "Appear"
            trigger: "Appear"
            onFinished: transition.OnAppeared()
            KeyTrack { target: root; property: "closed"; keys: [[0, 0], [root.seconds, 1, "OutQuad"]] }
        }
        AnimatorState {
            name: "Disappear"
            trigger: "Disappear"
            onFinished: transition.OnDisappeared()
            KeyTrack { target: root; property: "closed"; keys: [[0, 1], [root.seconds, 0, "InQuad"]] }
        }
    }

    component Door: Item {
        id: door

        readonly property int planks: 3

        Row {
            Repeater {
                model: door.planks
                Plate {
                    width: door.width / door.planks
                    height: door.height
                    radius: 0
                    color: "#c98f56"
                    bottomColor: "#a56a38"
                    borderWidth: 4
                    borderColor: "#7a4a24"
                }
            }
        }
        Repeater {
            model: [0.18, 0.82]
            Plate {
                y: door.height * modelData - height / 2
                width: door.width
                height: 130
                radius: 0
                color: "#dba56b"
                bottomColor: "#c08650"
                borderWidth: 5
                borderColor: "#7a4a24"
            }
        }
    }

    Item {
        objectName: "ScreenTransition"
        anchors.fill: parent
        visible: root.closed > 0

        Door { x: width * (root.closed - 1); width: root.width / 2; height: root.height }
        Door { x: root.width - width * root.closed; width: root.width / 2; height: root.height }
    }
    Item { id: tapBlocker; anchors.fill: parent; visible: false; SceneObject.hitTarget: true }
}
