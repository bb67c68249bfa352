/*
 * Adds the types of items and their behaviours to the caller's list, grouped by role: definitions
 * and stored states, production cycles, sink states and their factories, tools that are consumed,
 * collect actions and the values these pay. It keeps nothing itself.
 */
#include "logic/board/items/item_types.h"

#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/collectable.h"
#include "logic/board/behaviours/consumable.h"
#include "logic/board/behaviours/loot_roller.h"
#include "logic/board/behaviours/pausing.h"
#include "logic/board/behaviours/sink.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/items/merge_item.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

void RegisterItemTypes(TypeList& types) {
    types.Add<ItemDefinition, MergeItem, LootRoller, PauseFeatures, PauseState>();
    types.Add<ActivationCycle, SpawnCycle, InfiniteSpawnEveryTenSeconds, SpawnThreeInEveryFiveSeconds>();
    types.Add<SimpleSinkState, SingleTargetSinkState, MultiTargetSinkState>();
    // The factories are added alongside the states of the line before, one for each kind of sink,
    // so a new kind needs an entry in both.
    types.Add<SimpleSinkStateFactory, SingleTargetSinkStateFactory, MultiTargetSinkStateFactory>();
    types.Add<LevelUpConsumptionLogic, ScissorsConsumptionLogic, RechargerConsumptionLogic, DustRemoverConsumptionLogic,
              WebRemovalConsumptionLogic>();
    types.Add<CollectCurrencyAction, TimeSkipCollectAction, TransformCollectAction, CollectEventProgressAction,
              InfiniteEnergyCollectAction>();
    types.Add<LevelBasedCollectValue, MergeMathBasedCollectValue>();
}

} // namespace GameLogic
