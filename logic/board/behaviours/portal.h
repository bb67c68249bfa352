// Items that lead to another board.
#pragma once

#include "logic/board/item_type.h"
#include "logic/board/merge_board_id.h"
#include "logic/vocabulary.h"

namespace GameLogic {

// Describes the portal side of an item. A config row passes its TargetBoard to the checking
// constructor, which marks the result as a portal, while default construction, used by NoPortal,
// leaves the flag false.
class IProducerFactory;

struct PortalFeatures {
    bool IsPortal = false;
    MergeBoardId TargetBoardId;

    PortalFeatures() = default;
    /// Throws for the null id.
    explicit PortalFeatures(MergeBoardId targetBoardId);

    static PortalFeatures NoPortal() { return {}; }
};
VANT_DECLARE(PortalFeatures);

struct PortalFeaturesSource {
    ItemType ConfigKey = ItemType::None;
    MergeBoardId TargetBoard;

    PortalFeatures ToConfigData(const IProducerFactory& producerFactory) const;
};
VANT_DECLARE(PortalFeaturesSource);

} // namespace GameLogic
