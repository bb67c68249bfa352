import QtQuick
import Engine
import Client

// The HUD's button to the story events, down the right side of the house view with the timed events. It sits
// outside the button that it shows and hides, so that it keeps checking while the button is away.
Item {
    width: button.visible ? button.width : 0
    height: button.visible ? button.height : 0

    EventCalendarHudButton { id: door; button: button }

    Pressable {
        id: button
        objectName: "EventCalendar"
        visible: false
        width: 170
        height: 170
        tweened.onPressed: door.Tapped()

        Slab { anchors.fill: parent; tone: Theme.green; radius: 48; gloss: 0.2; shadow: 10 }
        Icon { anchors { centerIn: parent; verticalCenterOffset: -6 } size: 124; source: "events/calendar_button" }
    }
}
