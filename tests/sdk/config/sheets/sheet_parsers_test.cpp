#include <gmock/gmock.h>

#include "sdk/config/sheets/csv_tables.h"
#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/config/sheets/spreadsheet_structure_parser.h"
#include "tests/sdk/config/zoo_config.h"

namespace Vantor::Zoo {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

auto FailsWith(const std::string& message) {
    return ThrowsMessage<ParseError>(StrEq(message));
}

auto ParsePets(std::string_view csv, const SpreadsheetParseOptions& options = {}) {
    return SpreadsheetLibraryParser::ParseSheet<PetId, PetInfo>(GameConfigHelper::ParseCsvToSpreadsheet("Pets", csv),
                                                                options);
}

TEST(LibrarySheet, FillsMembersAliasesAndVariants) {
    const auto rows = ParsePets("Id,Legs,/Aliases,/Variant\ncat,,\"puss, tom\"\n,3,,E/A");

    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Item.Legs, 4);
    EXPECT_EQ(rows[0].Item.Meals, nullptr);
    EXPECT_EQ(rows[0].VariantIdMaybe, nullptr);
    EXPECT_THAT(*rows[0].Aliases, ElementsAre(Pet("puss"), Pet("tom")));
    EXPECT_EQ(rows[1].Item.Legs, 3);
    EXPECT_EQ(rows[1].VariantIdMaybe, "E/A");
    EXPECT_EQ(rows[1].Aliases, nullptr);
}

TEST(LibrarySheet, GapsInCollectionColumnsBecomeDefaults) {
    const auto rows = ParsePets("[Meals],Id,[Meals],[Meals]\nFish,a,,Hay\nFish,b,Hay,\n,c");

    EXPECT_THAT(*rows[0].Item.Meals, ElementsAre(Diet::Fish, Diet::Anything, Diet::Hay));
    EXPECT_THAT(*rows[1].Item.Meals, ElementsAre(Diet::Fish, Diet::Hay));
    EXPECT_THAT(*rows[2].Item.Meals, ElementsAre());
}

TEST(LibrarySheet, EveryColumnIsUsedOrExcused) {
    const SpreadsheetParseOptions slashes{.IgnoreColumnNamePrefix = "//"};
    EXPECT_NO_THROW(ParsePets("Id,//Notes,\ncat,purrs,", slashes));
    EXPECT_NO_THROW(ParsePets("Id,Notes\ncat,purrs", {.UnusedColumnHandling = UnusedSheetColumnHandling::Ignore}));
    EXPECT_NO_THROW(ParsePets("Id,Legs\ncat,4,,"));

    const std::string unused =
        "Sheet Pets: column 'Notes' (index 1) in sheet is not empty, yet is not being used by any parser pass. This "
        "may be "
        "happening because the column does not match to any member in PetInfo. Hint: ";
    EXPECT_THAT([&] { ParsePets("Id,Notes\ncat", slashes); },
                FailsWith(unused + "You can explicitly ignore a column by prefixing its name with the configured "
                                   "IgnoreColumnNamePrefix, like so: //Notes"));
    EXPECT_THAT(
        [] { ParsePets("Id,Notes"); },
        FailsWith(unused + "To explicitly ignore columns, override the SpreadsheetParseOptions property in your "
                           "GameConfigBuild class and specify IgnoreColumnNamePrefix."));
    EXPECT_THAT(
        [] { ParsePets("Id,Legs", {.IgnoreColumnNamePrefix = "L"}); },
        FailsWith("Sheet Pets: column 'Legs' (index 1) in sheet is being used, but is supposed to be ignored due to "
                  "prefix 'L'"));
}

TEST(LibrarySheet, FailuresNameTheCellAsTheAuthorSeesIt) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "Sheet Pets has no header row"},
        {"Id,\ncat,x",
         "Sheet Pets: unnamed column at index 1 in sheet is not empty, yet is not being used by any parser pass."},
        {"Id,Legs,Legs", "Multiple columns for member Legs (sheet Pets, cell C1)"},
        {"Id,[Legs]",
         "Value collection column [Legs] backing member Legs is not a collection type! (sheet Pets, cell B1)"},
        {"Id,#When", "Unrecognized VantScheduleBase column name #When (sheet Pets, cell B1)"},
        {"// pets\nId,Legs\n// first\ncat,four",
         "Expecting token IntegerLiteral, got token Identifier (sheet Pets, cell B4)"},
        {"Id,/Aliases\ncat,7", "Expecting token Identifier, got token IntegerLiteral (sheet Pets, cell B2)"},
        {std::string(27, ',') + "[Meals]\n" + std::string(27, ',') + "?",
         "Invalid input '?' at 0 (sheet Pets, cell AB2)"},
        {"Id,Legs\ncat,4,,Fish", "The cell stands right of the last column of the header (sheet Pets, cell D2)"},
    };
    for (const auto& [csv, message] : cases) EXPECT_THAT([&] { ParsePets(csv); }, FailsWith(message));
}

