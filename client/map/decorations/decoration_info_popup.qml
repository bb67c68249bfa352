import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "DecorationInfoPopup"

    DecorationInfoPopup {
        id: popup
        headerLabel: frame.titleLabel
        itemIcon: icon
        descriptionLabel: description
        actionButtonLabel: show.label
    }
    Well {
        width: frame.contentWidth
        height: 330

        Icon { id: icon; anchors.centerIn: parent; size: 280; resolution: 2 }
    }
    BodyText { id: description; objectName: "DecorationDescription"; width: frame.contentWidth; alignment: Qt.AlignHCenter }
    Button { id: show; objectName: "ShowDecoration"; width: 440; onClicked: popup.ShowItemInfo() }
}
