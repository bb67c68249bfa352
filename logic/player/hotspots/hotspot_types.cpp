/*
 * Adds the hotspot row type and two hotspot action types to the caller's type list.
 */
#include "logic/player/hotspots/hotspot_types.h"

#include "logic/player/hotspots/hotspot_actions.h"
#include "logic/player/hotspots/hotspot_definition.h"

namespace GameLogic {

void RegisterHotspotTypes(TypeList& types) {
    types.Add<HotspotDefinition, DiscoverMergeChain, ReplaceItemsOnBoard>();
}

} // namespace GameLogic