TEST(LibrarySheet, ASheetWithoutTheColumnOfItsKeyIsRefusedBeforeAnyRow) {
    const std::pair<const char*, const char*> cases[] = {
        {"// staff\nFavourite\ncat",
         "Sheet Keepers has no column ConfigKey, which every row needs (sheet Keepers, row 2)"},
        {"ConfigKey,Favourite\n1,cat\n,dog", "Every row needs a value of ConfigKey (sheet Keepers, cell A3)"},
    };
    for (const auto& [csv, message] : cases) {
        const SpreadsheetContent keepers = GameConfigHelper::ParseCsvToSpreadsheet("Keepers", std::string_view(csv));
        const auto parse = [&] { SpreadsheetLibraryParser::ParseSheet<int32_t, KeeperInfo>(keepers); };
        EXPECT_THAT(parse, ThrowsMessage<SheetError>(StrEq(message)));
    }
}

const std::string ScheduleHeader =
    "Id,#TimeMode,#StartDate,#StartTime,#Duration,#EndingSoon,#Preview,#Review,#Recurrence,#NumRepeats\n";

TEST(LibrarySheet, ReadsSchedules) {
    const auto rows =
        ParsePets(ScheduleHeader + "a,LOCAL,2024-02-29,9:30:15,1d 12h 2d,1h,2m,3s,1mo,5\nb,utc,2024-01-01,,1y\nc");

    const auto& full = Cast<VantRecurringCalendarSchedule>(*rows[0].Item.Show);
    EXPECT_EQ(full.TimeMode, VantScheduleTimeMode::Local);
    EXPECT_EQ(full.Start, VantCalendarDateTime(2024, 2, 29, 9, 30, 15));
    EXPECT_THAT((std::vector{full.Duration, full.EndingSoon, full.Preview, full.Review, *full.Recurrence}),
                ElementsAre(VantCalendarPeriod{.Days = 2, .Hours = 12}, VantCalendarPeriod{.Hours = 1},
                            VantCalendarPeriod{.Minutes = 2}, VantCalendarPeriod{.Seconds = 3},
                            VantCalendarPeriod{.Months = 1}));
    EXPECT_EQ(full.NumRepeats, 5);

    const auto& least = Cast<VantRecurringCalendarSchedule>(*rows[1].Item.Show);
    EXPECT_EQ(least.Start, VantCalendarDateTime(2024, 1, 1, 0, 0, 0));
    EXPECT_FALSE(least.Recurrence || least.NumRepeats);
    EXPECT_EQ(rows[2].Item.Show, nullptr);
}

TEST(LibrarySheet, RefusesFaultySchedules) {
    const std::pair<const char*, const char*> cases[] = {
        {"a,,,,1d", "Failed to parse Date '' (sheet Pets, cell C2)"},
        {"a,Utc,2024-1-1,,1d", "Failed to parse Date '2024-1-1' (sheet Pets, cell C2)"},
        {"a,Utc,2024-01-01,9:5,1d", "Unable to parse Time '9:5' (sheet Pets, cell D2)"},
        {"a,Utc,2024-01-01,,0d", "Empty calendar period specified! (sheet Pets, cell E2)"},
        {"a,Utc,2024-01-01,,1d  2h", "Invalid time period format in '1d  2h': '' (sheet Pets, cell E2)"},
        {"a,Utc,2024-01-01,,1d,2w", "Invalid time period unit 'w' in '2w' (sheet Pets, cell F2)"},
        {"a,Utc,2024-01-01,,1d,,,,,2", "NumRepeats must be omitted if recurrence is omitted (sheet Pets, row 2)"},
    };
    for (const auto& [row, message] : cases) EXPECT_THAT([&] { ParsePets(ScheduleHeader + row); }, FailsWith(message));
    EXPECT_THROW(ParsePets(ScheduleHeader + "a,,2024-01-01,,1d"), SheetError);
}

