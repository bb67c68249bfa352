/*
 * Builds rewards from a currency and passes the SDK's call to consume a reward on to the game's
 * own Consume. The SDK knows only base types for player and context, so InvokeConsume casts both
 * first.
 */
#include "logic/player/rewards/player_reward.h"

#include "logic/player/analytics_context.h"
#include "logic/player/player_model.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(PlayerReward, "GameLogic.Player.Rewards",
    Base(VantPlayerRewardBase),
    Member(100, Source));

// Only event currency uses eventCurrencyId; for the other currencies it is ignored and can keep
// its null default.
Shared<const PlayerReward> PlayerReward::FromCurrency(Currencies currencies, int32_t amount, CurrencySource source,
                                                      EventCurrencyId eventCurrencyId) {
    switch (currencies) {
        case Currencies::Coins: return MakeShared<RewardCoins>(amount, source);
        case Currencies::Experience: return MakeShared<RewardExperience>(amount, source);
        case Currencies::Diamonds: return MakeShared<RewardDiamonds>(amount, source);
        case Currencies::Energy: return MakeShared<RewardEnergy>(amount, source);
        case Currencies::EventCurrency: return MakeShared<RewardEventCurrency>(eventCurrencyId, amount, source);
        // Currencies without a reward class, None among them, throw instead of giving null, so
        // callers need not check the result.
        default: throw ArgumentOutOfRangeException(Format("There is no reward of {0}", currencies), "currencies");
    }
}

void PlayerReward::InvokeConsume(IPlayerModelBase& player, const RewardContextBase* context) const {
    // The context is optional: null is passed on as null, and only a present one is cast. Each
    // Consume therefore has to cope with its absence.
    Consume(Cast<PlayerModel>(player), context ? &Cast<AnalyticsContext>(*context) : nullptr);
}

std::string PlayerReward::GetAmountString(Nullable<int32_t> amount) const {
    return Format("{0}", amount);
}

} // namespace GameLogic
