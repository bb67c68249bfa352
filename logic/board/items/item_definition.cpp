/*
 * Lists the members of an item definition for serialization and answers questions about its chain
 * and tags. The behaviour headers are included here to complete the types that the definition's
 * own header only declares.
 */
#include "logic/board/items/item_definition.h"

#include <algorithm>

#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/booster.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/charges.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/collectable.h"
#include "logic/board/behaviours/consumable.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/behaviours/portal.h"
#include "logic/board/behaviours/sink.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/behaviours/time_container.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/chains/merge_features.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// Each member has its own number, from 1 to 22 without gaps. A new member needs a number that is
// not yet taken.
VANT_CLASS(ItemDefinition, "GameLogic.Player.Items",
    Member(1, ConfigKey),
    Member(2, PoolTag),
    Member(3, SkinName),
    Member(4, LevelNumber),
    Member(5, Movable),
    Member(6, CostInDiamonds),
    Member(7, MergeFeatures),
    Member(8, ActivationFeatures),
    Member(9, SpawnFeatures),
    Member(10, DecayFeatures),
    Member(11, ChestFeatures),
    Member(12, CollectableFeatures),
    Member(13, BoosterFeatures),
    Member(14, BubbleFeatures),
    Member(15, SinkFeatures),
    Member(16, ConsumableFeatures),
    Member(17, PortalFeatures),
    Member(18, ChargesFeatures),
    Member(19, TimeContainer),
    Member(20, Tags),
    Member(21, MergeChainRef),
    Member(22, ConfirmableMergeResults));

// Tests the reference first, so an unset one gives null and is never followed. The pointer owns
// nothing.
Ptr<const MergeChainDefinition> ItemDefinition::MergeChain() const {
    return MergeChainRef ? &*MergeChainRef : nullptr;
}

bool ItemDefinition::HasTag(std::string_view tag) const {
    // Null `Tags` count as an empty list, so the answer is then false.
    return Contains(Tags.OrEmpty(), tag);
}

// Stops at the first tag that matches; an empty `tags` gives false.
bool ItemDefinition::HasAnyTag(const std::vector<std::string>& tags) const {
    return std::ranges::any_of(tags, [&](const std::string& tag) { return HasTag(tag); });
}

} // namespace GameLogic
