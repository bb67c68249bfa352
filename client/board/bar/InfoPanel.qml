import QtQuick
import Engine
import Client

// A title and a description on a card. C++ takes its `panel`.
Card {
    id: card

    readonly property alias panel: panel

    width: 720
    height: 170

    BoardItemInfoPanel { id: panel; titleText: title; descriptionText: description }
    FadeTransition {
        id: titleFade
        x: Theme.gap
        y: Theme.smallGap
        width: card.width - 2 * x
        height: 50
        startsShown: true

        AnimatedText { id: title; transition: titleFade.transition; textContent: titleLabel }
        Heading { id: titleLabel; objectName: "PanelTitle"; anchors.fill: parent; fontSize: 38 }
    }
    FadeTransition {
        id: descriptionFade
        x: Theme.gap
        y: 66
        width: card.width - 2 * x
        height: 84
        startsShown: true

        AnimatedText { id: description; transition: descriptionFade.transition; textContent: descriptionLabel }
        BodyText { id: descriptionLabel; objectName: "PanelDescription"; anchors.fill: parent; color: Theme.softInk; fontSize: 30 }
    }
}
