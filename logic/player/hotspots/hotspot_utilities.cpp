/*
 * Reverses the links between hotspots, since a row names only those it opens, and collects a row's
 * item requirements. Lookups read the map kept in the config instead of computing it, so that map
 * must be filled first.
 */
#include "logic/player/hotspots/hotspot_utilities.h"

#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/requirements/requirements.h"

namespace GameLogic::HotspotUtilities {

LockingParentMap ComputeLockingParents(const SharedGameConfig& config) {
    LockingParentMap parents;
    for (const HotspotDefinition& parent : config.HotspotDefinitions.Values()) {
        for (const HotspotId opened : parent.OpensAfterCompletion.OrEmpty())
            parents.GetOrAdd(opened).push_back(parent.Id);
    }
    return parents;
}

const std::vector<HotspotId>& FindLockingParents(const SharedGameConfig& config, HotspotId hotspotId) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<HotspotId> none;
    const std::vector<HotspotId>* parents = config.HotspotLockingParents.TryGetValue(hotspotId);
    return parents ? *parents : none;
}

RequiredItems RequirementPair(const HotspotDefinition& hotspot) {
    RequiredItems required;
    for (const auto& requirement : hotspot.Requirements.OrEmpty()) {
        const auto* items = requirement.As<PlayerItemRequirement>();
        // Other kinds of requirement are skipped in both lists, so an index means the same item in
        // each.
        if (!items) continue;
        required.Items.push_back(&items->Item());
        required.Counts.push_back(items->Requirement);
    }
    return required;
}

} // namespace GameLogic::HotspotUtilities
