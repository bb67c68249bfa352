// A player property and what its value must be.
#pragma once

#include <string>
#include <string_view>

#include "sdk/model/segments/player_property_id.h"

namespace Vantor {

struct PlayerPropertyRequirement {
    Shared<const PlayerPropertyId> Id;
    /// Both bounds are inclusive, and one may be null. A kind without an order has only `Min`, which is then the value
    /// to equal or the argument of a custom property.
    Shared<const PlayerPropertyConstant> Min;
    Shared<const PlayerPropertyConstant> Max;

    PlayerPropertyRequirement() = default;
    /// Refuses bounds that nobody, or everybody, would meet.
    PlayerPropertyRequirement(Shared<const PlayerPropertyId> id, Shared<const PlayerPropertyConstant> min,
                              Shared<const PlayerPropertyConstant> max);
    /// An empty text is no bound.
    static PlayerPropertyRequirement ParseFromStrings(Shared<const PlayerPropertyId> id, std::string_view minText,
                                                      std::string_view maxText);

    bool MatchesPlayer(const IPlayerModelBase& player) const;
    std::string ToString() const;
};
VANT_DECLARE(PlayerPropertyRequirement);

} // namespace Vantor
