import QtQuick
import Engine
import Client

// The dialogues over the scene: the runner, and below it the interface with the full view, the banner and the phone
// and the catchers of their taps. The runner switches this whole layer off between dialogues.
Item {
    id: layer

    property Item titleBar: null
    // The board's bar, which shows the selected item and its buttons.
    property Item itemBar: null
    property AnimationRunner screenTransition: null
    // The layer under the popups in which the banner and the phone lie while a popup may cover them.
    property Item bannerLayer: null
    readonly property alias runner: runner
    readonly property alias compactCloseButton: compact.closeButton
    readonly property real boxHeight: 380
    // The banner hides the bar while it shows nothing; once the player has selected an item, the banner stands above it,
    // so that a hint about the item's buttons can be read beside them. So it does while an alert lies over the bar (that
    // the board is full), which would else cover the line.
    property bool alertOnItemBar: false
    // And while the hand comes down on a button below the bar, lying over the bar, where it would hide the line.
    property bool handOverItemBar: false
    // Where the hand at a button of the bar reaches up to, in this layer, while the banner above the bar would hide its
    // line: the banner then stands a gap above it; undefined otherwise.
    property var handBelowLine
    readonly property bool barInUse: itemBar !== null && itemBar.visible &&
        (itemBar.showsItem || alertOnItemBar || handOverItemBar)
    /// How high above the screen's foot the banner stands clear of the house view's buttons; 0 for its own place.
    property real bannerFloor: 0
    readonly property real footBottom: 168
    readonly property real compactBottom: ui.bannersAtFoot ? 0 : barInUse ? Math.max(itemBar.anchors.bottomMargin + itemBar.height, typeof handBelowLine === "number" ? height - handBelowLine + Theme.gap : 0) : Math.max(footBottom, bannerFloor)
    /// What the banner shows while it is up, for what must make way for it.
    readonly property list<Item> bannerParts: [compact.strip, skip]
    readonly property real compactHeight: 220

    // The expressions in the order of each character's pictures.
    readonly property var expressions: ["Default", "Frustrated", "Surprised", "Thinking", "Worried", "Encouraging",
        "Doubtful", "Joyous", "Charming", "Relaxed", "Annoyed", "Discouraged", "Calling", "Talking"]
    function portraits(character) {
        return expressions.map(expression => "portrait#" + character + "@" + expression)
    }

    objectName: "DialogSystem"
    anchors.fill: parent

    DialogueRunner {
        id: runner
        genericDialogRunner: generic.view
        compactDialogRunner: compact.view
        smsDialogRunner: sms.view
        inputBlockerFullscreen: fullscreenBlocker
        inputBlockerLowerDialog: generic.lowerBlocker
        inputBlockerCompactDialog: compactBlocker
        inputBlockerSkip: skipBlocker
        engineUIGenericRunner: generic
        engineUICompactRunner: compact
        engineUISMSRunner: sms
        engineUICompactRunnerCloseButton: compact.closeButton
        skipButton: skip
        bannerLayer: layer.bannerLayer
        screenTransition: layer.screenTransition
    }
    DialogueCharacterHandler {
        id: characters
        olvynSprites: layer.portraits("Olvyn")
        grandMaSprites: layer.portraits("Hestel")
        kestinSprites: layer.portraits("Kestin")
        pendrikSprites: layer.portraits("Pendrik")
        dogSprites: layer.portraits("Mabble")
        liomaSprites: layer.portraits("Lioma")
        pelsaSprites: layer.portraits("Pelsa")
        phoneSprites: layer.portraits("Phone")
    }

    Item {
        id: ui
        objectName: "DialogueUI"
        anchors.fill: parent
        // Set while a line that a popup started lies under that popup, at the foot of the screen.
        property bool bannersAtFoot: false

        // Under everything of the dialogue, so that its own buttons come first.
        Item {
            objectName: "DialogueFullscreenBlocker"
            anchors.fill: parent
            SceneObject.hitTarget: true
            ClickBlocker { id: fullscreenBlocker }
        }

        GenericDialogView {
            id: generic
            anchors.fill: parent
            characterHandler: characters
            titleBar: layer.titleBar
            boxHeight: layer.boxHeight
        }
        CompactDialogView {
            id: compact
            anchors.fill: parent
            characterHandler: characters
            bannerBottom: layer.compactBottom
            bannerHeight: layer.compactHeight
        }
        SmsDialogView { id: sms; anchors.fill: parent; replyBottom: ui.bannersAtFoot ? 0 : layer.barInUse ? layer.compactBottom : layer.footBottom; replyHeight: layer.compactHeight }

        Item {
            objectName: "DialogueCompactBlocker"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: layer.compactBottom }
            height: layer.compactHeight
            SceneObject.hitTarget: true
            ClickBlocker { id: compactBlocker }
        }

        // In the top banner of the full view.
        Item {
            objectName: "DialogueSkipBlocker"
            anchors { right: parent.right; top: parent.top; rightMargin: 40; topMargin: 30 }
            width: skip.width
            height: 110
            SceneObject.hitTarget: true
            // A tap here is a tap on the skip button while it is shown.
            ClickBlocker { id: skipBlocker; callOnClick: function() { if (skip.visible) runner.SkipButtonAction() } }
        }

        // Beside its catcher rather than in it: a banner switches the catcher off, and a skippable banner still shows
        // its button. It goes with the banner when a popup covers the banner.
        Button {
            id: skip
            objectName: "SkipButton"
            // In the full view's top band; over a banner, just above its right end, clear of the title bar.
            anchors { right: parent.right; rightMargin: 40 }
            y: runner.bannerShown ? parent.height - layer.compactBottom - layer.compactHeight - Theme.gap - height : 30
            // Wide enough for the word in every language, at its full size.
            width: Math.max(260, implicitWidth)
            height: 110
            tone: Theme.wood
            textKey: "Dialog_Skip"
            onClicked: runner.SkipButtonAction()
        }
    }
}
