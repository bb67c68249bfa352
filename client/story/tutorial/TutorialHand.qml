import QtQuick
import Engine
import Client

// The tutorial's pointing hand, over the board and the dialogues. It takes no taps: the player taps through it.
Item {
    id: root

    anchors.fill: parent
    SceneObject.ignoresPointer: true

    TutorialHandController { tutorialHand: hand; ease: Easing.InOutQuad }
    AnimatedSkeleton {
        id: hand
        objectName: "TutorialHand"
        width: 240
        height: 240
        source: "tutorial_hand"
        statesFile: "tutorial_hand"
        SceneObject.ignoresPointer: true
    }
}
