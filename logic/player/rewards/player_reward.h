// Something that the player receives. Rewards are shared by the configs, mails and actions that carry them; their kinds
// are in rewards.h.
#pragma once

#include <string>
#include <vector>

#include "logic/events/event_ids.h"
#include "logic/vocabulary.h"
#include "sdk/core/pointers.h"
#include "sdk/features/rewards/vant_player_reward.h"

namespace GameLogic {

class PlayerReward : public VantPlayerRewardBase {
public:
    /// Explains the gain to the wallet's listeners and to analytics.
    CurrencySource Source{};

    /// Only for coins, experience, gems, energy and event currency.
    static Shared<const PlayerReward> FromCurrency(Currencies currencies, int32_t amount, CurrencySource source,
                                                   EventCurrencyId eventCurrencyId = nullptr);

    void InvokeConsume(IPlayerModelBase& player, const RewardContextBase* context) const final;
    virtual void Consume(PlayerModel& player, const AnalyticsContext* context) const = 0;

    /// Throws when the reward names something that the config lacks.
    virtual void Validate(const SharedGameConfig& config) const {}

    /// How an amount of this kind of reward is written beside its icon.
    virtual std::string GetAmountString(Nullable<int32_t> amount) const;
    virtual std::string ToString() const = 0;

protected:
    PlayerReward() = default;
    explicit PlayerReward(CurrencySource source) : Source(source) {}
};
VANT_DECLARE(PlayerReward);

using RewardList = std::vector<Shared<const PlayerReward>>;

/// Consumes each, in order.
inline void GrantRewards(const RewardList& rewards, PlayerModel& player, const AnalyticsContext& context) {
    for (const Shared<const PlayerReward>& reward : rewards) reward->Consume(player, &context);
}

/// Those of `rewards` that are of the given kind, in order.
template <class Kind, class Reward>
std::vector<Shared<const Kind>> RewardsOfType(const std::vector<Shared<const Reward>>& rewards) {
    std::vector<Shared<const Kind>> found;
    for (const Shared<const Reward>& reward : rewards) {
        if (Shared<const Kind> ofKind = reward.template ShareAs<Kind>()) found.push_back(std::move(ofKind));
    }
    return found;
}

} // namespace GameLogic
