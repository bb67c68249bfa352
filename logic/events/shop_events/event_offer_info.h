// Something for sale in a shop event. Each offer is an activable, which gives it its purchase limits and lets it wait
// for another offer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logic/config/validatable.h"
#include "logic/events/event_ids.h"
#include "logic/events/event_sheet_rows.h"
#include "sdk/features/activables/activable_info.h"

namespace GameLogic {

class ICost;

struct EventOfferInfo final : VantActivableConfigData<EventOfferId>, IValidatable {
    GameLogic::EventOfferId EventOfferId;
    Shared<const ICost> Cost;
    Nullable<RewardList> Rewards;

    EventOfferInfo() = default;
    /// Nothing may be null.
    EventOfferInfo(GameLogic::EventOfferId eventOfferId, Nullable<std::string> displayName,
                   Nullable<std::string> description, Shared<const ICost> cost, RewardList rewards,
                   VantActivableParams activableParams);

    GameLogic::EventOfferId ConfigKey() const final { return EventOfferId; }
    Nullable<std::string> DisplayShortInfo() const final;
    void Validate(const SharedGameConfig& config) const override;
};
VANT_DECLARE(EventOfferInfo);

struct EventShopOfferSourceConfigItem : ActivableColumns, EventRewardColumns {
    GameLogic::EventOfferId EventOfferId;
    /// Where the precursors are looked up.
    EventId ShopEventId;
    Nullable<std::string> CostType;
    Nullable<std::string> CostId;
    int32_t CostAmount = 0;
    Nullable<int32_t> MaxPurchases;
    Nullable<int32_t> MaxPurchasesPerActivation;
    Nullable<int32_t> MaxActivations;
    Nullable<std::vector<GameLogic::EventOfferId>> PrecursorId;
    Nullable<std::vector<bool>> PrecursorConsumed;
    Nullable<std::vector<VantDuration>> PrecursorDelay;

    EventOfferInfo ToConfigData(IConfigurationResolver& resolver) const;

private:
    PlayerConditionList PrecursorConditions() const;
};
VANT_DECLARE(EventShopOfferSourceConfigItem);

} // namespace GameLogic
