import QtQuick
import Engine
import Client

// The layer of the speech bubbles over the map. Bubbles stay between the two corners, clear of the HUD.
Item {
    anchors.fill: parent

    SpeechBubbleManager {
        topLeftBoundary: topLeft
        botRightBoundary: bottomRight
        bubbleToClone: Item {
            id: bubble
            SpeechBubbleFollower { bubbleExtents: extents; arrow: arrow; speechBubble: text }

            Picture {
                id: arrow
                x: -24
                y: -62
                width: 48
                height: 44
                source: "characters/bubble_arrow"
            }
            Plate {
                id: extents
                x: -280
                y: -250
                width: 560
                height: 200
                radius: 56
                color: Theme.paper
                bottomColor: Theme.paperShade
                borderWidth: Theme.outline
                borderColor: Theme.ink
                lip: 8
                lipColor: Theme.hollowShade

                // As wide as its lines, which come out even, in the bubble's middle.
                BodyText {
                    id: text
                    objectName: "SpeechBubbleText"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom; margins: 30 }
                    alignment: Qt.AlignCenter
                    fontSize: 40
                }
                EvenLines { label: text; room: extents.width - 60 }
            }
        }
    }
    // On the left the bubbles keep beside the column of the map's buttons, which is 170 wide at 40 from the edge.
    Item { id: topLeft; x: 230; y: 330 }
    Item { id: bottomRight; x: parent.width - 40; y: parent.height - 420 }
}
