// The JSON forms that types above the core bring along in their tables.
#include <gtest/gtest.h>

#include "sdk/core/json/json_serialization.h"
#include "sdk/features/schedules/vant_calendar.h"
#include "sdk/model/player/session_facts.h"

namespace Vantor {
namespace {

using namespace JsonSerialization;

TEST(JsonForms, CalendarValuesAndSessionTokensAreStrings) {
    const auto start = Deserialize<VantCalendarDateTime>(R"("2021-03-04T07:06:07+02:00")");
    EXPECT_EQ(SerializeToString(start), R"("2021-03-04T05:06:07")");
    EXPECT_EQ(SerializeToString(VantCalendarPeriod{0, 0, 1, 2, 0, 0}), R"("P0Y0M1DT2H0M0S")");
    EXPECT_EQ(SerializeToString(SessionToken{0xAB}), R"("00000000000000AB")");
    EXPECT_THROW(Deserialize<VantCalendarPeriod>(R"("P0Y0M1DT2H0M0S")"), NotImplementedException);
}

} // namespace
} // namespace Vantor
