import QtQuick
import Engine
import Client

// The look of one level of a chain: a numbered card, with an arrow to the next.
Card {
    id: card

    readonly property alias holder: holder
    readonly property alias levelLabel: level.label
    readonly property alias undiscovered: undiscovered
    readonly property alias highlight: highlight
    readonly property alias arrow: arrow
    /// Where the arrow to the next level stands: in the gap on the card's right, unless a layout moves it.
    property point arrowAt: Qt.point(width + 3, (height - arrow.size) / 2)

    width: 170
    height: 170

    Card { id: highlight; objectName: "Highlight"; anchors.fill: parent; tone: Theme.gold; borderWidth: 5; shadow: 10 }
    ItemHolder { id: holder; anchors { centerIn: parent; verticalCenterOffset: -6 } size: card.width * 0.76 }
    Icon { id: undiscovered; objectName: "Undiscovered"; anchors.centerIn: holder; size: card.width * 0.46; source: "symbols/question"; color: Theme.hollowShade }
    Badge { id: level; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom } height: 48; tone: Theme.teal }
    Icon { id: arrow; objectName: "Separator"; x: card.arrowAt.x; y: card.arrowAt.y; size: 30; source: "symbols/forward"; color: Theme.wood.base }
}
