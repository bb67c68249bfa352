import QtQuick
import Engine
import Client

// How the clean-up works: items like these go into the card's slots, and these shapes pay prizes.
PopupFrame {
    id: frame

    objectName: "GarageCleanupInfoPopup"
    titleKey: "GarageCleanup_Info_Title"
    tone: Theme.blue

    GarageCleanupInfoMenu {
        id: popup
        patternParent: patterns
        patternTemplate: GarageCleanupPatternView { nameSizeGroup: "CleanupInfoPatterns" }
        fillItems: [first.indicator, second.indicator, third.indicator]
    }

    BodyText { width: frame.contentWidth; textKey: "GarageCleanup_Info_Items" }
    Row {
        spacing: Theme.gap

        RequirementCell { id: first; size: 170; showsName: false }
        Icon { anchors.verticalCenter: parent.verticalCenter; size: 80; source: "symbols/forward" }
        RequirementCell { id: second; size: 170; showsName: false }
        Icon { anchors.verticalCenter: parent.verticalCenter; size: 80; source: "symbols/forward" }
        RequirementCell { id: third; size: 170; showsName: false }
    }
    BodyText { width: frame.contentWidth; textKey: "GarageCleanup_Info_Patterns" }
    Row { id: patterns; objectName: "CleanupInfoPatterns"; spacing: 18 }
}
