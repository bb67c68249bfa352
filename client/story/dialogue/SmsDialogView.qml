import QtQuick
import Engine
import Client

// A phone whose thread fills with the dialogue's lines, the newest at the bottom.
Item {
    id: root

    property real replyBottom: 170
    property real replyHeight: 260
    readonly property alias view: view

    objectName: "SmsDialog"

    SMSDialogueRunner {
        id: view
        leftMessage: SmsMessage { onLeft: true }
        rightMessage: SmsMessage { onLeft: false }
        smsHolder: thread
    }

    Plate { anchors.fill: parent; radius: 0; color: Qt.alpha(Theme.overlay, 0.55) }

    Slab {
        id: phone
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170; bottom: parent.bottom; bottomMargin: root.replyBottom - 40 }
        width: 860
        tone: Theme.grey
        radius: 90
        lip: 14
        gloss: 0.15
        shadow: 30

        Plate {
            id: screen
            anchors { fill: parent; margins: 34; topMargin: 120; bottomMargin: root.replyHeight + 40 }
            radius: 40
            color: "#f3fbff"
            bottomColor: "#ddeefa"
            borderWidth: 4
            borderColor: Theme.grey.edge
            clip: true

            // The newest message stands at the bottom and pushes the older ones up and out.
            Column {
                id: thread
                objectName: "SmsThread"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
                spacing: 22
            }
        }
        Plate {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 50 }
            width: 180
            height: 26
            radius: 13
            color: Theme.grey.edge
        }
        Caption {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 40; bottomMargin: root.replyHeight / 2 - 20 }
            height: 70
            textKey: "Dialog_TapToContinue"
            color: Theme.softInk
        }
    }
}
