// What a view is to show of an activable: its phase, with the times that matter in it.
//
//     if (const auto* active = status.As<VantActivableVisibleStatus::Active>()) ShowTimer(active->ActivationEndsAt);
#pragma once

#include <variant>

#include "sdk/features/schedules/vant_schedule.h"

namespace Vantor {

struct VantActivableVisibleStatus {
    /// Could start now, and has not.
    struct Tentative {
        Nullable<VantTimeRange> ScheduleEnabledRange;
    };

    struct InPreview {
        VantTimeRange ScheduleEnabledRange;
    };

    struct Active {
        VantTime ActivationStartedAt;
        Nullable<VantTime> EndingSoonStartsAt;
        Nullable<VantTime> ActivationEndsAt;
        Nullable<VantTimeRange> ScheduleEnabledRange;
    };

    struct EndingSoon {
        VantTime ActivationStartedAt;
        VantTime EndingSoonStartedAt;
        Nullable<VantTime> ActivationEndsAt;
        Nullable<VantTimeRange> ScheduleEnabledRange;
    };

    struct InReview {
        VantTime ActivationStartedAt;
        VantTime ActivationEndedAt;
        Nullable<VantTime> VisibilityEndsAt;
        Nullable<VantTimeRange> ScheduleEnabledRange;
    };

    std::variant<Tentative, InPreview, Active, EndingSoon, InReview> Phase;
    /// Whether the phase is a forced one.
    bool IsDebugStatus = false;

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(Phase);
    }

    /// Null in any other phase.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&Phase);
    }
};

} // namespace Vantor
