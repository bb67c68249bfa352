import QtQuick
import Engine
import Client

// The decoration editing mode: a panel at the foot of the screen, with the map in sight and, between slots, in reach.
Item {
    id: root
    objectName: "DecorationSelectionPopup"
    anchors.fill: parent

    DecorationSelectionPopup {
        id: popup
        editorContainer: editor
        backButton: back
        cancelSelectButton: cancel
        confirmSelectedButton: confirm
        scrollListParent: list
        cloneUnderParent: buttons
        cloneButton: Item {
            id: entry
            width: 176
            height: 176

            EventDecorButton { decorToEdit: icon; hintIcon: hint; buttonLogicToEdit: press; selectionMarker: marker }
            Pressable {
                id: press
                objectName: "DecorationChoice"
                anchors.fill: parent

                Card { anchors.fill: parent; radius: Theme.radius }
                Slab {
                    id: marker
                    anchors { fill: parent; margins: -8 }
                    tone: Theme.green
                    radius: Theme.radius + 8
                    gloss: 0
                    lip: 0
                    opacity: 0.9
                    z: -1
                }
                Icon { id: icon; anchors { centerIn: parent; verticalCenterOffset: -4 } size: 132; resolution: 2 }
                Icon { id: hint; x: parent.width - 46; y: -10; size: 56 }
            }
        }
    }

    Panel {
        id: editor
        objectName: "Panel"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        height: 540

        Heading {
            id: heading
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 44 }
            textKey: "DecorationSlot_Title"
        }
        BodyText {
            objectName: "DecorationHint"
            visible: !list.visible
            anchors { left: parent.left; right: parent.right; top: heading.bottom; margins: Theme.padding; topMargin: Theme.smallGap }
            alignment: Qt.AlignHCenter
            textKey: "DecorationSlot_ChooseSlot"
        }
        Item {
            id: list
            anchors { left: parent.left; right: parent.right; top: heading.bottom; topMargin: 16 }
            height: 184

            Row { id: buttons; objectName: "DecorationChoices"; anchors.centerIn: parent; spacing: 26 }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 48 }
            spacing: Theme.gap

            Button { id: back; objectName: "DecorationBack"; width: 360; textKey: "DecorationSlot_Back"; onClicked: popup.CloseMenuButton() }
            Button { id: cancel; objectName: "DecorationCancel"; width: 360; tone: Theme.red; textKey: "DecorationSlot_Cancel"; onClicked: popup.CancelButton() }
            Button { id: confirm; objectName: "DecorationConfirm"; width: 360; textKey: "DecorationSlot_Confirm"; onClicked: popup.ConfirmButton() }
        }
    }
}
