// An analytics record that waits in the player model for the server to pass it on. The client never sees one.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/math/uint128.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/features/analytics/analytics_event.h"

namespace GameLogic {

struct PlayerAnalyticsContextProxy {
    Vantor::Nullable<int32_t> SessionNumber;
    /// From experiment to variant.
    Vantor::Nullable<Vantor::OrderedDictionary<std::string, Vantor::Nullable<std::string>>> Experiments;
};
VANT_DECLARE(PlayerAnalyticsContextProxy);

struct PlayerAnalyticsEventProxy {
    Vantor::VantTime ModelTime;
    Vantor::UInt128 UniqueId;
    Vantor::Shared<const Vantor::AnalyticsEventBase> Payload;
    Vantor::Nullable<PlayerAnalyticsContextProxy> Context;
};
VANT_DECLARE(PlayerAnalyticsEventProxy);

} // namespace GameLogic
