import QtQuick
import Engine
import Kit

// An amount beside its icon, as in a title bar or on a timer.
Item {
    id: counter

    property alias icon: icon.source
    property alias text: amount.text
    readonly property alias label: amount
    readonly property alias picture: icon

    implicitWidth: 260
    implicitHeight: 84

    Card {
        anchors { fill: parent; margins: counter.height * 0.1; leftMargin: counter.height * 0.3; rightMargin: 0 }
        radius: height / 2
        lip: 5
    }
    Icon { id: icon; size: counter.height }
    Label {
        id: amount
        anchors { fill: parent; leftMargin: counter.height; rightMargin: counter.height * 0.25; bottomMargin: 5 }
        color: Theme.ink
        fontSize: counter.height * 0.46
    }
}
