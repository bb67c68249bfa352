// The analytics events of rewards that are not currencies. Whoever sends one fills in its members.
#pragma once

#include "logic/analytics/serverside_event.h"
#include "logic/events/event_ids.h"
#include "logic/player/wallet/currencies.h"

namespace GameLogic {

// All forms share the PlayerRewardGained event type, so RewardType is what tells them apart under
// that event.
struct AnalyticsPlayerRewardGained : ServersideEvent<AnalyticsEventType::PlayerRewardGained> {
    CurrencySource RewardSource{};

    AnalyticsPlayerRewardGained() = default;
    AnalyticsPlayerRewardGained(const PlayerModel& player, CurrencySource rewardSource)
        : ServersideEvent(player), RewardSource(rewardSource) {}
    // Pure, so a new form of reward has to supply its own text before it can be instantiated.
    virtual std::string RewardType() const = 0;
};
VANT_DECLARE(AnalyticsPlayerRewardGained);

struct AnalyticsPlayerDecorationRewardGained final : AnalyticsPlayerRewardGained {
    Nullable<std::string> DecorationId;
    // Stays 0 until the sender sets it, because the inherited constructors take only the player
    // and the source.
    int32_t Amount = 0;

    using AnalyticsPlayerRewardGained::AnalyticsPlayerRewardGained;
    std::string RewardType() const override { return "reward_decoration"; }
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsPlayerDecorationRewardGained);

struct AnalyticsPlayerEventPointsRewardGained final : AnalyticsPlayerRewardGained {
    // The type needs its namespace because the member of the same name hides it.
    GameLogic::EventId EventId;
    int32_t Amount = 0;
    // Event points held after Amount was added, set by the sender and not calculated here. It is
    // 64 bits wide while Amount is 32.
    int64_t TotalAfterAdd = 0;

    using AnalyticsPlayerRewardGained::AnalyticsPlayerRewardGained;
    std::string RewardType() const override { return "reward_event_points"; }
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsPlayerEventPointsRewardGained);

struct AnalyticsPlayerItemRewardGained final : AnalyticsPlayerRewardGained {
    Nullable<std::string> ItemName;
    int32_t Amount = 0;

    using AnalyticsPlayerRewardGained::AnalyticsPlayerRewardGained;
    std::string RewardType() const override { return "reward_item"; }
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsPlayerItemRewardGained);

} // namespace GameLogic
