import QtQuick
import Engine
import Client

// One of the two saves between which a player chooses: its picture, its level and the button that takes it.
Card {
    id: card

    property alias picture: icon.source
    property alias buttonName: choose.objectName
    property alias tone: choose.tone
    readonly property alias save: save
    readonly property alias button: choose

    signal selected

    width: (Theme.popupWidth - 2 * Theme.padding - Theme.gap) / 2
    height: 560

    Icon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 30; size: 170 }
    BodyText {
        id: save
        objectName: "Save"
        x: Theme.gap
        y: 210
        width: parent.width - 2 * Theme.gap
        height: 170
        alignment: Qt.AlignHCenter | Qt.AlignVCenter
    }
    Button {
        id: choose
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 34 }
        width: parent.width - 2 * Theme.gap
        height: 112
        textKey: "LoginConflict_Select_Button"
        onClicked: card.selected()
    }
}
