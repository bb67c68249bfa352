// The base of the analytics events that the shared logic reports. Each carries who the player is and what the wallet
// held at the moment it was made. Making one only reads the model.
#pragma once

#include "logic/analytics/analytics_event_type.h"
#include "logic/vocabulary.h"
#include "sdk/features/analytics/analytics_event.h"

namespace GameLogic {

struct AnalyticsServersideEventBase : PlayerEventBase {
    Nullable<std::string> AssociationId;
    Nullable<std::string> SessionId;
    int64_t SaldoEnergy = 0;
    int64_t SaldoDiamonds = 0;
    int64_t SaldoCoins = 0;
    int64_t SaldoXp = 0;
    int32_t PlayerLevel = 0;

    AnalyticsServersideEventBase() = default;
    explicit AnalyticsServersideEventBase(const PlayerModel& player);

    virtual AnalyticsEventType EventType() const = 0;
    std::string EventName() const { return AnalyticsCustomEventNames::CustomEventName(EventType()); }
};
VANT_DECLARE(AnalyticsServersideEventBase);

template <AnalyticsEventType Type>
struct ServersideEvent : AnalyticsServersideEventBase {
    using AnalyticsServersideEventBase::AnalyticsServersideEventBase;
    AnalyticsEventType EventType() const final { return Type; }
};

} // namespace GameLogic
