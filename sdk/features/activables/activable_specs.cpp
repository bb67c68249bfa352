/*
 * Turns an activation's local start and an optional schedule into the moments when it expires,
 * stops being visible, begins to end soon and leaves its cooldown. Fixed specs add a duration,
 * schedule-based ones look up the occasion that belongs to the start, and the endless lifetime
 * answers null. `Parse` picks the subtype from config text, and the tables give each subtype a
 * type code for serialization. No spec remembers an activation, so callers must pass the original
 * start each time to reach the same occasion.
 */
#include "sdk/features/activables/activable_specs.h"

#include "sdk/config/cells/config_parser.h"
#include "sdk/core/text/format.h"
#include "sdk/features/schedules/vant_schedule.h"
#include "sdk/model/player/player_location.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

using Lifetime = VantActivableLifetimeSpec;
using Cooldown = VantActivableCooldownSpec;

// Returns its argument so that constructors can check it inside their initializer lists. Zero
// passes.
VantDuration RequireNonNegative(VantDuration duration) {
    if (duration < VantDuration::Zero) throw ArgumentOutOfRangeException("Duration cannot be negative", "duration");
    return duration;
}

// A start inside an occasion gives that one, and a start between two gives the next. With
// occasions from 10:00 to 12:00 and 14:00 to 16:00, a forced start at 13:00 belongs to the second.
// Null means no schedule or no occasion left.
Nullable<VantScheduleOccasion> OccasionAt(PlayerLocalTime time, const VantScheduleBase* schedule) {
    return schedule ? schedule->TryGetCurrentOrNextEnabledOccasion(time) : nullptr;
}

/// A duration without a name in front of it is a fixed one.
std::string ParseSpecName(ConfigLexer& lexer) {
    // An identifier is consumed, but any other token is only looked at, so for "2h" the duration
    // is still there for the caller to parse.
    return lexer.CurrentToken().Type == TokenType::Identifier ? lexer.ParseIdentifier() : "Fixed";
}

} // namespace

VANT_ABSTRACT(VantActivableLifetimeSpec, "Vantor.Core.Activables");

// Type codes are counted per base class, so the fixed cooldown below has code 1 as well.
VANT_CLASS(VantActivableLifetimeSpec::Fixed, "Vantor.Core.Activables",
    Base(VantActivableLifetimeSpec), TypeCode(1),
    Member(1, Duration));

VANT_CLASS(VantActivableLifetimeSpec::ScheduleBased, "Vantor.Core.Activables",
    Base(VantActivableLifetimeSpec), TypeCode(2), AllowNoMembers);

VANT_CLASS(VantActivableLifetimeSpec::Forever, "Vantor.Core.Activables",
    Base(VantActivableLifetimeSpec), TypeCode(3), AllowNoMembers);

Owned<Lifetime> Lifetime::Parse(ConfigLexer& lexer, const IGameConfigDataResolver* resolver) {
    const std::string name = ParseSpecName(lexer);
    if (name == "Fixed") return MakeOwned<Fixed>(ConfigParser::Parse<VantDuration>(lexer, resolver));
    if (name == "ScheduleBased") return MakeOwned<ScheduleBased>();
    if (name == "Forever") return MakeOwned<Forever>();
    throw ParseError(Format("Invalid VantActivableLifetimeSpec: {0}", name));
}

Lifetime::Fixed::Fixed(VantDuration duration) : Duration(RequireNonNegative(duration)) {}

Nullable<VantTime> Lifetime::Fixed::GetExpiresAtTime(PlayerLocalTime start, const VantScheduleBase*) const {
    return start.Time + Duration;
}

// Equal to the expiry, which leaves `IsInReview` no time between the two.
Nullable<VantTime> Lifetime::Fixed::GetVisibilityEndsAtTime(PlayerLocalTime start, const VantScheduleBase*) const {
    return start.Time + Duration;
}

Nullable<VantTime> Lifetime::Fixed::GetEndingSoonStartsAtTime(PlayerLocalTime start, const VantScheduleBase*) const {
    return start.Time + Duration;
}

// Built on the first call and shared afterwards; C++ makes this initialization thread-safe.
// `Parse` makes a new object instead, since its caller receives ownership.
const Shared<const Lifetime>& Lifetime::ScheduleBased::Instance() {
    static const Shared<const Lifetime> instance = MakeShared<ScheduleBased>();
    return instance;
}

