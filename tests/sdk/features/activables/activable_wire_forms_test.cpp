// The bytes of the stored activable and schedule records, worked out by hand. Saved players and the configs rely on
// their tags, which are not in the order of the members.
#include <gtest/gtest.h>

#include "sdk/features/activables/activable_state.h"
#include "sdk/features/schedules/vant_schedule.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/sdk/serialization/hex_bytes.h"

namespace Vantor {
namespace {

using Samples::BytesOf;
using Samples::FromHex;
using Samples::ReadHex;

// A `VantTime` or `VantDuration` of zero: its one member, then the end marker.
#define ZERO_TIME "02 02 00 11"

TEST(ActivableWireForms, AnActivationWithoutAnEndWritesItsEndAsAbsent) {
    const ActivableActivation activation{.EndedExplicitly = true, .NumConsumed = 3, .IsFinalized = true};
    const char* const hex =
        "10"
        " 10 02 " ZERO_TIME // 1 UtcOffset
        " 10 04 " ZERO_TIME // 2 StartedAt
        " 0F 06 00"         // 3 EndAt
        " 02 0A 06"         // 5 NumConsumed
        " 0F 0C 00"         // 6 CooldownEndAt
        " 02 0E 01"         // 7 IsFinalized
        " 02 10 01"         // 8 EndedExplicitly
        " 11";
    EXPECT_EQ(BytesOf(activation), FromHex(hex));

    const auto read = ReadHex<ActivableActivation>("10 02 0A 06 11");
    EXPECT_EQ(read.EndAt, nullptr);
    EXPECT_EQ(read.CooldownEndAt, nullptr);
    EXPECT_EQ(read.NumConsumed, 3);
}

TEST(ActivableWireForms, AScheduleWritesItsEndingSoonLastAndIsReadUnchecked) {
    VantRecurringCalendarSchedule schedule;
    schedule.TimeMode = VantScheduleTimeMode::Local;
    schedule.EndingSoon.Hours = 1;
    schedule.NumRepeats = -2;
    const char* const period0 = "02 02 00 02 04 00 02 06 00 02 08 00 02 0A 00 02 0C 00 11";
    const std::string hex = std::string("0E 02") +                                              // code 1
                            " 10 02 " + period0 +                                               // 1 Start
                            " 10 04 " + period0 +                                               // 2 Duration
                            " 10 06 " + period0 +                                               // 3 Preview
                            " 10 08 " + period0 +                                               // 4 Review
                            " 0F 0A 00" +                                                       // 5 Recurrence
                            " 15 0C 02 03" +                                                    // 6 NumRepeats
                            " 10 0E 02 02 00 02 04 00 02 06 00 02 08 02 02 0A 00 02 0C 00 11" + // 7 EndingSoon
                            " 02 C8 01 02" +                                                    // 100 TimeMode
                            " 11";
    const Shared<const VantScheduleBase> held = MakeShared<VantRecurringCalendarSchedule>(schedule);
    EXPECT_EQ(BytesOf(held), FromHex(hex));

    const auto read = ReadHex<Shared<const VantScheduleBase>>(hex);
    const auto& recurring = dynamic_cast<const VantRecurringCalendarSchedule&>(*read);
    EXPECT_EQ(recurring.NumRepeats, -2) << "a schedule from the wire is taken as it is";
    EXPECT_EQ(recurring.EndingSoon.Hours, 1);
    EXPECT_EQ(recurring.TimeMode, VantScheduleTimeMode::Local);
}

} // namespace
} // namespace Vantor
