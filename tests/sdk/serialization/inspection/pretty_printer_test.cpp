/*
 * Compares the exact text that the pretty printer gives for small sample types, as a whole value
 * in compact or verbose form, or as the difference between two values. The tables below decide
 * which members are printed and how, and the samples' default values supply the expected text.
 * Differences are empty when nothing visible differs, which the tests use to show what a mark
 * suppresses.
 */
#include "sdk/serialization/inspection/pretty_printer.h"

#include <gmock/gmock.h>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/references/vant_ref.h"
#include "sdk/core/text/format.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/serialization/table.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using namespace PrettyPrinter;
using testing::HasSubstr;

// A config item prints in full on its own, but as its key, 12, where another value points to it.
struct Species : IGameConfigData<int32_t> {
    int32_t ConfigKey = 12;
    std::string Title = "Rose";
};
VANT_DECLARE(Species);

struct Plant {
    virtual ~Plant() = default;
    Owned<Plant> Offshoot;
};
VANT_DECLARE(Plant);

// Fern and Moss add no members, so two plants can differ by type alone.
struct Fern : Plant {};
VANT_DECLARE(Fern);
struct Moss : Plant {};
VANT_DECLARE(Moss);

struct Garden {
    std::vector<int32_t> Rows{1, 2};
    OrderedDictionary<std::string, bool> Gates{{"north", true}, {"south", false}};
    Owned<Plant> Centre = MakeOwned<Fern>();
};
VANT_DECLARE(Garden);

// Nearly every member shows a different mark or kind of reference, and Compact prints them in the
// order of the table.
struct Diary {
    std::string Entry = "012345678901234567890123456789";
    std::vector<int32_t> Pages{1, 2, 3};
    std::vector<uint8_t> Photo{1, 2};
    std::string Password = "secret";
    std::string Token = "sesame";
    VantDuration Age = VantDuration::FromSeconds(2);
    Ptr<const Species> Favourite;
    // Made from a key alone, so there is no item behind it and the printer says so.
    VantRef<Species> Wanted = VantRef<Species>::FromKey(5);
};
VANT_DECLARE(Diary);

// Has a type to itself because a formatter is registered for it, which replaces the printing of
// its members.
struct Spade {
    int32_t Length = 3;
};
VANT_DECLARE(Spade);

VANT_CLASS(Species, "Test", Member(1, ConfigKey), Member(2, Title));
VANT_ABSTRACT(Plant, "Test", Member(1, Offshoot));
VANT_CLASS(Fern, "Test", Base(Plant), TypeCode(1));
VANT_CLASS(Moss, "Test", Base(Plant), TypeCode(2));
VANT_CLASS(Garden, "Test", Member(1, Rows), Member(2, Gates), Member(3, Centre));
VANT_RECORD(Spade, "Test", Field(Length));
VANT_RECORD(Diary, "Test",
    Field(Entry, Shorten),
    Field(Pages, SizeOnly),
    Field(Photo),
    Field(Password, Hide),
    Field(Token, Sensitive),
    Field(Age, HideInDiff),
    Field(Favourite),
    Field(Wanted));

VANT_USE_TYPES([](TypeList& types) { types.Add<Fern, Moss>(); });

TEST(PrettyPrinter, PrintsOnOneLineOrOnMany) {
    const Garden garden;
    EXPECT_EQ(Format("{0}", PrettyPrint::Compact(garden)),
              "Garden{ Rows=[ [0]=1, [1]=2], Gates={ north: True, south: False}, Centre=Fern{ Offshoot=null}}");
    EXPECT_EQ(Verbose(garden), R"(Garden {
  Rows = [
    [0] = 1
    [1] = 2
  ]
  Gates = {
    north: True
    south: False
  }
  Centre = Fern {
    Offshoot = null
  }
}
)");
}

