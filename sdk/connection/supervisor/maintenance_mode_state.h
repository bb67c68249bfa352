// What the client knows of the server's next, or current, maintenance break.
#pragma once

#include <algorithm>

#include "sdk/core/enum.h"
#include "sdk/core/nullable.h"
#include "sdk/core/time/vant_time.h"

namespace Vantor {

struct MaintenanceModeState {
    VANT_NESTED_ENUM(ScheduleStatus, NotScheduled = 0, Ongoing = 1, Upcoming = 2);

    ScheduleStatus Status = ScheduleStatus::NotScheduled;
    VantTime MaintenanceStartAt;
    Nullable<VantTime> EstimatedMaintenanceOverAt;

    static MaintenanceModeState CreateNotScheduled() { return {}; }

    static MaintenanceModeState CreateUpcoming(VantTime startAt, Nullable<VantTime> estimatedOverAt) {
        return {ScheduleStatus::Upcoming, startAt, estimatedOverAt};
    }

    /// The device's clock may be behind, and a break that has begun must not seem to lie ahead.
    static MaintenanceModeState CreateOngoing(VantTime startAt, Nullable<VantTime> estimatedOverAt) {
        return {ScheduleStatus::Ongoing, std::min(startAt, VantTime::Now()), estimatedOverAt};
    }

    int32_t GetHashCode() const {
        const int32_t estimate = EstimatedMaintenanceOverAt ? EstimatedMaintenanceOverAt->GetHashCode() : 0;
        return (static_cast<int32_t>(Status) * 1797 + MaintenanceStartAt.GetHashCode()) * 7919 + estimate;
    }

    bool operator==(const MaintenanceModeState&) const = default;
};

} // namespace Vantor