TEST(LibrarySheet, AFailureQuotesAtMostTheFirst200CharactersOfAValue) {
    // As long as a cell may be.
    const std::string huge = "7" + std::string(60'000, 'a');
    const std::string quoted = huge.substr(0, 200) + "...";
    const std::pair<std::string, std::string> cases[] = {
        {"Id,Legs\ncat," + huge, "from '" + quoted + "'; remaining input is 'aaa"},
        {"Id,[Meals]\ncat,?" + huge, "Invalid input '?" + quoted.substr(0, 199) + "...' at 0"},
        {ScheduleHeader + "a,Utc," + huge + ",,1d", "Failed to parse Date '" + quoted + "'"},
        {ScheduleHeader + "a,Utc,2024-01-01,,1d " + huge,
         "Invalid time period unit '" + std::string(200, 'a') + "...' in '1d " + huge.substr(0, 197) + "...'"},
    };
    for (const auto& [csv, message] : cases) {
        try {
            ParsePets(csv);
            ADD_FAILURE() << message;
        } catch (const ParseError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
            EXPECT_LT(std::string_view(error.what()).size(), 1000u);
        }
    }

    const SpreadsheetContent globals = GameConfigHelper::ParseCsvToSpreadsheet("G", "Nowhere," + huge);
    try {
        SpreadsheetKeyValueStructureParser::ParseSheetWithExpandedVariants(globals, TypeOf<ZooGlobals>());
        ADD_FAILURE() << "a member that does not exist";
    } catch (const ParseError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Row: [ 'Nowhere', '" + huge.substr(0, 189) + "...' ]"));
        EXPECT_LT(std::string_view(error.what()).size(), 1000u);
    }
}

TEST(StructureSheet, RefusesFaultyRows) {
    const std::pair<const char*, const char*> cases[] = {
        {",/Variant",
         "In key-value config structures, '/Variant' (if present) must be in the first column (sheet G, row 1)"},
        {"/Variant,Name",
         "In key-value config structures, '/Variant' (if present) must be the only nonempty cell in the first "
         "row (i.e. the header) (sheet G, row 1)"},
        {"Motto", "Failed to parse G: expecting at least 2 cells on row, got 1 (sheet G, row 1)"},
        {"/Variant\n,Motto",
         "Failed to parse G: expecting at least 3 cells on row (2 for name and value, plus one for "
         "/Variant), got 2 (sheet G, row 2)"},
        {",3", "Failed to parse G: empty member name specified. Row: [ '', '3' ] (sheet G, row 1)"},
        {"Speed,3", "Failed to parse G: no such data member ZooGlobals.Speed. Row: [ 'Speed', '3' ] (sheet G, row 1)"},
        {"Motto,\nTicketPrice,", "Expecting token IntegerLiteral, got token EndOfInput (sheet G, cell B2)"},
        {"Motto,hi,,there", "The cell stands right of the member's value (sheet G, cell D1)"},
        {"/Variant\nE/A,Motto,hi,there", "The cell stands right of the member's value (sheet G, cell D2)"},
    };
    for (const auto& [csv, message] : cases) {
        const SpreadsheetContent sheet = GameConfigHelper::ParseCsvToSpreadsheet("G", std::string_view(csv));
        EXPECT_THAT(
            [&] { SpreadsheetKeyValueStructureParser::ParseSheetWithExpandedVariants(sheet, TypeOf<ZooGlobals>()); },
            FailsWith(message));
    }
}

CsvStream File(std::string_view csv) {
    return {"file", csv};
}

TEST(PlainCsv, ARowWithoutAFirstCellContinuesTheItemAbove) {
    const auto pets = CsvReader::ReadStructArray<PetInfo>(File("Id,_note,Legs\ncat,x,1\n,,2\ndog"), nullptr, {"_"});
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[0].Legs, 2);
    EXPECT_EQ(pets[1].Legs, 4);

    EXPECT_THAT([] { CsvReader::ReadStructArray<PetInfo>(File("Id,Tail")); },
                FailsWith("Reference to a non-existent member PetInfo.Tail in file"));
    EXPECT_THAT([] { CsvReader::ReadStructArray<PetInfo>(File("Id\ncat\ndog,1")); },
                FailsWith("Failed to parse file: too many columns on row 2 (has 2, expecting at most 1)"));
    EXPECT_THROW(CsvReader::ReadStructArray<PetInfo>(File("Id,Legs\n,2")), ParseError);
}

TEST(PlainCsv, ReadsStructuresDictionariesAndGrids) {
    EXPECT_EQ(CsvReader::ReadStruct<ZooGlobals>(File("TicketPrice,3\nTicketPrice,")).TicketPrice, 3);
    EXPECT_THAT([] { CsvReader::ReadStruct<ZooGlobals>(File("Motto,a\nSpeed,3")); },
                FailsWith("Failed to parse file row 2: no such member ZooGlobals.Speed"));

    using Names = OrderedDictionary<int32_t, std::string>;
    const auto readNames = [](std::string_view csv) {
        return CsvReader::ReadOrderedDictionary<int32_t, std::string>(File(csv));
    };
    EXPECT_EQ(readNames("2,two\n1,"), (Names{{2, "two"}, {1, ""}}));
    EXPECT_THAT([&] { readNames("1,a,b"); },
                FailsWith("Error parsing file: Expecting exactly two values on row in: 1; a; b"));

    EXPECT_THAT(CsvReader::ReadArray2D<int32_t>(File("1,,2\n3")), ElementsAre(ElementsAre(1, 2), ElementsAre(3, 0)));
}

} // namespace
} // namespace Vantor::Zoo
