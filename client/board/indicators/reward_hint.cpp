/*
 * Reduces rewards to the single amount and icon that a badge can show. The overloads of
 * ShowRewardHint all end in the one that takes an amount and a type, and HintArgs chooses that
 * pair for a single reward. CheckRewards and IndicatorArgs do the like for a whole list, with an
 * order of preference of their own.
 */
#include "client/board/indicators/reward_hint.h"

#include "client/ui/art/art_libraries.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"

namespace Client {

using namespace GameLogic;

namespace {

template <class Kind>
int32_t AmountAs(const PlayerReward& reward) {
    const auto* ofKind = dynamic_cast<const Kind*>(&reward);
    return ofKind ? ofKind->Amount : 0;
}

// Amounts of the same kind are not added up: coins of 5 and then 7 give 5.
template <class Kind>
int32_t FirstAmountOf(const RewardList& rewards) {
    const auto ofKind = RewardsOfType<Kind>(rewards);
    return ofKind.empty() ? 0 : ofKind.front()->Amount;
}

Sprite IconOf(RewardType type) {
    switch (type) {
        case RewardType::Diamonds: return UiArt().CurrencyIcon(Currencies::Diamonds);
        case RewardType::Coins: return UiArt().CurrencyIcon(Currencies::Coins);
        case RewardType::Experience: return UiArt().CurrencyIcon(Currencies::Experience);
        case RewardType::Other: break;
    }
    return {};
}

} // namespace

// The icon and text are set even when the badge is hidden, so nothing of an earlier reward is left
// in them.
void RewardHint::ShowRewardHint(int32_t amount, RewardType type) {
    Engine::SetActive(this, type != RewardType::Other);
    _rewardIcon->SetSource(IconOf(type));
    _rewardAmountText->SetText(QString("+%1").arg(amount));
}

// A reward of 5 coins fills only Coins, so HintArgs returns 5 and Coins and the badge reads "+5".
// An item, or an amount of zero, leaves nothing above zero and hides the badge.
void RewardHint::ShowRewardHint(const PlayerReward& reward) {
    const auto [amount, type] = RewardExtensions::HintArgs({.Diamonds = AmountAs<RewardDiamonds>(reward),
                                                            .Coins = AmountAs<RewardCoins>(reward),
                                                            .Experience = AmountAs<RewardExperience>(reward)});
    ShowRewardHint(amount, type);
}

// Later rewards are not searched: an item followed by coins hides the badge. The first entry must
// not be null.
void RewardHint::ShowRewardHint(const RewardList& rewards) {
    if (rewards.empty()) return ShowRewardHint(0, RewardType::Other);
    ShowRewardHint(*rewards.front());
}

namespace RewardExtensions {

// No value differs from zero here: it means that the kind has no amount at all.
Nullable<int32_t> GetAmount(const PlayerReward* reward) {
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward)) return currency->Amount;
    if (const auto* currency = dynamic_cast<const RewardEventCurrency*>(reward)) return currency->Amount;
    if (const auto* points = dynamic_cast<const RewardEventPoints*>(reward)) return points->Amount;
    if (const auto* item = dynamic_cast<const RewardItem*>(reward)) return item->Amount;
    return nullptr;
}

PromisedRewards CheckRewards(const RewardList& promisedRewards) {
    return {.Diamonds = FirstAmountOf<RewardDiamonds>(promisedRewards),
            .Coins = FirstAmountOf<RewardCoins>(promisedRewards),
            .Experience = FirstAmountOf<RewardExperience>(promisedRewards),
            .HasItems = !RewardsOfType<RewardItem>(promisedRewards).empty()};
}

// Amounts of zero or less are passed over, and items never count. The order differs from
// IndicatorArgs: for 5 coins and 3 experience this returns 3 and Experience, while IndicatorArgs
// returns Coins.
std::pair<int32_t, RewardType> HintArgs(const PromisedRewards& rewards) {
    if (rewards.Diamonds > 0) return {rewards.Diamonds, RewardType::Diamonds};
    if (rewards.Experience > 0) return {rewards.Experience, RewardType::Experience};
    if (rewards.Coins > 0) return {rewards.Coins, RewardType::Coins};
    return {0, RewardType::Other};
}

IndicatorType IndicatorArgs(const PromisedRewards& rewards) {
    if (rewards.Diamonds > 0) return IndicatorType::Diamonds;
    if (rewards.Coins > 0) return IndicatorType::Coins;
    if (rewards.Experience > 0) return IndicatorType::Experience;
    return rewards.HasItems ? IndicatorType::GenericReward : IndicatorType::None;
}

} // namespace RewardExtensions
} // namespace Client
