import QtQuick
import Engine
import Client

// One switch of the notifications popup: what it is for at the left, a pill that says on or off at the right.
Card {
    id: row

    width: Theme.popupWidth - 2 * Theme.padding
    height: 132
    radius: Theme.radius

    NotificationSettingElement {
        id: element
        categoryText: category
        labelButtonText: pill.label
        button: pill
        backgroundOn: on
        backgroundOff: off
        backgroundDisabledOverlay: disabled
    }
    BodyText {
        id: category
        objectName: "Category"
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - pill.width - 3 * Theme.gap
        height: 100
        oneLineShrink: Theme.oneLineShrink
        // The names of the rows at one size: a long one takes a second line rather than read smaller.
        sizeGroup: "ReminderNames"
    }
    Pressable {
        id: pill

        readonly property alias label: caption

        objectName: "Switch"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 210
        height: 92
        onClicked: element.ButtonClicked()

        Slab { id: on; anchors.fill: parent; tone: Theme.green; radius: height / 2; shadow: 6 }
        Slab { id: off; visible: false; anchors.fill: parent; tone: Theme.grey; radius: height / 2; shadow: 6 }
        OutlinedText {
            id: caption
            anchors { centerIn: parent; verticalCenterOffset: -4 }
            width: parent.width - 30
            height: 60
            fontSize: 42
            oneLineShrink: 0.6
            tone: on.visible ? Theme.green : Theme.grey
        }
    }
    Plate { id: disabled; visible: false; anchors.fill: parent; radius: row.radius; color: Qt.alpha(Theme.paper, 0.55) }
}
