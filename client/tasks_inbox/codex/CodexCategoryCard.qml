import QtQuick
import Engine
import Client

// A category of the codex: its picture, name and how much of it is discovered; a silhouette until something is.
Pressable {
    id: entry

    width: 860
    height: 210
    onClicked: component.Tapped()

    CodexCategoryEntry {
        id: component
        button: entry.tweened
        discoveredCategory: discovered
        undiscoveredCategory: undiscovered
        icon: shownIcon
        undiscoveredIcon: hiddenIcon
        nameLabel: name
        countLabel: bar.label
        slider: bar
        redDotIndicator: dot.indicator
        fullyDiscoveredCategoryIcon: trophy
    }
    Card { anchors.fill: parent; radius: Theme.radius }

    Item {
        id: discovered
        anchors.fill: parent

        Item {
            x: 28
            anchors.verticalCenter: parent.verticalCenter
            width: 160
            height: 160

            SkeletonCodexCategoryIndicator { id: shownIcon; visualParent: shownHolder; image: shownImage }
            Plate { anchors.fill: parent; radius: 36; color: Theme.hollow }
            ItemHolder { id: shownHolder; anchors.centerIn: parent; size: 140 }
            Icon { id: shownImage; anchors.centerIn: parent; size: 124 }
        }
        Heading { id: name; x: 216; y: 30; width: 440; height: 70; alignment: Qt.AlignLeft | Qt.AlignVCenter; oneLineShrink: Theme.oneLineShrink }
        ProgressBar { id: bar; x: 216; y: 116; width: 440; height: 56; tone: Theme.purple }
        Icon { id: trophy; objectName: "CodexFull"; x: 672; anchors.verticalCenter: parent.verticalCenter; size: 92; source: "codex_trophy" }
        Icon { x: parent.width - 84; anchors.verticalCenter: parent.verticalCenter; size: 56; source: "symbols/forward"; color: Theme.purple.base }
    }
    Item {
        id: undiscovered
        anchors.fill: parent

        Item {
            x: 28
            anchors.verticalCenter: parent.verticalCenter
            width: 160
            height: 160

            SkeletonCodexCategoryIndicator { id: hiddenIcon; visualParent: hiddenHolder; image: hiddenImage }
            Plate { anchors.fill: parent; radius: 36; color: Theme.hollow }
            ItemHolder { id: hiddenHolder; anchors.centerIn: parent; size: 140 }
            Icon { id: hiddenImage; anchors.centerIn: parent; size: 124 }
        }
        Heading { x: 216; y: 30; width: 520; height: 70; alignment: Qt.AlignLeft | Qt.AlignVCenter; color: Theme.softInk; textKey: "Codex_Undiscovered" }
        Icon { x: 216; y: 112; size: 64; source: "symbols/question"; color: Theme.hollowShade }
    }
    RedDot { id: dot; x: parent.width - 56; y: 12 }
}
