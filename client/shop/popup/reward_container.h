// A cell that can show any reward, so that its owner need not know which template it made.
#pragma once

#include "logic/player/rewards/player_reward.h"

namespace Client {

class IRewardContainer {
public:
    virtual void ShowReward(const GameLogic::PlayerReward& reward) = 0;

protected:
    ~IRewardContainer() = default;
};

} // namespace Client
