/*
 * Checks player segments from a single property bound up to a whole sheet of segments. The first
 * tests give properties known values, parse bounds from text and compare the two; fixed bytes and
 * fixed subset numbers pin down the serialized form and the dealing of players. The sheet tests
 * follow the path of a config: CSV text is read into rows, each row becomes a segment in a
 * SegmentConfig, and the finished config is matched against a test player. The property parser
 * they register is static state, set up before each of these tests and reset after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/config/cells/config_parser.h"
#include "sdk/config/game_config_table.h"
#include "sdk/config/sheets/csv_tables.h"
#include "sdk/model/segments/player_segment_basic_condition.h"
#include "sdk/model/segments/player_segment_info.h"
#include "sdk/model/segments/player_segment_source_item.h"
#include "sdk/model/segments/playerbase_subset.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/model/config_fixtures.h"
#include "tests/support/model/test_player_model.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;
using Text = Nullable<std::string>;

// Gives the same value for whatever player is asked about, so a case hangs on its bounds alone.
template <class T>
struct Fixed final : TypedPlayerPropertyId<T> {
    explicit Fixed(T value) : Value(std::move(value)) {}
    T GetTypedValueForPlayer(const IPlayerModelBase&) const override { return Value; }
    std::string DisplayName() const override { return "Fixed"; }
    T Value;
};

// Receives the minimum as a constant and decides the match itself: with "Test" the name must start
// with it, where a plain text bound would be compared with the property's value.
struct NameStartsWith final : TypedPlayerPropertyIdCustom<bool, Text> {
    bool GetTypedValueForPlayer(const IPlayerModelBase& player, const PlayerPropertyConstant& prefix) const override {
        return player.GetPlayerName()->starts_with(*GetConstant(prefix));
    }
    std::string DisplayName() const override { return "Name starts with"; }
};

struct Level final : TypedPlayerPropertyId<int32_t> {
    int32_t GetTypedValueForPlayer(const IPlayerModelBase& player) const override { return player.GetPlayerLevel(); }
    std::string DisplayName() const override { return "Level"; }
};
VANT_DECLARE(Level);
VANT_CLASS(Level, "Tests", Base(TypedPlayerPropertyId<int32_t>), TypeCode(9000), AllowNoMembers);

VANT_USE_TYPES([](TypeList& types) {
    RegisterTestModelTypes(types);
    types.Add<Level>();
});

template <class T>
Shared<const PlayerPropertyId> Is(T value) {
    return MakeShared<Fixed<T>>(std::move(value));
}

struct RequirementCase {
    Shared<const PlayerPropertyId> Property;
    std::string Min;
    std::string Max;
};

TEST(PlayerPropertyRequirement, ComparesEveryKindWithInclusiveBounds) {
    const auto player = TestPlayerModel::Create();
    // Noon UTC on 2021-03-07. A bound without a time means midnight, so noon lies above the
    // maximum "2021-3-7", while a row with noon as both minimum and maximum still matches.
    const VantTime noon = VantTime::FromMillisecondsSinceEpoch(1'615'118'400'000);
    const std::pair<RequirementCase, bool> cases[] = {
        {{Is(5), "5", ""}, true},
        {{Is(4), " +5 ", ""}, false},
        {{Is(5), "", "5"}, true},
        {{Is(uint32_t{4'000'000'000}), "", "5"}, false},
        {{Is(F32::Parse("1.5")), "1.5", "1.5"}, true},
        {{Is(F64::Parse("1.25")), "1.5", ""}, false},
        {{Is(noon), "2021-03-07 12:00", "2021-3-7 12:0:0"}, true},
        {{Is(noon), "", "2021-3-7"}, false},
        {{Is(VantDuration::FromHours(25)), "1d", "1d 1h"}, true},
        {{Is(false), "false", ""}, true},
        {{Is(false), "true", ""}, false},
        {{Is(LanguageId::FromString("fi")), "fi", ""}, true},
        {{Is(LanguageId()), "fi", ""}, false},
        {{Is(Text("fi")), "FI", ""}, false},
        {{MakeShared<NameStartsWith>(), "Test", ""}, true},
        {{MakeShared<NameStartsWith>(), "Rest", ""}, false},
    };
    for (const auto& [row, matches] : cases) {
        // An empty string leaves that bound out. The unsigned 4'000'000'000 must stay above a
        // maximum of 5; squeezed into 32 signed bits it would turn negative and match.
        const auto requirement = PlayerPropertyRequirement::ParseFromStrings(row.Property, row.Min, row.Max);
        EXPECT_EQ(requirement.MatchesPlayer(*player), matches) << requirement.ToString();
    }
}

TEST(PlayerPropertyRequirement, RefusesSenselessBounds) {
    const std::pair<RequirementCase, std::string> cases[] = {
        {{Is(1), "", ""}, "Fixed: Minimum and maximum shouldn't both be omitted"},
        {{Is(1), "6", "5"}, "Fixed: min (6) cannot be greater than max (5)"},
        {{Is(true), "", "true"}, "For property Fixed with non-comparable kind Boolean, max shouldn't be specified"},
        {{Is(1), "1.5", ""}, "Failed to parse integer '1.5'"},
        {{Is(VantTime::Epoch), "2021-3-7T12:00", ""},
         "Failed to parse datetime '2021-3-7T12:00'. Must be of one of these formats, without extra spaces: "
         "'yyyy-M-d H:m:s', 'yyyy-M-d H:m', 'yyyy-M-d'"},
    };
    for (const auto& [row, message] : cases) {
        EXPECT_THAT([&] { PlayerPropertyRequirement::ParseFromStrings(row.Property, row.Min, row.Max); },
                    ThrowsMessage<Exception>(StrEq(message)));
    }

    // Built from constants directly, so no parser sees the bound and the wrong type comes to light
    // only on matching.
    const PlayerPropertyRequirement mistyped(Is(1), MakeShared<StringConstant>("many"), nullptr);
    EXPECT_THAT([&] { mistyped.MatchesPlayer(*TestPlayerModel::Create()); },
                ThrowsMessage<ArgumentException>(StrEq("Cannot convert many (type String) to Int64")));
}

TEST(PlayerPropertyRequirement, HasStableBytes) {
    const PlayerPropertyRequirement requirement(MakeShared<PlayerPropertyPlayerbaseSubsetNumber>(10, 3u),
                                                MakeShared<LongConstant>(2), nullptr);
    // Read in order: 15, 2 opens the requirement; 14, 2 is member 1, with type code 100 zigzagged
    // to 0xC8, 1. Inside, the signed 10 becomes 20 but the unsigned 3 stays 3, and 17 closes it.
    // Member 2 has type code 1 and the value 2, written as 4. The missing maximum is 14, 6, 0.
    EXPECT_THAT(
        VantSerialization::SerializeTagged(requirement, VantSerializationFlags::IncludeAll),
        testing::ElementsAreArray({15, 2, 14, 2, 0xC8, 1, 2, 2, 20, 2, 4, 3, 17, 14, 4, 2, 2, 2, 4, 17, 14, 6, 0, 17}));
}

TEST(PlayerbaseSubset, DealsPlayersAsTheServerDoes) {
    const auto subsetOf = [](uint64_t id, int32_t numSubsets, uint32_t modifier) {
        return PlayerPropertyPlayerbaseSubsetNumber(numSubsets, modifier)
            .GetSubsetNumberForPlayerId(EntityId::Create(EntityKindCore::Player, id));
    };
    // Subsets count from 1, so a single subset gives 1. Changing how the number is derived would
    // move players to other subsets.
    EXPECT_EQ(subsetOf(0, 10, 0), 1);
    EXPECT_EQ(subsetOf(12345, 1, 0), 1);
    EXPECT_EQ(subsetOf(12345, 1000, 0), 684);
    EXPECT_EQ(subsetOf(0x123456789ABCDE, 1000, 7), 928);

    // The count is overwritten after construction, so the lookup itself has to refuse zero.
    PlayerPropertyPlayerbaseSubsetNumber damaged;
    damaged.NumSubsets = 0;
    EXPECT_THROW(damaged.GetSubsetNumberForPlayerId(EntityId::None), ArgumentOutOfRangeException);
}

class SegmentConfig final : public ISharedGameConfig {
public:
    VANT_DECLARE_GAME_CONFIG(SegmentConfig);

    // Points at a member of this very object, so the config must stay where it is while the
    // pointer is in use.
    void UseSegments() { _segments = &PlayerSegments; }

    GameConfigLibrary<PlayerSegmentId, DefaultPlayerSegmentInfo> PlayerSegments;
};
VANT_GAME_CONFIG(SegmentConfig, Entry(Languages), Entry(PlayerSegments));

struct SegmentRow : PlayerSegmentBasicInfoSourceItemBase<DefaultPlayerSegmentInfo> {};
VANT_DECLARE(SegmentRow);
VANT_RECORD(SegmentRow, "Tests", Base(PlayerSegmentColumns));

class SegmentSheetTest : public testing::Test {
protected:
    SegmentSheetTest() {
        // Core properties get the first try. Where they yield null, the lexer must still stand
        // before the name, as it is read again here as "Level".
        ConfigParser::RegisterCustomParseFunc<PlayerPropertyId>([](ConfigLexer& lexer) -> Owned<PlayerPropertyId> {
            if (Owned<PlayerPropertyId> property = TryParseCorePlayerPropertyId(lexer)) return property;
            EXPECT_EQ(lexer.ParseIdentifier(), "Level");
            return MakeOwned<Level>();
        });
    }
    ~SegmentSheetTest() override { ConfigParser::RegisterBasicTypeParsers(); }

    static Shared<SegmentConfig> Build(const std::string& rows) {
        const auto config = MakeShared<SegmentConfig>();
        config->UseSegments();
        config->Languages.Add(LanguageInfo(LanguageId::FromString("en"), "English"));

        const std::string csv = "SegmentId,PropId,PropMin,PropMax,RequireAnySegment,RequireAllSegments\n" + rows;
        for (const SegmentRow& row : CsvReader::ReadStructArray<SegmentRow>(CsvStream("Segments", csv))) {
            config->PlayerSegments.Add(row.ToConfigData());
        }
        FinishConfig(*config);
        return config;
    }
};

TEST_F(SegmentSheetTest, SegmentsNest) {
    // The doubled quotes leave quoted strings in the cell, one bound for each property.
    // PlayerbaseSubset/1/3 has one subset, so its minimum of 1 holds for everyone and High depends
    // on level 10 alone. Extreme needs Low or High; Impossible needs both, but no level is at most
    // 4 and at least 10.
    const auto config = Build(R"(Low,Level,,"""4""",,
High,"Level, PlayerbaseSubset/1/3","""10"", ""1""",,,
Extreme,,,,"Low, High",
Impossible,,,,,"Low, High"
Everyone,,,,,)");
    const auto player = TestPlayerModel::Create(config);
    const auto segmentsAt = [&](int32_t level) {
        player->PlayerLevel = level;
        std::vector<std::string> ids;
        for (const auto& [id, segment] : config->PlayerSegments) {
            if (segment.MatchesPlayer(*player)) ids.push_back(id.Value());
        }
        return ids;
    };
    EXPECT_THAT(segmentsAt(4), ElementsAre("Low", "Extreme", "Everyone"));
    EXPECT_THAT(segmentsAt(5), ElementsAre("Everyone"));
    EXPECT_THAT(segmentsAt(10), ElementsAre("High", "Extreme", "Everyone"));

    // An unknown segment counts as not matched and doesn't throw. An empty list sets no condition,
    // so it matches, although "any of none" might suggest otherwise.
    const std::vector unknown{PlayerSegmentId::FromString("Unknown")};
    EXPECT_FALSE(PlayerSegmentBasicCondition(nullptr, unknown, nullptr).MatchesPlayer(*player));
    EXPECT_TRUE(PlayerSegmentBasicCondition(nullptr, std::vector<PlayerSegmentId>(), nullptr).MatchesPlayer(*player));
}

TEST_F(SegmentSheetTest, FaultyRowsAreRefused) {
    // A row may name only segments above it, which also rules out circles. The fifth column asks
    // for any of the segments, the sixth for all of them.
    const std::pair<std::string, std::string> cases[] = {
        {"A,,,,B,", "Player segment A refers to nonexistent segment B"},
        {"A,,,,,A", "Player segment A refers to itself."},
        {"A,,,,B,\nB,,,,,", "Player segment A refers to other segment B that comes later in the sheet."},
        {R"(A,Level,"x, y",,,)", "A: PropMin has more entries than PropId: 2 vs 1"},
        {"A,PlayerbaseSubset/10/-1,,,,", "In PlayerbaseSubset/10/-1 : modifier cannot be negative"},
        {"A,PlayerbaseSubset/0,,,,", "Must have at least 1 playerbase subset"},
    };
    for (const auto& [rows, message] : cases) {
        EXPECT_THAT([&] { Build(rows); }, ThrowsMessage<Exception>(HasSubstr(message)));
    }
}

TEST(PlayerSegmentBasicCondition, DescribesItself) {
    const std::vector segments{PlayerSegmentId::FromString("A"), PlayerSegmentId::FromString("B")};
    const std::vector requirements{PlayerPropertyRequirement::ParseFromStrings(MakeShared<Level>(), "2", "5")};
    // The text puts segments before properties, though the constructor takes the properties first.
    EXPECT_EQ(PlayerSegmentBasicCondition(requirements, segments, segments).Describe(),
              "(A OR B) AND (A AND B) AND (2 <= Level <= 5)");
    EXPECT_EQ(PlayerSegmentBasicCondition().Describe(), "all players");
}

} // namespace
} // namespace Vantor
