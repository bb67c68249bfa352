// Something that a player can be given. The SDK hands rewards out, from mail and purchases; the game says what they
// are.
#pragma once

#include "sdk/serialization/declare.h"

namespace Vantor {

class IPlayerModelBase;

/// The game's account of where a reward came from.
class RewardContextBase {
public:
    virtual ~RewardContextBase() = default;
};
VANT_DECLARE(RewardContextBase);

class VantReward {
public:
    virtual ~VantReward() = default;
};
VANT_DECLARE(VantReward);

class VantPlayerRewardBase : public VantReward {
public:
    /// `context` may be null. A player or context of another game's type throws `InvalidCastException`.
    virtual void InvokeConsume(IPlayerModelBase& player, const RewardContextBase* context) const = 0;
};
VANT_DECLARE(VantPlayerRewardBase);

} // namespace Vantor
