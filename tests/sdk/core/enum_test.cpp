/*
 * Checks that the enum macros record the same values as the compiler, and how names and numbers
 * are printed and parsed.
 */
#include "sdk/core/enum.h"

#include <gmock/gmock.h>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Vantor {
namespace {

// The entries mix several ways to write a value; Rake becomes 0, and Shears 0x10 + 2 + 1 = 19.
VANT_ENUM(Tool,
    Lost = -1,
    Rake, // counts on from the entry before
    Spade = 1'000,
    Shovel = Spade,
    Hoe = 0x10 + 2,
    Shears,);

VANT_FLAGS(Sides, None = 0, Left = 1 << 0, Right = 1 << 1, Both = Left | Right, Top = 0b100, Far = 1 << 31);

struct Door {
    VANT_NESTED_ENUM(State, Open, Shut);
};

TEST(Enum, TheTableAgreesWithTheCompiler) {
    using enum Tool;
    EXPECT_EQ(EnumValues<Tool>(), (std::vector{Lost, Rake, Spade, Shovel, Hoe, Shears}));
    EXPECT_EQ(ParseEnum<Sides>("Both, Top, Far"), Sides::Both | Sides::Top | Sides::Far);
}

TEST(Enum, PrintsNamesAndElseNumbers) {
    // Spade and Shovel share 1000, and the name declared first is printed; 5 has no name.
    EXPECT_EQ(Format("{0} {1} {2}", Tool::Shovel, static_cast<Tool>(5), Door::State::Shut), "Spade 5 Shut");
    EXPECT_EQ(ToString(Sides::Both | Sides::Top), "Both, Top");
    EXPECT_EQ(ToString(Sides::Left | Sides::Far), "Left, Far");
    // Bit 8 has no name, so the whole value prints as 1 + 8 = 9.
    EXPECT_EQ(ToString(Sides::Left | static_cast<Sides>(8)), "9");
}

TEST(Enum, ParsesNamesAndNumbers) {
    EXPECT_EQ(ParseEnum<Tool>(" hoe ", true), Tool::Hoe);
    EXPECT_EQ(ParseEnum<Tool>("-1"), Tool::Lost);
    EXPECT_FALSE(IsDefined(ParseEnum<Tool>("5")));
    EXPECT_FALSE(TryParseEnum<Tool>("hoe"));
    // This is 2^32; cut to 32 bits it would pass for 0, which is Rake.
    EXPECT_FALSE(TryParseEnum<Tool>("4294967296"));
    EXPECT_THROW(ParseEnum<Tool>(""), ArgumentException);
}

} // namespace
} // namespace Vantor
