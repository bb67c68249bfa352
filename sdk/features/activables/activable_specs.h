// How long an activation lasts, and how long its activable rests afterwards. Specs are immutable, so any number of
// params may share one.
#pragma once

#include "sdk/core/time/vant_time.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

class ConfigLexer;
struct PlayerLocalTime;
struct VantScheduleBase;

/// Each answer is null when that moment never comes. `schedule` may be null.
class VantActivableLifetimeSpec {
public:
    struct Fixed;
    struct ScheduleBased;
    struct Forever;

    virtual ~VantActivableLifetimeSpec() = default;

    /// "2h", "Fixed 2h", "ScheduleBased" or "Forever".
    static Owned<VantActivableLifetimeSpec> Parse(ConfigLexer& lexer, const IGameConfigDataResolver* resolver);

    virtual Nullable<VantTime> GetExpiresAtTime(PlayerLocalTime start, const VantScheduleBase* schedule) const = 0;
    virtual Nullable<VantTime> GetVisibilityEndsAtTime(PlayerLocalTime start,
                                                       const VantScheduleBase* schedule) const = 0;
    virtual Nullable<VantTime> GetEndingSoonStartsAtTime(PlayerLocalTime start,
                                                         const VantScheduleBase* schedule) const = 0;
};
VANT_DECLARE(VantActivableLifetimeSpec);

/// Has neither an ending-soon period nor a review.
struct VantActivableLifetimeSpec::Fixed final : VantActivableLifetimeSpec {
    VantDuration Duration;

    Fixed() = default;
    /// Throws for a negative duration.
    explicit Fixed(VantDuration duration);

    Nullable<VantTime> GetExpiresAtTime(PlayerLocalTime start, const VantScheduleBase* schedule) const override;
    Nullable<VantTime> GetVisibilityEndsAtTime(PlayerLocalTime start, const VantScheduleBase* schedule) const override;
    Nullable<VantTime> GetEndingSoonStartsAtTime(PlayerLocalTime start,
                                                 const VantScheduleBase* schedule) const override;
};
VANT_DECLARE(VantActivableLifetimeSpec::Fixed);

/// Follows the occasion in which the activation started.
struct VantActivableLifetimeSpec::ScheduleBased final : VantActivableLifetimeSpec {
    static const Shared<const VantActivableLifetimeSpec>& Instance();

    Nullable<VantTime> GetExpiresAtTime(PlayerLocalTime start, const VantScheduleBase* schedule) const override;
    Nullable<VantTime> GetVisibilityEndsAtTime(PlayerLocalTime start, const VantScheduleBase* schedule) const override;
    Nullable<VantTime> GetEndingSoonStartsAtTime(PlayerLocalTime start,
                                                 const VantScheduleBase* schedule) const override;
};
VANT_DECLARE(VantActivableLifetimeSpec::ScheduleBased);

struct VantActivableLifetimeSpec::Forever final : VantActivableLifetimeSpec {
    static const Shared<const VantActivableLifetimeSpec>& Instance();

    Nullable<VantTime> GetExpiresAtTime(PlayerLocalTime start, const VantScheduleBase* schedule) const override;
    Nullable<VantTime> GetVisibilityEndsAtTime(PlayerLocalTime start, const VantScheduleBase* schedule) const override;
    Nullable<VantTime> GetEndingSoonStartsAtTime(PlayerLocalTime start,
                                                 const VantScheduleBase* schedule) const override;
};
VANT_DECLARE(VantActivableLifetimeSpec::Forever);

class VantActivableCooldownSpec {
public:
    struct Fixed;
    struct ScheduleBased;

    virtual ~VantActivableCooldownSpec() = default;

    /// "2h", "Fixed 2h" or "ScheduleBased".
    static Owned<VantActivableCooldownSpec> Parse(ConfigLexer& lexer, const IGameConfigDataResolver* resolver);

    /// For an activation from `start` to `end`. `schedule` may be null.
    virtual VantTime GetCooldownEndTime(PlayerLocalTime start, VantTime end,
                                        const VantScheduleBase* schedule) const = 0;
};
VANT_DECLARE(VantActivableCooldownSpec);

struct VantActivableCooldownSpec::Fixed final : VantActivableCooldownSpec {
    VantDuration Duration;

    static const Shared<const VantActivableCooldownSpec>& Zero();

    Fixed() = default;
    /// Throws for a negative duration.
    explicit Fixed(VantDuration duration);

    VantTime GetCooldownEndTime(PlayerLocalTime start, VantTime end, const VantScheduleBase* schedule) const override;
};
VANT_DECLARE(VantActivableCooldownSpec::Fixed);

/// Rests until the activation's occasion is over, so that each occasion has one activation at most.
struct VantActivableCooldownSpec::ScheduleBased final : VantActivableCooldownSpec {
    static const Shared<const VantActivableCooldownSpec>& Instance();

    VantTime GetCooldownEndTime(PlayerLocalTime start, VantTime end, const VantScheduleBase* schedule) const override;
};
VANT_DECLARE(VantActivableCooldownSpec::ScheduleBased);

} // namespace Vantor
