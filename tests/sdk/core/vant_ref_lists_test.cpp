/*
 * Converts lists between plain item pointers, untyped references and typed VantRef lists, checking
 * that keys and item addresses survive the round trip.
 */
#include "sdk/core/references/vant_ref_lists.h"

#include <gmock/gmock.h>

#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

struct Tool : IGameConfigData<int32_t> {
    int32_t ConfigKey = 7;
};
VANT_CLASS(Tool, "Tests",
    Member(1, ConfigKey));

TEST(VantRefLists, WrapAndUnwrapTheSameItems) {
    const Tool tool;
    std::vector<VantRef<Tool>> references = VantRefCast<Tool>(VantRefWrap(std::vector{&tool}));
    EXPECT_EQ(references.at(0).Key(), 7);
    EXPECT_EQ(VantRefUnwrap(references).at(0).Get(), &tool);

    // This reference has a key but no item, and one such entry makes the whole unwrap throw.
    references.push_back(VantRef<Tool>::FromKey(8));
    EXPECT_THROW(VantRefUnwrap(references), Exception);
}

} // namespace
} // namespace Vantor
