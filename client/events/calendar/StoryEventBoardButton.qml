import QtQuick
import Engine
import Client

// The HUD's way onto the board of the story event that the player has started, with the event's time left below it.
// The navigation shows it on the house view while one is on, and its press goes to the board or, once the time is
// over, to the prizes.
Pressable {
    id: button

    readonly property alias timeLeft: timerText

    objectName: "StoryEventBoard"
    visible: false
    width: 170
    height: 196

    Slab { width: 170; height: 170; tone: Theme.gold; radius: 48; gloss: 0.2; shadow: 10 }
    Icon { x: 21; y: 14; size: 128; source: "events/hunt_board_button" }

    Plate {
        objectName: "StoryEventBoardTimer"
        // Once the story event is over its time left is empty, and its prizes wait behind the button.
        visible: timerText.visible && timerText.text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140
        width: 186
        height: 56
        radius: height / 2
        color: Theme.track

        Icon { x: 2; anchors.verticalCenter: parent.verticalCenter; size: 52; source: "icons/clock" }
    }
    // Outside the plate, which follows it: the navigation shows and hides the label alone.
    Label {
        id: timerText
        objectName: "StoryEventBoardTimerText"
        x: (parent.width - 186) / 2 + 54
        y: 140
        width: 186 - 66
        height: 56
        fontSize: 32
    }
}
