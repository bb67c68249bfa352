// What a purchase is for: the record that the client makes before it opens the store, and the account of what the claim
// granted in the end.
#pragma once

#include <string>
#include <vector>

#include "sdk/features/rewards/vant_player_reward.h"

namespace Vantor {

/// A game's description of where a purchase was started.
class PurchaseAnalyticsContext {
public:
    virtual ~PurchaseAnalyticsContext() = default;
    virtual std::string GetDisplayStringForEventLog() const = 0;
};
VANT_DECLARE(PurchaseAnalyticsContext);

/// The content of a product that is decided at run time.
class DynamicPurchaseContent {
public:
    virtual ~DynamicPurchaseContent() = default;

    /// Called once when the purchase is claimed, before its rewards are consumed.
    virtual void OnPurchased(IPlayerModelBase& player) const {}
    virtual Nullable<std::vector<Shared<const VantPlayerRewardBase>>> PurchaseRewards() const = 0;
};
VANT_DECLARE(DynamicPurchaseContent);

VANT_ENUM(PendingDynamicPurchaseContentStatus, RequestedByClient = 0, ConfirmedByServer = 1);
VANT_ENUM(PendingPurchaseAnalyticsContextStatus, RequestedByClient = 0, ConfirmedByServer = 1);

// The status of these two is not stored: a record that comes back from storage has evidently reached the server.

struct PendingDynamicPurchaseContent {
    Shared<const DynamicPurchaseContent> Content;
    Nullable<std::string> DeviceId;
    PendingDynamicPurchaseContentStatus Status = PendingDynamicPurchaseContentStatus::ConfirmedByServer;
    Nullable<std::string> GameProductAnalyticsId;
    Shared<const PurchaseAnalyticsContext> GameAnalyticsContext;
};
VANT_DECLARE(PendingDynamicPurchaseContent);

struct PendingNonDynamicPurchaseContext {
    Nullable<std::string> GameProductAnalyticsId;
    Shared<const PurchaseAnalyticsContext> GameAnalyticsContext;
    Nullable<std::string> DeviceId;
    PendingPurchaseAnalyticsContextStatus Status = PendingPurchaseAnalyticsContextStatus::ConfirmedByServer;
};
VANT_DECLARE(PendingNonDynamicPurchaseContext);

class ResolvedPurchaseContentBase {
public:
    virtual ~ResolvedPurchaseContentBase() = default;
};
VANT_DECLARE(ResolvedPurchaseContentBase);

/// What a dynamic content granted.
struct ResolvedPurchaseVantRewards final : ResolvedPurchaseContentBase {
    std::vector<Shared<const VantPlayerRewardBase>> Rewards;

    ResolvedPurchaseVantRewards() = default;
    explicit ResolvedPurchaseVantRewards(std::vector<Shared<const VantPlayerRewardBase>> rewards)
        : Rewards(std::move(rewards)) {}
};
VANT_DECLARE(ResolvedPurchaseVantRewards);

} // namespace Vantor
