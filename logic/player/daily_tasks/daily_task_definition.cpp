/*
 * Converts a daily task row from the config sheets into the definition that the game uses.
 * DailyTaskSource holds the row with plain item types, and ToConfigData copies it field by field,
 * turning both item types into references.
 */
#include "logic/player/daily_tasks/daily_task_definition.h"

#include "logic/board/items/item_definition.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(DailyTaskDefinition, "",
    Member(1, ConfigKey),
    Member(2, Type),
    Member(3, StartLevel),
    Member(4, EndLevel),
    Member(5, RequiredItemType),
    Member(6, RequiredItemsAmount),
    Member(7, RewardItemType),
    Member(8, RewardItemAmount));

// Both items and both amounts are marked as required columns. The level bounds are not; their
// default of 0 to 0 fits no player of level 1 or above.
VANT_RECORD(DailyTaskSource, "",
    Field(ConfigKey),
    Field(PoolType),
    Field(StartLevel),
    Field(EndLevel),
    Field(RequiredItemType, Attribute(RequiredColumn())),
    Field(RequiredAmount, Attribute(RequiredColumn())),
    Field(RewardItemType, Attribute(RequiredColumn())),
    Field(RewardAmount, Attribute(RequiredColumn())));

DailyTaskDefinition DailyTaskSource::ToConfigData(IConfigurationResolver& resolver) const {
    DailyTaskDefinition task;
    task.ConfigKey = ConfigKey;
    task.Type = PoolType;
    task.StartLevel = StartLevel;
    task.EndLevel = EndLevel;
    task.RequiredItemType = VantRef<ItemDefinition>::FromKey(RequiredItemType);
    task.RequiredItemsAmount = RequiredAmount;
    task.RewardItemType = VantRef<ItemDefinition>::FromKey(RewardItemType);
    // The amount is per item handed in: with RequiredAmount 5 and RewardAmount 2, the whole task
    // pays 10.
    task.RewardItemAmount = RewardAmount;
    return task;
}

} // namespace GameLogic
