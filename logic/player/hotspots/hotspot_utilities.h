// What is derived from hotspot rows: which ones open which, and the items that one asks for.
#pragma once

#include <vector>

#include "logic/vocabulary.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/pointers.h"

namespace GameLogic::HotspotUtilities {

/// For each hotspot, those whose completion opens it, in library order. Every config keeps its own.
using LockingParentMap = OrderedDictionary<HotspotId, std::vector<HotspotId>>;

LockingParentMap ComputeLockingParents(const SharedGameConfig& config);
/// Empty for a hotspot that nothing opens.
const std::vector<HotspotId>& FindLockingParents(const SharedGameConfig& config, HotspotId hotspotId);

/// Two parallel lists.
struct RequiredItems {
    std::vector<Ptr<const ItemDefinition>> Items;
    std::vector<int32_t> Counts;
};

RequiredItems RequirementPair(const HotspotDefinition& hotspot);

} // namespace GameLogic::HotspotUtilities
