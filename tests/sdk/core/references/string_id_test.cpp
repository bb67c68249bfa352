/*
 * Checks the interned text ids that VANT_STRING_ID declares, with RoomId as the sample: equality
 * across threads, ordering, the null id, and the texts that are refused.
 */
#include "sdk/core/references/string_id.h"

#include <gmock/gmock.h>

#include <thread>

#include "sdk/core/exceptions.h"

namespace Vantor {
namespace {

using testing::ThrowsMessage;

VANT_STRING_ID(RoomId);

TEST(StringId, EqualTextsShareOneCopyOnEveryThread) {
    std::vector<RoomId> ids[2];
    // Both threads intern the same 500 texts at once but write to separate vectors, so only the
    // shared intern table is contended. The join must come before the comparison.
    const auto intern = [](std::vector<RoomId>& out) {
        for (int number = 0; number < 500; ++number) out.push_back(RoomId::FromString(std::to_string(number)));
    };
    std::thread other(intern, std::ref(ids[0]));
    intern(ids[1]);
    other.join();

    EXPECT_TRUE(ids[0] == ids[1]);
    EXPECT_TRUE(RoomId::FromString("abc") != RoomId::FromString("ABC"));
}

TEST(StringId, OrdersLinguisticallyWithNullFirst) {
    // Byte order would put 'B' (66) before 'a' (97); linguistic order does not.
    EXPECT_TRUE(RoomId::FromString("a") < RoomId::FromString("B"));
    EXPECT_TRUE(RoomId() < RoomId::FromString("a"));
}

TEST(StringId, NullHasNoValue) {
    // A null text makes a null id, whereas an empty text is refused in the test below.
    const RoomId id = RoomId::FromString(Nullable<std::string>());
    EXPECT_TRUE(id == nullptr);
    EXPECT_EQ(id.ToString(), "");
    EXPECT_THROW(id.Value(), NullReferenceException);
}

TEST(StringId, RefusesEmptyLongAndNonAsciiTexts) {
    // The limit is inclusive: 1024 characters pass and 1025 throw.
    EXPECT_EQ(RoomId::FromString(std::string(1024, 'x')).Value().size(), 1024U);
    EXPECT_THAT([] { RoomId::FromString(std::string(1025, 'x')); },
                ThrowsMessage<ArgumentException>("Value for RoomId is too long (length=1025, max=1024)"));
    EXPECT_THAT([] { RoomId::FromString("é"); },
                ThrowsMessage<ArgumentException>("Invalid characters for RoomId, only ASCII allowed: 'é'"));
    EXPECT_THROW(RoomId::FromString(""), ArgumentException);
}

} // namespace
} // namespace Vantor
