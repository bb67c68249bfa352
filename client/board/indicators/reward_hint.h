// The "+5" badge that promises a currency, and the rules for which of several rewards a badge tells of.
// `RewardHintBadge` is its object.
#pragma once

#include "client/ui/art/indicator_type.h"
#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "logic/player/rewards/player_reward.h"

namespace Client {

enum class RewardType { Diamonds, Coins, Other, Experience };

class RewardHint : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, rewardAmountText)
    ENGINE_REFERENCE(Engine::Picture, rewardIcon)

public:
    /// `Other` hides the badge.
    void ShowRewardHint(int32_t amount, RewardType type);
    void ShowRewardHint(const GameLogic::PlayerReward& reward);
    /// Tells of the first reward only.
    void ShowRewardHint(const GameLogic::RewardList& rewards);
    void Hide() { Engine::SetActive(this, false); }
};

namespace RewardExtensions {

/// The first amount of each currency.
struct PromisedRewards {
    int32_t Diamonds = 0;
    int32_t Coins = 0;
    int32_t Experience = 0;
    bool HasItems = false;
};

/// No value for null, and for a kind that is not counted.
Vantor::Nullable<int32_t> GetAmount(const GameLogic::PlayerReward* reward);
PromisedRewards CheckRewards(const GameLogic::RewardList& promisedRewards);
/// Prefers diamonds, then experience, then coins.
std::pair<int32_t, RewardType> HintArgs(const PromisedRewards& rewards);
/// Prefers diamonds, then coins, then experience, then items.
IndicatorType IndicatorArgs(const PromisedRewards& rewards);

} // namespace RewardExtensions
} // namespace Client
