// The base of everything that decides about a player: who is in a segment, and who may be shown an offer or an event.
#pragma once

#include <vector>

#include "sdk/core/references/string_id.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

class IPlayerModelBase;

VANT_STRING_ID(PlayerSegmentId, "Vantor.Core.Player");

/// Nothing is cached: a condition reads the player afresh whenever it is asked.
class PlayerCondition {
public:
    virtual ~PlayerCondition() = default;

    virtual bool MatchesPlayer(const IPlayerModelBase& player) const = 0;
    /// The segments on whose membership the answer depends.
    virtual std::vector<PlayerSegmentId> GetSegmentReferences() const { return {}; }
};
VANT_DECLARE(PlayerCondition);

} // namespace Vantor
