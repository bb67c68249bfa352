import QtQuick
import Engine
import Client

// Where the story's films are played, over everything but the screen transition. Two quick taps skip one.
Item {
    id: layer

    anchors.fill: parent

    VideoController { videoCanvas: canvas }
    Item {
        id: root
        anchors.fill: parent

        VideoCanvas {
            id: canvas
            content: content
            targetTexture: picture
            subtitleLabel: subtitle
            playerInfo: info
            skipInfo: skip
        }
        Item {
            id: content
            objectName: "Video"
            anchors.fill: parent

            Plate { anchors.fill: parent; color: "black"; SceneObject.hitTarget: true; PointerEvents { onClicked: canvas.OnVideoClicked() } }
            VideoPicture { id: picture; objectName: "VideoPicture"; anchors.fill: parent }
            // A line of the film is read on a card of its own, as a slide's caption is, whatever the picture behind it. The
            // card holds three lines, so that every line of a film shows at one size. It stands in the sky, clear of the
            // people that a film shows on the ground.
            Card {
                id: card
                objectName: "VideoSubtitleCard"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding; topMargin: 120 }
                height: 260
                visible: subtitle.text !== ""

                // As wide as its lines, which come out even, in the card's middle.
                BodyText {
                    id: subtitle
                    objectName: "VideoSubtitle"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom; topMargin: Theme.gap; bottomMargin: Theme.gap }
                    fontSize: 46
                    alignment: Qt.AlignHCenter | Qt.AlignVCenter
                }
                EvenLines { label: subtitle; room: card.width - 2 * Theme.padding }
            }
            OutlinedText {
                id: skip
                objectName: "VideoSkipHint"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
                width: parent.width - 2 * Theme.padding
                height: 80
                fontSize: Theme.bodySize
            }
            Caption {
                id: info
                objectName: "VideoPlayerInfo"
                visible: false
                anchors { left: parent.left; top: parent.top; margins: Theme.gap }
                width: parent.width - 2 * Theme.gap
                height: 40
            }
        }
    }
}