TEST(PrettyPrinter, HeedsMarksAndNamesConfigItemsByKey) {
    const Species rose;
    const Diary diary{.Favourite = &rose};
    // Entry is cut after 24 of its 30 characters. Password is left out altogether, while Token
    // keeps its name and loses its value.
    EXPECT_EQ(
        Compact(diary),
        "Diary{ Entry=012345678901234567890123..., Pages=3 elems, Photo=2 bytes, Token=XXX, Age=2.000s, Favourite=12, "
        "Wanted=(non-resolved: 5)}");
    EXPECT_EQ(Compact(rose), "Species{ ConfigKey=12, Title=Rose}");
    // All three changes stay silent: Pages still has three elements and only its size counts,
    // Password is hidden, and Age is left out of differences.
    EXPECT_EQ(Difference(Diary(), Diary{.Pages = {4, 5, 6}, .Password = "other", .Age = {}}), "");
}

TEST(PrettyPrinter, UsesARegisteredFormatterEverywhere) {
    RegisterFormatter<Spade>([](const Spade& spade) { return Format("{0} ft", spade.Length); });
    EXPECT_EQ(Compact(std::vector<Spade>(1)), "[ [0]=3 ft]");
    EXPECT_EQ(Difference(Spade{3}, Spade{4}), "3 ft vs 4 ft !!");
}

TEST(PrettyPrinter, CopesWithExtremeValues) {
    // Built from the innermost plant outwards: each round moves the chain so far under a new
    // parent, giving 30 nested levels.
    Owned<Plant> chain;
    for (int level = 0; level < 30; ++level) {
        Owned<Plant> parent = MakeOwned<Moss>();
        parent->Offshoot = std::move(chain);
        chain = std::move(parent);
    }
    EXPECT_THAT(Compact(chain), HasSubstr("Offshoot=<recursed too deep>"));
    EXPECT_THAT(Compact(VantTime{INT64_MAX}), HasSubstr("9223372036854775807"));

    // Five strings of half the limit make two and a half times MaxLength, so the compact text has
    // to be cut; the margin of 100 leaves room for what is added around the cut.
    const std::vector<std::string> huge(5, std::string(MaxLength / 2, 'x'));
    std::vector<std::string> hugeAndLonger = huge;
    hugeAndLonger.emplace_back();
    EXPECT_LT(Compact(huge).size(), MaxLength + 100);
    // The five long strings are equal and print nothing, so the extra sixth entry must still be
    // reported.
    EXPECT_THAT(Difference(huge, hugeAndLonger), HasSubstr("[5] = (null vs <entry>)"));
}

TEST(PrettyPrinter, ReportsOnlyWhatDiffers) {
    EXPECT_EQ(Difference(Garden(), Garden()), "");
    const Garden changed{.Rows = {1, 3}, .Gates = {{"south", true}}, .Centre = MakeOwned<Moss>()};
    // Lists are compared by index and dictionaries by key. Rows differs only at [1]; Gates reports
    // its sizes, the missing key and the changed value; and values of different types are not
    // compared member by member.
    EXPECT_EQ(Difference(Garden(), changed),
              "Garden {\n"
              "  Rows = [\n"
              "    [1] = 2 vs 3 !!\n"
              "  ]\n"
              "  Gates = { ((size mismatch: 2 vs 1)) \n"
              "    north: (<entry> vs null)\n"
              "    south: False vs True !!\n"
              "  }\n"
              "  Centre = Mismatched types Fern vs Moss !!\n"
              "}\n");
    // Same keys and values in another sequence still count as a difference, because the dictionary
    // is ordered.
    EXPECT_THAT(Difference(Garden(), Garden{.Gates = {{"south", false}, {"north", true}}}), HasSubstr("order differs"));
    // std::vector<bool> hands out proxies instead of references to bool, so its elements need this
    // check of their own.
    EXPECT_EQ(Difference(std::vector{true, false}, std::vector{true, true}), "[\n  [1] = False vs True !!\n]\n");
}

} // namespace
} // namespace Vantor
