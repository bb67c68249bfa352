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
        skeletonAnimation: badge.runner
    }

    BodyText { id: mainText; objectName: "UnlocksAt"; width: frame.contentWidth; fontSize: 46 }
    Item {
        width: 300
        height: 280

        AnimatedSkeleton {
            id: badge
            objectName: "LockedAreaBadge"
            anchors.centerIn: parent
            width: 420
            height: 420
            source: "locked_area"
            statesFile: "locked_area"
        }
        OutlinedText {
            id: level
            objectName: "UnlockLevel"
            anchors { centerIn: parent; verticalCenterOffset: 8 }
            width: 150
            height: 140
            tone: Theme.purple
            fontSize: 110
        }
    }
    BodyText { id: experience; objectName: "CollectExperience"; width: frame.contentWidth }
}
