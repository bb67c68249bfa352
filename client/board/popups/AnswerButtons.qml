import QtQuick
import Engine
import Client

// The two answers of a confirmation.
Row {
    id: row

    required property var popup
    readonly property alias confirmLabel: confirm.label
    readonly property alias cancelLabel: cancel.label

    spacing: Theme.gap

    Button { id: cancel; objectName: "Cancel"; width: 370; sizeGroup: "AnswerButtons"; tone: Theme.red; onClicked: row.popup.Cancel() }
    Button { id: confirm; objectName: "Confirm"; width: 370; sizeGroup: "AnswerButtons"; onClicked: row.popup.Confirm() }
}
