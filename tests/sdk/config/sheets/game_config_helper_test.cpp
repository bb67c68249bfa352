#include "sdk/config/sheets/game_config_helper.h"

#include <gmock/gmock.h>

#include "sdk/config/archive/config_archive.h"
#include "sdk/config/parse_error.h"
#include "sdk/config/sheets/csv_stream.h"

namespace Vantor {
namespace {

using namespace GameConfigHelper;
using testing::StrEq;
using testing::ThrowsMessage;
using Rows = std::vector<SheetCells>;

SpreadsheetContent Sheet(std::string_view csv) {
    return ParseCsvToSpreadsheet("Pets", csv);
}

auto FailsWith(const char* message) {
    return ThrowsMessage<Exception>(StrEq(message));
}

TEST(CsvReading, SplitsLinesAndCells) {
    const std::pair<const char*, Rows> cases[] = {
        {"", {}},
        {"abc\nd;e,f", {{"abc"}, {"d;e", "f"}}},
        {"// a,b,c\na;b;c,d\r\ne,f\rg\n", {{}, {"a", "b", "c,d"}, {"e,f"}, {"g"}}},
        {"a,\n\n b ", {{"a", ""}, {""}, {" b "}}},
        {R"("He said ""hi""","a,b",x"y,z"w,"""")", {{"He said \"hi\"", "a,b", "x\"y,z\"w", "\""}}},
        {"\xEF\xBB\xBFId,Name", {{"Id", "Name"}}},
    };
    for (const auto& [csv, rows] : cases) EXPECT_EQ(Sheet(csv).Cells(), rows) << csv;

    EXPECT_THAT([] { Sheet("a,b;c"); },
                FailsWith("Failed to detect character separator in Pets due to same number of commas and semicolons on "
                          "first line"));
}

TEST(CsvReading, RefusesACellThatNoSheetCanMeanNamingIt) {
    const std::string longest(CsvStream::MaxCellBytes, 'x');
    EXPECT_EQ(Sheet("a," + longest).Cells().front().back(), longest);

    const std::pair<std::string, const char*> cases[] = {
        {"Id,Name\ncat,x" + longest, "A cell holds at most 65536 bytes, and this one has 65537 (sheet Pets, cell B2)"},
        {"Id,Name\n// a comment\ncat,\"" + longest + "\"\"" + longest + "\"",
         "A cell holds at most 65536 bytes, and this one has 131076 (sheet Pets, cell B3)"},
        // The line ends inside the quotes, and the next line would be taken for a row.
        {"Id,Name,Legs\ncat,\"Tom\nand Jerry\",4",
         "The cell opens a quote that does not close on its line; a cell "
         "cannot span lines (sheet Pets, cell B2)"},
        {"Id,Name\ncat,\"",
         "The cell opens a quote that does not close on its line; a cell cannot span lines (sheet "
         "Pets, cell B2)"},
        {"Id,Name\ncat,caf\xC3", "The cell is not valid UTF-8 text (sheet Pets, cell B2)"},
        {"Id,Name\ncat,\xFF\xFE,x", "The cell is not valid UTF-8 text (sheet Pets, cell B2)"},
    };
    for (const auto& [csv, message] : cases) EXPECT_THAT([&] { Sheet(csv); }, FailsWith(message)) << message;
}

TEST(CsvReading, RefusesAHugeQuotedCellAtItsFirstLine) {
    // Ten megabytes that an author may have pasted into one cell, over a hundred thousand lines.
    std::string csv = "Id,Name\ncat,\"";
    for (int line = 0; line < 100'000; ++line) csv += std::string(99, 'x') + '\n';
    csv += "\"\n";

    CsvStream stream("Pets", csv);
    ASSERT_TRUE(stream.ReadRow());
    EXPECT_THAT([&] { stream.ReadRow(); },
                FailsWith("The cell opens a quote that does not close on its line; a cell cannot span lines (sheet "
                          "Pets, cell B2)"));
}

TEST(CsvWriting, QuotesOnlyWhereNeeded) {
    const std::string_view csv = "a b,\"c,d\",\"e\"\"f\"\n,\n";
    const ConfigArchiveEntry entry = EncodeAsCSV(Sheet(csv));
    EXPECT_EQ(entry.Name(), "Pets.csv");
    EXPECT_THAT(entry.RawBytes(), testing::ElementsAreArray(csv));
}

TEST(SheetPreprocessing, DropsCommentsAndRemembersWhereRowsCameFrom) {
    const SpreadsheetContent sheet = Preprocess(Sheet("// about\nId,Name\n\"//\",note\n\ncat,Tom"));
    EXPECT_EQ(sheet.Cells(), (Rows{{"Id", "Name"}, {""}, {"cat", "Tom"}}));
    EXPECT_EQ(sheet.SourceRowNumber(2), 5u);

    EXPECT_THAT([] { Preprocess(Sheet("Id,Name\ncat,#REF!")); },
                FailsWith("Sheet Pets has an error value '#REF!' in row 1, column 1"));
}

TEST(SheetPreprocessing, SelectsAnEnvironment) {
    const SpreadsheetContent sheet = Sheet("$dev,Id,$live\nx,cat,\n,dog,x\nx,eel");
    EXPECT_EQ(FilterSelectedEnvironment("live", sheet).Cells(), (Rows{{"Id"}, {"dog"}}));
    EXPECT_THAT([&] { FilterSelectedEnvironment("test", sheet); },
                FailsWith("No environment column named '$test' found in sheet Pets"));
}

TEST(SheetPreprocessing, VariantRowsInheritFromTheBaselineRowAbove) {
    const SpreadsheetContent sheet =
        ExpandVariants(Sheet("/Variant,Id,/Aliases,Legs,Name\n,cat,puss,4\nE/A,,,3,Tripod\nE/B"));
    EXPECT_EQ(sheet.Cells()[2], (SheetCells{"E/A", "cat", "", "3", "Tripod"}));
    EXPECT_EQ(sheet.Cells()[3], (SheetCells{"E/B", "cat", "", "4"}));

    EXPECT_THAT([] { ExpandVariants(Sheet("/Variant,Id\nE/A,cat")); },
                FailsWith("Variant row E/A encountered before any non-variant row, which is not supported. "
                          "(sheet Pets, row 2)"));
    EXPECT_THAT([] { ExpandVariants(Sheet("/Variant,Id,/Aliases\n,cat\nE/A,,puss")); },
                FailsWith("Variant row E/A has alias entry, which is not supported. (sheet Pets, row 3)"));
}

TEST(SheetPreprocessing, SplitsLanguages) {
    const auto strict = SplitLanguageSheets(Sheet("Key,en,fi\nYes,yes,kyllä\nLater,,"), false, "Key");
    ASSERT_EQ(strict.size(), 2u);
    EXPECT_EQ(strict[1].Name(), "fi");
    EXPECT_EQ(strict[1].Cells(), (Rows{{"Yes", "kyllä"}, {"Later", "#missing#Later"}}));

    const SpreadsheetContent partial = Sheet("Key,en,fi\nNo,no");
    EXPECT_EQ(SplitLanguageSheets(partial, true, "Key")[1].Cells(), (Rows{{"No", "#missing#No"}}));
    EXPECT_THAT([&] { SplitLanguageSheets(partial, false, "Key"); },
                FailsWith("Missing translation for 'No' in language 'fi' (sheet Pets, cell C2)"));
    EXPECT_THAT([&] { SplitLanguageSheets(partial, true, "Id"); },
                FailsWith("Expected first column name to be '$Id', but it's 'Key'"));
}

} // namespace
} // namespace Vantor
