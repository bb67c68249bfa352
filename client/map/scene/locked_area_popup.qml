import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "LockedAreaPopup"
    tone: Theme.purple

    LockedAreaPopup {
        id: popup
        headerLabel: frame.titleLabel
        mainText: mainText
        collectExperienceText: experience
        playerLevelText: level
    }

    BodyText { id: mainText; objectName: "UnlocksAt"; width: frame.contentWidth; fontSize: 46 }
    Item {
        width: 300
        height: 280

        Icon { anchors.centerIn: parent; size: 420; source: "symbols/rays"; color: Qt.alpha(Theme.gold.base, 0.5) }
        Icon { anchors.centerIn: parent; size: 280; source: "icons/star" }
        OutlinedText {
            id: level
            objectName: "UnlockLevel"
            anchors { centerIn: parent; verticalCenterOffset: 8 }
            width: 150
            height: 140
            tone: Theme.purple
            fontSize: 110
        }
        Icon { x: parent.width - 90; y: parent.height - 110; size: 110; source: "icons/lock" }
    }
    BodyText { id: experience; objectName: "CollectExperience"; width: frame.contentWidth }
}
