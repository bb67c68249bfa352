// A named group of players: the config item that offers and events refer to when they are meant only for some.
#pragma once

#include <string>

#include "sdk/core/references/game_config_data.h"
#include "sdk/model/segments/player_condition.h"

namespace Vantor {

class ISharedGameConfig;

struct PlayerSegmentInfoBase : IGameConfigData<PlayerSegmentId> {
    PlayerSegmentId SegmentId;
    Shared<const Vantor::PlayerCondition> PlayerCondition;
    Nullable<std::string> DisplayName;
    Nullable<std::string> Description;

    PlayerSegmentInfoBase() = default;
    PlayerSegmentInfoBase(PlayerSegmentId segmentId, Shared<const Vantor::PlayerCondition> playerCondition,
                          Nullable<std::string> displayName, Nullable<std::string> description);

    PlayerSegmentId ConfigKey() const { return SegmentId; }
    bool MatchesPlayer(const IPlayerModelBase& player) const { return PlayerCondition->MatchesPlayer(player); }

    /// Throws unless every segment refers only to rows above its own, which is what makes matching end.
    static void CheckInternalReferences(const ISharedGameConfig& config);
};
VANT_DECLARE(PlayerSegmentInfoBase);

struct DefaultPlayerSegmentInfo final : PlayerSegmentInfoBase {
    using PlayerSegmentInfoBase::PlayerSegmentInfoBase;
};
VANT_DECLARE(DefaultPlayerSegmentInfo);

} // namespace Vantor
