// Columns and checks that the sheet rows of several kinds of event share. These bases have no tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logic/config/config_prefab_id.h"
#include "logic/player/rewards/player_reward.h"
#include "logic/vocabulary.h"
#include "sdk/core/exceptions.h"
#include "sdk/features/activables/activable_params.h"

namespace GameLogic {

class IConfigurationResolver;
struct EventCurrencyInfo;
struct EventLevels;
struct ExtendableGameEventInfo;
struct InAppProductInfo;
struct PlayerSegmentInfo;

/// `value`, unless it is null.
template <class T>
T Required(T value, const char* name) {
    if (value == nullptr) throw ArgumentNullException(name);
    return value;
}

using OptionalTextColumn = Nullable<std::vector<std::string>>;
using OptionalAmountColumn = Nullable<std::vector<int32_t>>;

/// A list of rewards, one for each entry of `RewardType`.
struct EventRewardColumns {
    OptionalTextColumn RewardType;
    OptionalTextColumn RewardId;
    OptionalTextColumn RewardAux0;
    OptionalAmountColumn RewardAmount;

    RewardList ResolveRewards(IConfigurationResolver& resolver, CurrencySource defaultSource) const;
};

struct ActivableColumns {
    Nullable<std::string> DisplayName;
    Nullable<std::string> Description;
    bool IsEnabled = false;
    Nullable<std::vector<VantRef<PlayerSegmentInfo>>> Segments;

    /// Params that say for whom the activable is, and have the defaults otherwise.
    VantActivableParams AudienceParams() const;
    /// The same, with one activation for each occasion of the schedule.
    VantActivableParams ScheduledParams(Shared<const VantScheduleBase> schedule) const;
};

struct ExtendableGameEventColumns : ActivableColumns {
    VantRef<EventCurrencyInfo> Currency;
    VantRef<EventLevels> Levels;
    Shared<const VantScheduleBase> Schedule;
    /// These two count only without a schedule.
    Nullable<VantDuration> Lifetime;
    Nullable<VantDuration> Cooldown;
    int32_t MaxExtensions = 0;
    VantDuration ExtensionDuration;
    VantDuration ExtensionReviewDuration;
    VantDuration ExtensionPurchaseSafetyMargin = VantDuration::FromMinutes(1);
    VantRef<InAppProductInfo> ExtensionInAppProduct;
    ConfigPrefabId EndPopupId;
    ConfigPrefabId HudButtonId;

    void FillIn(ExtendableGameEventInfo& info) const;

private:
    VantActivableParams UnscheduledParams() const;
};

} // namespace GameLogic