Nullable<VantTime> Lifetime::ScheduleBased::GetExpiresAtTime(PlayerLocalTime start,
                                                             const VantScheduleBase* schedule) const {
    // Null is read as no end at all, so without an occasion the activation runs on until something
    // ends it.
    if (const auto occasion = OccasionAt(start, schedule)) return occasion->EnabledRange.End;
    return nullptr;
}

Nullable<VantTime> Lifetime::ScheduleBased::GetVisibilityEndsAtTime(PlayerLocalTime start,
                                                                    const VantScheduleBase* schedule) const {
    // The part of the visible range after the enabled one is the review: enabled until 16:00 and
    // visible until 18:00 gives two hours.
    if (const auto occasion = OccasionAt(start, schedule)) return occasion->VisibleRange.End;
    return nullptr;
}

Nullable<VantTime> Lifetime::ScheduleBased::GetEndingSoonStartsAtTime(PlayerLocalTime start,
                                                                      const VantScheduleBase* schedule) const {
    if (const auto occasion = OccasionAt(start, schedule)) return occasion->EndingSoonStartsAt;
    return nullptr;
}

const Shared<const Lifetime>& Lifetime::Forever::Instance() {
    static const Shared<const Lifetime> instance = MakeShared<Forever>();
    return instance;
}

Nullable<VantTime> Lifetime::Forever::GetExpiresAtTime(PlayerLocalTime, const VantScheduleBase*) const {
    return nullptr;
}

Nullable<VantTime> Lifetime::Forever::GetVisibilityEndsAtTime(PlayerLocalTime, const VantScheduleBase*) const {
    return nullptr;
}

Nullable<VantTime> Lifetime::Forever::GetEndingSoonStartsAtTime(PlayerLocalTime, const VantScheduleBase*) const {
    return nullptr;
}

VANT_ABSTRACT(VantActivableCooldownSpec, "Vantor.Core.Activables");

VANT_CLASS(VantActivableCooldownSpec::Fixed, "Vantor.Core.Activables",
    Base(VantActivableCooldownSpec), TypeCode(1),
    Member(1, Duration));

VANT_CLASS(VantActivableCooldownSpec::ScheduleBased, "Vantor.Core.Activables",
    Base(VantActivableCooldownSpec), TypeCode(2), AllowNoMembers);

Owned<Cooldown> Cooldown::Parse(ConfigLexer& lexer, const IGameConfigDataResolver* resolver) {
    const std::string name = ParseSpecName(lexer);
    if (name == "Fixed") return MakeOwned<Fixed>(ConfigParser::Parse<VantDuration>(lexer, resolver));
    if (name == "ScheduleBased") return MakeOwned<ScheduleBased>();
    throw ParseError(Format("Invalid VantActivableCooldownSpec: {0}", name));
}

const Shared<const Cooldown>& Cooldown::Fixed::Zero() {
    static const Shared<const Cooldown> zero = MakeShared<Fixed>();
    return zero;
}

Cooldown::Fixed::Fixed(VantDuration duration) : Duration(RequireNonNegative(duration)) {}

// Counts from the actual end, so a 3h cooldown after an early end at 11:00 lasts until 14:00.
VantTime Cooldown::Fixed::GetCooldownEndTime(PlayerLocalTime, VantTime end, const VantScheduleBase*) const {
    return end + Duration;
}

const Shared<const Cooldown>& Cooldown::ScheduleBased::Instance() {
    static const Shared<const Cooldown> instance = MakeShared<ScheduleBased>();
    return instance;
}

VantTime Cooldown::ScheduleBased::GetCooldownEndTime(PlayerLocalTime start, VantTime end,
                                                     const VantScheduleBase* schedule) const {
    const auto occasion = OccasionAt(start, schedule);
    // For an occasion enabled until 16:00, an activation that ended at 15:00 rests until 16:00,
    // while one that ended at 17:00 has no cooldown, because the result must not precede `end`.
    // Without an occasion there is no cooldown either.
    return occasion ? VantTime::Max(end, occasion->EnabledRange.End) : end;
}

} // namespace Vantor
