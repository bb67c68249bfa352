import QtQuick
import Engine
import Client

// One timed event of the developers' popup: its name, its status and the button that starts or stops it.
Item {
    width: 720
    height: 96

    DebugGameEventItem { id: row; nameLabel: name; statusLabel: status; buttonLabel: action.label }
    Label { id: name; objectName: "EventName"; width: 260; height: parent.height; fontSize: 28; color: Theme.ink }
    Label { id: status; objectName: "EventStatus"; x: 270; width: 250; height: parent.height; fontSize: 24; color: Theme.softInk }
    Button {
        id: action
        objectName: "EventAction"
        x: 530
        width: 190
        height: 80
        anchors.verticalCenter: parent.verticalCenter
        onClicked: row.ActionButtonPressed()
    }
}
