import QtQuick
import Engine
import Client

// The scene that the game moves to when it cannot start: what happened, the player's id, and the way to support.
Item {
    id: screen

    objectName: "ContactSupport"
    anchors.fill: parent

    TabletUIScaler {}

    ContactSupportScreen { id: support; topic: title.label; description: description; buttonText: contact.label }

    Picture {
        anchors.centerIn: parent
        width: Math.max(screen.width, screen.height * 0.75)
        height: width / 0.75
        source: "scenery/estate_backdrop"
    }
    Plate { anchors.fill: parent; color: Qt.alpha(Theme.overlay, 0.55) }

    Panel {
        id: panel
        anchors.centerIn: parent
        width: Theme.popupWidth
        height: column.y + column.implicitHeight + Theme.padding + lip

        CenteredColumn {
            id: column
            x: Theme.padding
            y: 124
            width: panel.width - 2 * Theme.padding

            Icon { size: 240; source: "account/support_help" }
            BodyText { id: description; objectName: "Description"; width: parent.width; alignment: Qt.AlignHCenter }
            Button { id: contact; objectName: "ContactSupportButton"; width: 520; tone: Theme.teal; icon: "account/chat_symbol"; onClicked: support.ContactSupportButtonClicked() }
        }
        Ribbon { id: title; objectName: "Topic"; anchors.horizontalCenter: parent.horizontalCenter; y: -52; width: parent.width - 150; tone: Theme.teal }
    }
}
