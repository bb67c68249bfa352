import QtQuick
import Engine
import Client

// The story's share of the main scene: the director, the dialogues, the tutorial hand, the slide shows and films, and
// the barn doors that close over a change of view.
Item {
    id: root

    property Item titleBar: null
    property Item chestButton: null
    property Item itemBar: null
    // A layer under the popups, for the lines that a popup opened later covers.
    property Item bannerLayer: null
    /// How high above the screen's foot the banner stands clear of the buttons along it; 0 for its own place.
    property real bannerFloor: 0
    /// An alert stands over the board's item bar, which the banner then leaves to it.
    property bool alertOnItemBar: false
    /// What the banner shows while it is up: its strip and its skip button.
    readonly property list<Item> bannerParts: dialogues.bannerParts
    // A scene of the story, in the full view or in a banner that may be skipped, which the HUD makes way for.
    readonly property bool cutSceneShown: dialogues.runner.cutSceneShown

    objectName: "Story"
    anchors.fill: parent

    Director {}
    DialogueLayer {
        id: dialogues
        titleBar: root.titleBar
        itemBar: root.itemBar
        bannerLayer: root.bannerLayer
        bannerFloor: root.bannerFloor
        alertOnItemBar: root.alertOnItemBar
        handOverItemBar: hand.comesDownOnAButton
        handBelowLine: hand.lineAbove
        screenTransition: transition.runner
    }
    TutorialHand { id: hand; topDialogue: dialogues.compactCloseButton; topChestButton: root.chestButton }
    // A slide show or a film fills the screen, over a hand that the story may already show for what comes after it.
    SlideShowLayer {}
    VideoLayer {}

    AnimatedSkeleton {
        id: transition
        objectName: "ScreenTransition"
        anchors.fill: parent
        visible: false
        source: "screen_transition"
        statesFile: "screen_transition"
    }
}
