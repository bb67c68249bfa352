import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "ConfirmationDialog"

    ConfirmationDialogPopup {
        id: dialog
        titleText: frame.titleLabel
        confirmationQuestionText: question
        confirmationButtonText: answers.confirmLabel
        cancellationButtonText: answers.cancelLabel
    }
    Well {
        width: frame.contentWidth
        height: 240

        BodyText { id: question; objectName: "Question"; anchors { fill: parent; margins: Theme.gap } }
    }
    AnswerButtons { id: answers; popup: dialog }
}
