import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "MergeConfirmationDialog"

    MergeResultConfirmationDialogPopup {
        id: dialog
        titleText: frame.titleLabel
        confirmationQuestionText: question
        confirmationButtonText: answers.confirmLabel
        cancellationButtonText: answers.cancelLabel
        fromItemFrame: from.frame
        toItemFrame: to.frame
        arrow: arrow
    }
    Well {
        width: frame.contentWidth
        height: 280

        Row {
            anchors.centerIn: parent
            spacing: 44

            ItemCell { id: from; objectName: "FromItem"; size: 210; showsInfo: false }
            Icon { id: arrow; objectName: "Arrow"; anchors.verticalCenter: parent.verticalCenter; size: 84; source: "symbols/forward"; color: Theme.wood.base }
            ItemCell { id: to; objectName: "ToItem"; size: 210; showsInfo: false }
        }
    }
    BodyText { id: question; objectName: "Question"; width: frame.contentWidth }
    AnswerButtons { id: answers; popup: dialog }
}
