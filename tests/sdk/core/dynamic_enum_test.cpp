/*
 * Declares two small dynamic enums, one sound and one with a repeated id, and checks lookup, order
 * and rejection.
 */
#include "sdk/core/dynamic_enum.h"

#include <gmock/gmock.h>

#include "sdk/core/exceptions.h"

namespace Vantor {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct Mood : DynamicEnum<Mood> {
    using DynamicEnum::DynamicEnum;
    static constexpr const char* TypeName = "Mood";
    // Mood is incomplete inside its own body, so the values are declared here and defined after
    // it.
    static const Mood Calm, Cross;
    static std::vector<Mood> DeclaredValues() { return {Calm, Cross}; }
};
constexpr Mood Mood::Calm{5, "Calm"};
constexpr Mood Mood::Cross{2, "Cross"};

struct Clash : DynamicEnum<Clash> {
    using DynamicEnum::DynamicEnum;
    static std::vector<Clash> DeclaredValues() { return {{1, "A"}, {2, "B"}, {1, "C"}}; }
};

TEST(DynamicEnum, FindsValuesByIdAndName) {
    EXPECT_EQ(Mood::FromId(2).ToString(), "Cross");
    EXPECT_EQ(Mood::FromName("Calm"), Mood::Calm);
    // Order follows the id, 2 before 5, not the declaration.
    EXPECT_LT(Mood::Cross, Mood::Calm);
    EXPECT_FALSE(Mood::TryFromName("calm"));
    EXPECT_THAT([] { Mood::FromId(3); }, ThrowsMessage<ArgumentException>(StrEq("Unknown id for Mood> '3'")));
    EXPECT_THAT([] { Mood::FromName("X"); }, ThrowsMessage<ArgumentException>(StrEq("Unknown name for Mood> 'X'")));
}

TEST(DynamicEnum, RejectsBadDeclarations) {
    EXPECT_THROW(Mood(1, ""), ArgumentNullException);
    // The repeated id 1 comes to light when the values are asked for, not when they are declared.
    EXPECT_THROW(Clash::AllValues(), InvalidOperationException);
}

} // namespace
} // namespace Vantor
