import QtQuick
import Engine
import Client

// The full view of a dialogue: the speakers stand on the text box, each with a name plate, and black banners close in
// from above and below.
Item {
    id: root

    property DialogueCharacterHandler characterHandler
    property Item titleBar: null
    property real boxHeight: 380
    readonly property alias view: view
    readonly property alias lowerBlocker: lowerBlocker

    objectName: "GenericDialog"

    GenericDialogRunner {
        id: view
        leftSideNameText: leftPlate.label
        rightSideNameText: rightPlate.label
        bubbleText: words
        dialogueTweenRunner: tweens
        titleBar: root.titleBar
        leftCharacterSpriteImage: leftPortrait.skeleton
        rightCharacterSpriteImage: rightPortrait.skeleton
        dialogueCharacterHandler: root.characterHandler
    }
    DialogueTweenRunner {
        id: tweens
        disabled: false
        bottomBoxSprite: box
        skipButtonTransform: skipRoom
        continueButtonTransform: continueHint
        speechBubbleText: words
        nextArrowSprite: arrow
        leftCharacterObj: leftPortrait
        leftNamePlateObject: leftPlate
        rightCharacterObj: rightPortrait
        rightNamePlateObject: rightPlate
        bottomBox: boxTaps
    }

    Item {
        objectName: "BlackOverlay"
        anchors.fill: parent
        BlackOverlayTweener { topBanner: topBanner; bottomBanner: bottomBanner }
        Plate { id: topBanner; width: parent.width; height: 170; radius: 0; color: Qt.alpha(Theme.overlay, 0) }
        Plate {
            id: bottomBanner
            anchors.bottom: parent.bottom
            width: parent.width
            height: root.boxHeight + 120
            radius: 0
            color: Qt.alpha(Theme.overlay, 0)
        }
    }

    // Taps below the characters move the dialogue on, and the map above them can still be panned; only a dialogue that
    // steals all steps takes every tap, through the catcher under the whole dialogue.
    Item {
        objectName: "DialogueLowerBlocker"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: root.boxHeight + 560
        SceneObject.hitTarget: true
        ClickBlocker { id: lowerBlocker }
    }

    // The speakers, standing on the text box. C++ moves them, so they are anchored in C++'s way.
    Item {
        id: stage
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: root.boxHeight - 40 }
        height: 600

        Portrait {
            id: leftPortrait
            objectName: "LeftPortrait"
            pictureName: "LeftPicture"
            SceneObject.anchor: Qt.vector2d(0, 0)
            SceneObject.anchoredPosition: Qt.vector2d(-432, 260)
        }
        // Faces the other speaker.
        Portrait {
            id: rightPortrait
            objectName: "RightPortrait"
            pictureName: "RightPicture"
            facingLeft: true
            SceneObject.anchor: Qt.vector2d(1, 0)
            SceneObject.anchoredPosition: Qt.vector2d(432, 260)
        }
        NamePlate {
            id: leftPlate
            objectName: "LeftNamePlate"
            labelName: "LeftName"
            tone: Theme.teal
            SceneObject.anchor: Qt.vector2d(0, 0)
            SceneObject.anchoredPosition: Qt.vector2d(230, 160)
        }
        NamePlate {
            id: rightPlate
            objectName: "RightNamePlate"
            labelName: "RightName"
            tone: Theme.purple
            SceneObject.anchor: Qt.vector2d(1, 0)
            SceneObject.anchoredPosition: Qt.vector2d(-230, 160)
        }
    }

    // The text box.
    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        height: root.boxHeight - 24

        Plate {
            id: box
            objectName: "DialogueTextBox"
            anchors.fill: parent
            radius: Theme.panelRadius
            color: Theme.paper
            bottomColor: Theme.paperShade
            borderWidth: 6
            borderColor: Theme.wood.edge
            lip: 12
            lipColor: Theme.wood.dark
            shadow: 20
            SceneObject.hitTarget: true
            ClickBlocker { id: boxTaps }
        }
        // As wide as its lines, which come out even.
        BodyText {
            id: words
            objectName: "DialogueText"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; leftMargin: Theme.padding; topMargin: 70; bottomMargin: 70 }
            fontSize: 46
            alignment: Qt.AlignLeft | Qt.AlignVCenter
        }
        EvenLines { label: words; room: box.width - 2 * Theme.padding }
        Item {
            id: skipRoom
            anchors { right: parent.right; top: parent.top }
            width: 1
            height: 1
        }
        Caption {
            id: continueHint
            anchors { right: arrow.left; rightMargin: 12; verticalCenter: arrow.verticalCenter }
            textKey: "Dialog_TapToContinue"
            color: Theme.softInk
        }
        Picture {
            id: arrow
            anchors { right: parent.right; bottom: parent.bottom; margins: 30 }
            width: 50; height: 50
            source: "symbols/forward"
            color: Theme.wood.base
        }
    }

    component Portrait: Item {
        id: portrait

        property bool facingLeft: false
        property alias pictureName: picture.objectName
        readonly property alias skeleton: picture

        width: 440
        height: 440

        // The pivot is the chest, where the name plate goes; the head stands above it.
        Skeleton {
            id: picture
            width: parent.width
            height: parent.height
            y: -120
            resolution: 1.3
            transform: Scale { origin.x: portrait.width / 2; xScale: portrait.facingLeft ? -1 : 1 }
        }
    }

    // Narrow enough that the speaker's, which grows by a quarter, keeps clear of the screen's edge; the name keeps the
    // room at the plate's ends that the kit's buttons keep beside their captions.
    component NamePlate: Item {
        id: plate

        property alias tone: face.tone
        property alias labelName: name.objectName
        readonly property alias label: name
        readonly property real sidePadding: height * 0.3

        width: 320
        height: 100
        Slab {
            id: face
            anchors.fill: parent
            radius: 28
            gloss: 0.2
            shadow: 10

            OutlinedText {
                id: name
                anchors { fill: parent; topMargin: 16; bottomMargin: 24; leftMargin: plate.sidePadding; rightMargin: plate.sidePadding }
                tone: face.tone
                fontSize: 46
                oneLineShrink: 0.5
            }
        }
    }
}
