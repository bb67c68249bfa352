// A garage clean-up: boards of slots, one board for each level, which the player fills with items from the merge
// boards.
#pragma once

#include <cstdint>
#include <vector>

#include "logic/board/item_type.h"
#include "logic/events/event_sheet_rows.h"
#include "logic/events/garage_cleanup/garage_cleanup_board_info.h"
#include "sdk/features/activables/activable_info.h"

namespace GameLogic {

struct GarageCleanupPatternSetInfo;
struct GarageCleanupRewardInfo;

struct BoardSizeInfo {
    int32_t Width;
    int32_t Height;

    constexpr int32_t Size() const { return Width * Height; }
};

/// The lists go by level, and nothing checks that their lengths agree.
struct GarageCleanupEventInfo : VantActivableConfigData<GarageCleanupEventId> {
    static constexpr const char* KindId = "GarageCleanupEvent";
    static constexpr BoardSizeInfo BoardSize{.Width = 5, .Height = 5};

    GameLogic::GarageCleanupEventId GarageCleanupEventId;
    Nullable<std::vector<GarageCleanupBoardInfo>> Boards;
    Nullable<std::vector<VantRef<GarageCleanupPatternSetInfo>>> PatternSets;
    /// The items that produce what the open slots ask for.
    Nullable<std::vector<ItemType>> SpawnerItems;
    /// The gems that it costs to go on from each level.
    Nullable<std::vector<int32_t>> BoardCosts;
    Nullable<std::vector<VantRef<GarageCleanupRewardInfo>>> SlotFillRewards;
    ConfigPrefabId HudButtonId;

    GameLogic::GarageCleanupEventId ConfigKey() const final { return GarageCleanupEventId; }
    bool HasHudButton() const { return HudButtonId != nullptr; }
    int32_t LevelCount() const { return static_cast<int32_t>(Boards.OrEmpty().size()); }
};
VANT_DECLARE(GarageCleanupEventInfo);

struct GarageCleanupEventSourceConfigItem : ActivableColumns {
    GarageCleanupEventId ConfigKey;
    Nullable<std::vector<ItemType>> SpawnerItem;
    Nullable<std::vector<GarageCleanupBoardId>> Board;
    Nullable<std::vector<VantRef<GarageCleanupPatternSetInfo>>> PatternSet;
    Nullable<std::vector<int32_t>> BoardCost;
    Nullable<std::vector<VantRef<GarageCleanupRewardInfo>>> SlotFillReward;
    Shared<const VantScheduleBase> Schedule;
    ConfigPrefabId HudButtonId;

    GarageCleanupEventInfo ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(GarageCleanupEventSourceConfigItem);

/// The keys of the rows of a board or a pattern, from the top.
template <class RowId, class Id>
std::vector<RowId> GarageCleanupRowIds(Id id) {
    std::vector<RowId> rows;
    for (int32_t row = 0; row < GarageCleanupEventInfo::BoardSize.Height; ++row) rows.push_back({id, row});
    return rows;
}

} // namespace GameLogic
