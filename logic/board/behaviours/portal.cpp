/*
 * Turns a config row into portal features and tells whether an item is a portal, as its definition
 * says.
 */
#include "logic/board/behaviours/portal.h"

#include "logic/board/items/merge_item.h"
#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(PortalFeatures, "GameLogic.Player.Items",
    Member(1, IsPortal),
    Member(2, TargetBoardId));

VANT_RECORD(PortalFeaturesSource, "GameLogic.Player.Items",
    Field(ConfigKey),
    Field(TargetBoard));

// Sets the flag and the target together, so a portal built here has a board to lead to; a null id
// throws during construction.
PortalFeatures::PortalFeatures(MergeBoardId targetBoardId) : IsPortal(true), TargetBoardId(targetBoardId) {
    if (!targetBoardId) throw ArgumentException("PortalFeatures id cannot be empty or null");
}

PortalFeatures PortalFeaturesSource::ToConfigData(const IProducerFactory&) const {
    return PortalFeatures(TargetBoard);
}

bool MergeItem::IsPortal() const {
    return Definition().PortalFeatures->IsPortal;
}

} // namespace GameLogic
