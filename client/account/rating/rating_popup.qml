import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "RatingPopup"
    closable: false

    RatingPopup {
        id: popup
        headerLabel: frame.titleLabel
        descriptionText: question
        goodRatingButton: good.label
        badRatingButton: bad.label
    }
    Icon { size: 220; source: "rating_heart" }
    Well {
        width: frame.contentWidth
        height: Math.max(200, question.height + 2 * Theme.gap)

        BodyText { id: question; objectName: "RatingQuestion"; anchors.centerIn: parent; width: parent.width - 2 * Theme.gap; alignment: Qt.AlignCenter }
    }
    Row {
        spacing: Theme.gap

        Button { id: bad; objectName: "RatingBad"; width: 370; sizeGroup: "RatingAnswers"; tone: Theme.red; onClicked: popup.NegativeActionDone() }
        Button { id: good; objectName: "RatingGood"; width: 370; sizeGroup: "RatingAnswers"; onClicked: popup.PositiveActionDone() }
    }
}
