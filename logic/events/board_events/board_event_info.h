// A board event: tasks to complete with merged items, usually on a board of the event's own, for points along a track
// of levels.
#pragma once

#include <string>
#include <vector>

#include "logic/board/item_type.h"
#include "logic/events/extendable_game_event.h"
#include "logic/player/story/story_ids.h"
#include "sdk/features/offers/offer_ids.h"

namespace GameLogic {

struct BoardInfo;
struct EventTaskInfo;
struct ShopEventInfo;

/// The members that a board event takes over from its sheet row as they are. A null id means that there is no such
/// view.
struct BoardEventSettings {
    /// An item on the main board through which the player enters the event's board.
    Nullable<ItemType> PortalItem;
    Nullable<std::string> NameLocalizationId;
    Nullable<std::string> DescLocalizationId;
    OfferPlacementId BoardShopPlacementId;
    /// Runs beside this event, and is extended with it.
    VantRef<ShopEventInfo> HintedShopEvent;
    ConfigPrefabId InfoPopupId;
    ConfigPrefabId StartPopupId;
    ConfigPrefabId TeasePopupId;
    ConfigPrefabId IntroPopupId;
    ConfigPrefabId ExtendPopupId;
    ConfigPrefabId RewardInfoPopupId;
    ConfigPrefabId RewardClaimPopupId;
    ConfigPrefabId RewardChestPopupId;
    ConfigPrefabId TaskProgressionId;
    ConfigPrefabId TaskGoalItemId;
    ConfigPrefabId TaskItemCheckmarkId;
    bool VisualiseEventPoints = false;
};

struct BoardEventInfo final : ExtendableGameEventInfo, BoardEventSettings {
    static constexpr const char* KindId = "BoardEvent";

    VantRef<GameLogic::BoardInfo> BoardInfo;
    /// The task that is available at the start.
    VantRef<EventTaskInfo> EventInitTask;
    Nullable<std::vector<VantRef<EventTaskInfo>>> EventTasks;
    /// Plays when the start popup closes.
    StoryDefinitionId StartEventDialogue;

    bool HasCustomBoard() const { return BoardInfo != nullptr; }
    bool HasInfoPopup() const { return InfoPopupId != nullptr; }
    bool HasStartPopup() const { return StartPopupId != nullptr; }
    bool HasTeasePopup() const { return TeasePopupId != nullptr; }
    bool HasIntroPopup() const { return IntroPopupId != nullptr; }
    bool HasTaskItemCheckmark() const { return TaskItemCheckmarkId != nullptr; }

    /// Null for a task that is not this event's.
    Ptr<const EventTaskInfo> TryGetTask(EventTaskId taskId) const;
    /// Throws for a task that is not this event's.
    const EventTaskInfo& operator[](EventTaskId taskId) const;

    void Validate(const SharedGameConfig& config) const override;
};
VANT_DECLARE(BoardEventInfo);

} // namespace GameLogic
