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
        patternTemplate: GarageCleanupPatternView { nameSizeGroup: "CleanupInfoPatterns"; rewardSize: 124 }
        fillItems: [first.indicator, second.indicator, third.indicator]
    }

    BodyText { width: frame.contentWidth; textKey: "GarageCleanup_Info_Items" }
    // Side by side, with nothing between them: arrows would read as a chain to merge up, where each cell shows the
    // same kind of item that a slot asks for.
    Row {
        objectName: "CleanupInfoExamples"
        spacing: 2 * Theme.gap

        RequirementCell { id: first; size: 170; showsName: false }
        RequirementCell { id: second; size: 170; showsName: false }
        RequirementCell { id: third; size: 170; showsName: false }
    }
    BodyText { width: frame.contentWidth; textKey: "GarageCleanup_Info_Patterns" }
    Row { id: patterns; objectName: "CleanupInfoPatterns"; spacing: 18 }
}
