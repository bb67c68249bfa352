import QtQuick
import Engine
import Client

// What the chest of an event holds: the rewards earned so far, paid when the event ends.
PopupFrame {
    id: frame

    property string art: "events/reward_chest"

    objectName: "SeasonalEventChestInfoPopup"
    titleKey: "SeasonalEvent_Chest_Title"
    tone: Theme.gold

    SeasonalEventChestInfoPopup {
        id: popup
        rewardsScrollRect: list
        rewardsParent: list.grid
        rewardTemplate: RewardCell { size: 170; nameLines: 2; nameSizeGroup: "SeasonalChestRewards" }
        chestEmptyText: empty
    }

    Icon { size: 220; source: frame.art }
    BodyText { width: frame.contentWidth; textKey: "SeasonalEvent_Chest_Description" }
    CellList { id: list; objectName: "ChestRewards"; width: frame.contentWidth; maxHeight: 560 }
    BodyText { id: empty; objectName: "ChestEmpty"; width: frame.contentWidth; color: Theme.softInk; textKey: "SeasonalEvent_Chest_Empty" }
}
