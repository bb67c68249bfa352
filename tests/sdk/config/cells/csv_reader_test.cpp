/*
 * Checks the conversion of one CSV cell into a typed value, from numbers and ids to lists,
 * durations and config references. A cell must hold exactly one value of the requested type, so
 * leftover text is an error. Failing cells mostly go through ExpectFailure, which pins the whole
 * message. The last test registers a custom parse function in state shared through ConfigParser
 * and resets that state before it ends.
 */
#include "sdk/config/cells/csv_reader.h"

#include <gmock/gmock.h>

#include "sdk/config/cells/config_parser.h"
#include "sdk/core/math/fixed_vectors.h"
#include "sdk/core/math/int_vectors.h"
#include "sdk/serialization/table.h"
#include "tests/sdk/config/zoo_config.h"
#include "tests/support/model/config_fixtures.h"

namespace Vantor::Zoo {
namespace {

using CsvReader::ParseCell;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// ThrowsMessage also accepts exceptions derived from Exception, so this pins the text but not the
// concrete type. T has to be given explicitly, since it appears in no parameter.
template <class T>
void ExpectFailure(std::string_view cell, const char* message) {
    EXPECT_THAT([&] { ParseCell<T>(cell); }, ThrowsMessage<Exception>(StrEq(message))) << cell;
}

TEST(ParseCell, ReadsTheBasicTypes) {
    EXPECT_EQ(ParseCell<int32_t>("  42 "), 42);
    EXPECT_EQ(ParseCell<Nullable<bool>>("TRUE"), true);
    // A plain string cell is taken verbatim: spaces, quotes and the comma all stay, whereas the
    // integer above ignores the spaces around it.
    EXPECT_EQ(ParseCell<std::string>("  \"hello\", world "), "  \"hello\", world ");
    EXPECT_EQ(ParseCell<Nullable<std::string>>("?"), "?");
    EXPECT_EQ(ParseCell<F32>("-1.5"), F32::Ratio(-3, 2));
    EXPECT_EQ(ParseCell<F64Vec3>("(1, 0.5, -2)"), F64Vec3(F64::One, F64::Half, F64::FromInt(-2)));
    EXPECT_EQ(ParseCell<IntVector2>("(3,4)"), (IntVector2{3, 4}));
    // The cell counts seconds and the result milliseconds: 4102444800 * 1000. The number of
    // seconds is already too large for an int32_t.
    EXPECT_EQ(ParseCell<VantTime>("4102444800").MillisecondsSinceEpoch, 4'102'444'800'000);
    EXPECT_EQ(ParseCell<Diet>("Hay"), Diet::Hay);
    EXPECT_EQ(ParseCell<PetId>("Big.Cat"), Pet("Big.Cat"));
    // An empty cell is a null id, not an error.
    EXPECT_EQ(ParseCell<PetId>(""), nullptr);
}

TEST(ParseCell, RefusesWhatIsNotExactlyOneValue) {
    ExpectFailure<int32_t>(
        "42 x", "CSV cell was not fully consumed when parsing type Int32 from '42 x'; remaining input is 'x'");
    ExpectFailure<F64>("x", "Invalid lexer token type Identifier, expecting integer or float literal");
    ExpectFailure<F32>("40000", "The value 40000 is out of the range of F32");
    ExpectFailure<F32>("40000.5", "The value 40000.5 is out of the range of F32");
    // The lexer accepts this text as a single float token; it is the F32 conversion that refuses
    // the exponent.
    ExpectFailure<F32>("1.000000001e3", "The F32 value 1.000000001e3 must be written without an exponent");
    ExpectFailure<uint16_t>("1", "Invalid type for cell in csv: UInt16");
    // Enum names are matched with their case: Hay is read above, hay is refused.
    EXPECT_THROW(ParseCell<Diet>("hay"), ArgumentException);
    // The lexer splits 1e3 into the integer 1 and the identifier e3, so the cell does not hold one
    // single value.
    EXPECT_THROW(ParseCell<double>("1e3"), ParseError);
}

TEST(ParseCell, ReadsLists) {
    // One trailing comma is allowed and adds no item, but an empty place between two commas is
    // refused further down.
    EXPECT_THAT(ParseCell<std::vector<int32_t>>("1,2, 3,"), ElementsAre(1, 2, 3));
    // An empty cell gives an empty list even for a nullable list; it does not become null.
    EXPECT_THAT(*ParseCell<Nullable<std::vector<int32_t>>>(""), ElementsAre());
    // Inside a list, strings are tokens: the space after the comma is dropped, the quotes are
    // removed, and a quoted comma does not split the item.
    EXPECT_THAT(ParseCell<std::vector<std::string>>("a, \"b, c\""), ElementsAre("a", "b, c"));
    ExpectFailure<std::vector<int32_t>>("1,,2", "Expecting token IntegerLiteral, got token Comma");
    ExpectFailure<std::vector<int32_t>>("1 2", "Expecting token Comma, got token IntegerLiteral");
}

TEST(ParseCell, ReadsDurations) {
    // A number without a unit counts as seconds. Units may come in any order and are summed, so 1d
    // 2h is 86400 + 7200 = 93600 seconds. A sign covers only its own value: -1m 1.5s is -60 + 1.5
    // = -58.5 seconds.
    const std::pair<const char*, int64_t> cases[] = {
        {"90", 90'000},        {"0.1", 100},          {"2592000", 2'592'000'000}, {"2592000s", 2'592'000'000},
        {"1d 2h", 93'600'000}, {"30m 1h", 5'400'000}, {"-1m 1.5s", -58'500},      {"400d", 34'560'000'000},
    };
    for (const auto& [cell, milliseconds] : cases)
        EXPECT_EQ(ParseCell<VantDuration>(cell).Milliseconds, milliseconds) << cell;

    ExpectFailure<VantDuration>("2h 3h", "Value for hours specified multiple times (previously 2, now 3)");
    ExpectFailure<VantDuration>("2w", "Invalid duration unit 'w' (at value 2)");
    ExpectFailure<VantDuration>("1.5h",
                                "Invalid duration unit 'h' for a non-integer value 1.5. Non-integer values are only "
                                "supported for the 's' unit.");
    ExpectFailure<VantDuration>("h", "Must have at least one value and unit");
}

TEST(ParseCell, ReferencesAreResolvedOnlyWithAResolver) {
    ZooConfig config;
    BuildConfigFromCsv(config, {{"Pets", "Id\ncat"}});

    // Without a resolver the reference keeps just its key; with the config passed in, as on the
    // next line, it points at the library's own item.
    EXPECT_FALSE(ParseCell<VantRef<PetInfo>>("cat").IsResolved());
    EXPECT_EQ(ParseCell<VantRef<PetInfo>>("cat", &config).MaybeRef(), &config.Pets[Pet("cat")]);
    EXPECT_EQ(ParseCell<VantRef<KeeperInfo>>("7").Key(), 7);
    ExpectFailure<Ptr<const PetInfo>>(
        "cat",
        "Encountered a PetInfo config data reference (to 'cat'). Please change the reference type to a "
        "VantRef<PetInfo>. Plain IGameConfigData references are no longer supported within config itself.");
}

struct Act {
    virtual ~Act() = default;
};
struct Trick : Act {};
struct Jump : Trick {
    int32_t Height = 0;
};
// The attribute lets Act use a parse function registered for a derived type. That is why a list of
// Act pointers can be read below although only Trick gets a function.
VANT_ABSTRACT(Act, "Zoo", Attribute(UseCustomParserFromDerived{}));
VANT_ABSTRACT(Trick, "Zoo", Base(Act));

TEST(ConfigParser, ACustomSyntaxServesPointersToTheTypeAndItsMarkedBases) {
    // The function is registered for Trick but creates a Jump, so callers receive a base pointer
    // and cast it back to reach Height.
    const auto parseJump = [](ConfigLexer& lexer) {
        auto jump = MakeOwned<Jump>();
        jump->Height = CsvReader::ParseValue<int32_t>(lexer);
        return jump;
    };
    ConfigParser::RegisterCustomParseFunc<Trick>(parseJump);

    EXPECT_EQ(ParseCell<Trick>("3").As<Jump>()->Height, 3);
    EXPECT_EQ(ParseCell<std::vector<Shared<const Act>>>("4, 5").at(1).As<Jump>()->Height, 5);
    EXPECT_THAT([&] { ConfigParser::RegisterCustomParseFunc<Trick>(parseJump); },
                ThrowsMessage<Exception>(StrEq("Trying to register multiple parse functions for type Trick")));

    // Initialize drops the registration. If it stayed, running this test again in the same process
    // would fail at the first RegisterCustomParseFunc call, because a second function for one type
    // is refused.
    ConfigParser::Initialize();
    ConfigLexer lexer("3");
    EXPECT_THAT([&] { ConfigParser::Parse<Trick>(lexer); },
                ThrowsMessage<ParseError>(StrEq("Trick parse func missing in ConfigParser")));
}

} // namespace
} // namespace Vantor::Zoo
