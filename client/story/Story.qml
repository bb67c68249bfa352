import QtQuick
import Engine
import Client

// The story's share of the main scene: the director, the dialogues, the slide shows, the tutorial hand, and the barn
// doors that close over a change of view.
Item {
    id: root

    property Item titleBar: null
    property Item chestButton: null

    objectName: "Story"
    anchors.fill: parent

    Director {}
    DialogueLayer {
        id: dialogues
        titleBar: root.titleBar
        screenTransition: transition.runner
    }
    SlideShowLayer {}
    VideoLayer {}
    TutorialHand { topDialogue: dialogues.compactCloseButton; topChestButton: root.chestButton }

    AnimatedSkeleton {
        id: transition
        objectName: "ScreenTransition"
        anchors.fill: parent
        visible: false
        source: "screen_transition"
        statesFile: "screen_transition"
    }
}
