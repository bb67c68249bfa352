import QtQuick
import Engine
import Client

// The tutorial's pointing hand, over the board and the dialogues. It takes no taps: the player taps through it.
Item {
    id: root

    // Where the story may point: the banner's close button and the item bar's chest button.
    property Item topDialogue: null
    property Item topChestButton: null
    /// The hand comes down from above on a HUD button, over what lies above the button: on a board, the item bar,
    /// where the story's banner stands unless it makes way.
    readonly property bool comesDownOnAButton: hand.visible && hand.raised && hand.skin === "OnButton"
    /// Where the story's banner stands clear of the hand at a button whose line it would else hide: the height, in this
    /// item, that the hand reaches up to; none (undefined) while the banner may stand in its own place.
    readonly property var lineAbove: hand.visible && hand.skin === "OnButton" && typeof hand.lineAbove === "number"
        ? hand.lineAbove : undefined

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
        // Set by the controller: the hand then lies to the left of its finger's tip, or above it, and the tip stays
        // where it is.
        property bool mirrored: false
        property bool raised: false
        // Clockwise, in degrees: a hand that lies level with its finger's tip, beside a button at the screen's foot.
        property real turn: 0
        // Set by the controller where no place beside a button leaves the banner's line in sight: how high the hand
        // reaches, in the parent's coordinates.
        property var lineAbove
        // About the skeleton's root, the middle of the item: turned or not, first.
        transform: [
            Scale {
                origin.x: hand.width / 2; origin.y: hand.height / 2
                xScale: hand.mirrored ? -1 : 1; yScale: hand.raised ? -1 : 1
            },
            Rotation { origin.x: hand.width / 2; origin.y: hand.height / 2; angle: hand.turn }
        ]
    }
}
