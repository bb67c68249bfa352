/*
 * Registers the abstract bases of player properties for serialization; the int32_t instance of the
 * template needs its name and argument spelled out.
 */
#include "sdk/model/segments/player_property_id.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(PlayerPropertyId, "Vantor.Core.Player",
    Computed(DisplayName));

VANT_ABSTRACT(TypedPlayerPropertyId<int32_t>, "Vantor.Core.Player",
    Named("TypedPlayerPropertyId"), Arguments(int32_t), Base(PlayerPropertyId));

VANT_ABSTRACT(CustomPlayerPropertyId, "Vantor.Core.Player",
    Base(PlayerPropertyId));

} // namespace Vantor
