/*
 * Builds the config of an event from its sheet row and registers both types. The sheet names
 * boards only by id, and the conversion expands each id into a board with the keys of all its
 * rows. The other lists are taken over as they are, one entry for each level.
 */
#include "logic/events/garage_cleanup/garage_cleanup_event_info.h"

#include "logic/events/garage_cleanup/garage_cleanup_pattern_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"
#include "logic/player/properties/player_segment_info.h"
#include "sdk/features/activables/activable_attributes.h"

namespace GameLogic {

VANT_CLASS(GarageCleanupEventInfo, "Code.GameLogic.GameEvents",
    Attribute(VantActivableKindMetadata{Self::KindId, "Garage Cleanup Events",
                                        "Garage cleanup events that have their own 'board'", "Event"}),
    Attribute(VantActivableConfigDataAttribute::Of<Self>(Self::KindId)),
    Member(1, GarageCleanupEventId),
    Member(2, DisplayName),
    Member(3, Description),
    Member(4, ActivableParams),
    Member(5, Boards),
    Member(6, PatternSets),
    Member(7, SpawnerItems),
    Member(8, BoardCosts),
    Member(9, SlotFillRewards),
    Member(10, HudButtonId));

VANT_RECORD(GarageCleanupEventSourceConfigItem, "Code.GameLogic.GameEvents",
    Field(ConfigKey),
    Field(DisplayName),
    Field(Description),
    Field(IsEnabled),
    Field(SpawnerItem),
    Field(Board),
    Field(PatternSet),
    Field(BoardCost),
    Field(SlotFillReward),
    Field(Segments),
    Field(Schedule),
    Field(HudButtonId));

GarageCleanupEventInfo GarageCleanupEventSourceConfigItem::ToConfigData(IConfigurationResolver&) const {
    GarageCleanupEventInfo info;
    info.GarageCleanupEventId = Required(ConfigKey, "garageCleanupEventId");
    info.DisplayName = Required(DisplayName, "displayName");
    info.Description = Required(Description, "description");
    info.ActivableParams = ScheduledParams(Schedule);

    // The list starts out null and has to exist before boards can be appended.
    info.Boards.Emplace();
    for (const GarageCleanupBoardId id : *Required(Board, "boards")) {
        // The keys are generated, not looked up: each board gets rows 0 to 4, whether or not the
        // sheet of rows has them. Readers that use TryGetValue can skip a row that is absent.
        info.Boards->push_back({id, GarageCleanupRowIds<GarageCleanupBoardRowId>(id)});
    }

    info.PatternSets = Required(PatternSet, "patternSets");
    // Spawner items and slot rewards may be left out, unlike the lists that go through Required.
    // Without them a level lends no item and pays nothing for a single slot.
    info.SpawnerItems = SpawnerItem;
    info.BoardCosts = Required(BoardCost, "boardCosts");
    info.SlotFillRewards = SlotFillReward;
    info.HudButtonId = HudButtonId;
    return info;
}

} // namespace GameLogic
