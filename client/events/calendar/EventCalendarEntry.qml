import QtQuick
import Engine
import Client

// A story event in the calendar: its picture, name and description, its final item, and a start button, a countdown,
// a lock while another runs, or a check once it is completed.
Card {
    id: entry

    property alias picture: banner.source

    objectName: "EventCalendarEntry"
    width: 808
    height: 450
    radius: Theme.radius
    color: Theme.paper
    shadow: 8

    EventCalendarEntryEvent {
        id: component
        startButton: start
        infoButton: info
        completedVisuals: completed
        lockedVisuals: locked
        eventName: name
        eventDescription: description
        startButtonLabel: start.label
        timerControl: timer.timer
        itemInfoIndicator: finalItem.frame
    }

    Plate {
        id: bannerFrame
        x: 16
        y: 16
        width: parent.width - 32 - 170
        height: 150
        radius: Theme.radius - 8
        color: Theme.hollow

        Picture { id: banner; anchors.fill: parent; anchors.margins: 4 }
        RoundButton { id: info; objectName: "EventCalendarInfo"; anchors { right: parent.right; top: parent.top; margins: 10 } size: 64; symbol: "symbols/info"; onClicked: component.InfoButtonPressed() }
    }
    ItemCell { id: finalItem; objectName: "EventCalendarFinalItem"; x: parent.width - size - 16; y: 16; size: 150 }
    Caption { x: finalItem.x; y: finalItem.y + finalItem.height + 4; width: finalItem.width; color: Theme.softInk; textKey: "EventProgress_FinalItem" }
    Heading { id: name; objectName: "EventCalendarName"; x: 24; y: 180; width: bannerFrame.width - 16; height: 56; fontSize: 44; color: Theme.ink; alignment: Qt.AlignLeft | Qt.AlignVCenter }
    BodyText { id: description; objectName: "EventCalendarDescription"; x: 24; y: 240; width: parent.width - 48; fontSize: 32; alignment: Qt.AlignLeft | Qt.AlignTop }
    Button { id: start; objectName: "EventCalendarStart"; x: 24; y: parent.height - height - 20; width: 360; height: 96; onClicked: component.StartButtonPressed() }
    TimerBadge { id: timer; objectName: "EventCalendarTimer"; x: 24; y: parent.height - height - 30; height: 64 }
    Item {
        id: locked
        objectName: "EventCalendarLocked"
        visible: false
        anchors.fill: parent

        Plate { anchors.fill: parent; radius: entry.radius; color: Qt.alpha(Theme.paperShade, 0.6) }
        Icon { x: 40; y: parent.height - size - 24; size: 84; source: "icons/lock" }
    }
    Item {
        id: completed
        objectName: "EventCalendarCompleted"
        visible: false
        x: 24
        y: parent.height - height - 22
        width: 300
        height: 84

        Slab { width: 84; height: 84; tone: Theme.green; radius: 42; gloss: 0.2; shadow: 6 }
        Symbol { x: 16; y: 16; tone: Theme.green; size: 52; source: "symbols/check" }
        Heading { x: 100; width: 200; height: 84; fontSize: 40; color: Theme.goodInk; textKey: "EventCalendar_Completed"; alignment: Qt.AlignLeft | Qt.AlignVCenter }
    }
}
