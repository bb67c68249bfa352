import QtQuick
import Engine
import Client

// The banner of a dialogue near the bottom of the screen: the speaker on the left, the name and the line beside.
// The rest of the screen stays usable, and a tap on the banner moves the dialogue on.
Item {
    id: root

    property DialogueCharacterHandler characterHandler
    property real bannerBottom: 170
    property real bannerHeight: 260
    readonly property alias view: view
    readonly property alias closeButton: close
    /// The banner with its speaker, across the screen.
    readonly property alias strip: strip

    objectName: "CompactDialog"

    CompactDialogRunner {
        id: view
        leftCharacterSpriteImage: portrait
        leftSideNameText: name
        bubbleText: words
        dialogTweenRunner: tweens
        dialogueCharacterHandler: root.characterHandler
    }
    CompactDialogTweenRunner {
        id: tweens
        bottomBoxSprite: banner
        closeButtonSprite: closeFace
        speechBubbleText: words
        leftCharacterObj: speaker
        leftCharacterImage: portrait
    }

    Item {
        id: strip
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: root.bannerBottom }
        height: root.bannerHeight

        // Wide enough to hide the board's item bar behind it, also where the speaker leaves the banner showing.
        Plate {
            id: banner
            objectName: "CompactBanner"
            anchors { fill: parent; leftMargin: 12; rightMargin: 12; topMargin: 20 }
            radius: Theme.radius
            color: Theme.paper
            bottomColor: Theme.paperShade
            borderWidth: 5
            borderColor: Theme.wood.edge
            lip: 10
            lipColor: Theme.wood.dark
            shadow: 16
        }
        OutlinedText {
            id: name
            objectName: "CompactName"
            anchors { left: banner.left; leftMargin: 258; top: banner.top; topMargin: -28 }
            width: 420
            height: 64
            alignment: Qt.AlignLeft | Qt.AlignVCenter
            tone: Theme.teal
            fontSize: 46
            oneLineShrink: 0.6
        }
        // As wide as its lines, which come out even, from the speaker's side of the banner.
        BodyText {
            id: words
            objectName: "CompactText"
            anchors { left: banner.left; top: banner.top; bottom: banner.bottom; leftMargin: 258; topMargin: 40; bottomMargin: 24 }
            fontSize: 40
            alignment: Qt.AlignLeft | Qt.AlignVCenter
        }
        EvenLines { label: words; room: banner.width - 258 - 122 }
        // The speaker stands on the banner's left end and leans out of its top.
        Item {
            id: speakerSlot
            anchors { left: parent.left; leftMargin: 10; bottom: parent.bottom; bottomMargin: 4 }
            width: 260
            height: 260

            Item {
                id: speaker
                width: 260
                height: 260
                SceneObject.anchoredPosition: Qt.vector2d(0, 0)
                Skeleton { id: portrait; objectName: "CompactPortrait"; anchors.fill: parent; resolution: 1.2 }
            }
        }
        Item {
            id: close
            objectName: "CompactClose"
            anchors { right: banner.right; top: banner.top; rightMargin: 30; topMargin: 18 }
            width: 76
            height: 76
            Plate { id: closeFace; anchors.fill: parent; radius: width / 2; color: Theme.wood.light; bottomColor: Theme.wood.base; borderWidth: 4; borderColor: Theme.wood.edge }
            Picture { anchors.centerIn: parent; width: 44; height: 44; source: "symbols/forward"; color: "white" }
        }
    }
}
