/*
 * Leaves the choice of types, values and assertions to ExpectAllTypesRoundTrip.
 */
#include "tests/support/sdk/round_trip.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(RoundTrip, HoldsForEveryRegisteredType) {
    ExpectAllTypesRoundTrip();
}

} // namespace
} // namespace Vantor
