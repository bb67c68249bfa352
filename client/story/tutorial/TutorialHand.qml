import QtQuick
import Engine
import Client

// The tutorial's pointing hand, over the board and the dialogues. It takes no taps: the player taps through it.
Item {
    id: root

    // Where the story may point: the banner's close button and the item bar's chest button.
    property Item topDialogue: null
    property Item topChestButton: null

    anchors.fill: parent
    SceneObject.ignoresPointer: true

    TutorialHandController {
        tutorialHand: hand
        ease: Easing.InOutQuad
        tutorialUIElementTopDialogue: root.topDialogue
        tutorialUIElementTopChestButton: root.topChestButton
    }
    AnimatedSkeleton {
        id: hand
        objectName: "TutorialHand"
        width: 340
        height: 340
        source: "tutorial_hand"
        statesFile: "tutorial_hand"
        SceneObject.ignoresPointer: true
    }
}
