// The sample game's sheets and texts, each with one fault that the build once took without a word or blamed on the
// wrong place. Every refusal names the sheet, the row and, where there is one, the cell.
#include <gmock/gmock.h>

#include "logic/config/build/game_content.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/text/strings.h"
#include "tests/support/logic/event_game.h"
#include "tests/support/sdk/temporary_directory.h"

namespace GameLogic {
namespace {

using testing::HasSubstr;

// One replacement in one file of the sample content. Sound must occur in that file; when it is
// empty, Faulty becomes the whole text.
struct Edit {
    /// "sheets/…" or "texts/…".
    std::string File;
    /// Empty for the whole file.
    std::string Sound;
    std::string Faulty;
};

void CopyFolder(const std::string& from, const std::string& to, const Edit& edit, std::string_view folder) {
    FileSystem& files = FileSystem::Current();
    files.CreateDirectory(to);
    for (const std::string& name : files.ListFiles(from)) {
        std::string text = files.ReadAllText(JoinPath(from, name));
        if (edit.File == Format("{0}/{1}", folder, name)) {
            // Fails when the sample content has changed so that the edit no longer applies. An
            // empty Sound is found in any text and passes.
            EXPECT_THAT(text, HasSubstr(edit.Sound)) << name;
            // Just the first occurrence is replaced, so Sound has to be specific enough to hit the
            // intended row.
            text = edit.Sound.empty() ? edit.Faulty : ReplaceFirst(text, edit.Sound, edit.Faulty);
        }
        files.WriteAllText(JoinPath(to, name), text);
    }
}

// Builds from a temporary copy, so the edits do not touch the sample content itself. The copy
// lives until the build has ended, and the failure message is returned.
std::string BuildFailureWith(const Edit& edit) {
    const TemporaryDirectory copy;
    for (const std::string folder : {"sheets", "texts"}) {
        CopyFolder(VELLMOOR_SOURCE_DIR "/content/" + folder, copy.PathOf(folder), edit, folder);
    }
    return FailureOf([&] { GameContent::Build(copy.PathOf("sheets"), copy.PathOf("texts"), VantTime::Epoch); });
}

TEST(HostileSheets, AreRefusedNamingTheSheetRowAndCell) {
    StartGameLogic();
    // The newlines tie the match to the whole row. Its 13 commas make 14 cells, A to N, so the
    // case that adds ",5" puts a value into column O.
    const std::string firstLevel = "\n1,10,Item,Energy_03,Garage,1,Item,BrownChest_01,Garage,1,,,,\n";
    // Row numbers count from the top of the file: PlayerLevels has its header in row 3, so level 1
    // is row 4 and level 2 row 5. A column whose name starts with // counts as missing. In the
    // texts, Coins stands in row 2, so renaming it to Diamonds makes the true Diamonds row below,
    // A3, the duplicate. The escape \xFF ends before the "s" that follows, and that byte occurs in
    // no valid UTF-8.
    const std::pair<Edit, std::string> cases[] = {
        // A column that every row needs.
        {{"sheets/PlayerLevels.csv", "Level,NextLevelExperience,", "Level,//NextLevelExperience,"},
         "Sheet PlayerLevels has no column NextLevelExperience, which every row needs (sheet PlayerLevels, row 3)"},
        {{"sheets/InAppProducts.csv", ",Type,Price,", ",Type,//Price,"},
         "Sheet InAppProducts has no column Price, which every row needs (sheet InAppProducts, row 2)"},
        {{"sheets/PlayerLevels.csv", "\n2,25,", "\n2,,"},
         "Every row needs a value of NextLevelExperience (sheet PlayerLevels, cell B5)"},
        // Cells that fit no column, or no sheet.
        {{"sheets/PlayerLevels.csv", firstLevel, "\n1,10,Item,Energy_03,Garage,1,Item,BrownChest_01,Garage,1,,,,,5\n"},
         "The cell stands right of the last column of the header (sheet PlayerLevels, cell O4)"},
        {{"sheets/Languages.csv", "de,Deutsch", "de,Deut\xFFsch"},
         "The cell is not valid UTF-8 text (sheet Languages, cell B3)"},
        {{"sheets/Languages.csv", "de,Deutsch", "de," + std::string(70'000, 'x')},
         "A cell holds at most 65536 bytes, and this one has 70000 (sheet Languages, cell B3)"},
        {{"sheets/Languages.csv", "de,Deutsch", "de,\"Deutsch\nund mehr\""},
         "The cell opens a quote that does not close on its line; a cell cannot span lines (sheet Languages, cell B3)"},
        {{"sheets/Languages.csv", "", "LanguageId,DisplayName\n"},
         "Sheet Languages has no rows below its header, and the game needs at least one (sheet Languages, row 1)"},
        // Keys and references, which are checked once the row has been read.
        {{"sheets/PlayerLevels.csv", "\n2,25,", "\n1,25,"},
         "Imported an item with non-unique key: 1 in GameConfigLibrary<Int32, PlayerLevelData> (sheet PlayerLevels, "
         "cell A5)"},
        {{"sheets/PlayerLevels.csv", firstLevel, "\n1,10,Item,Energy_99,Garage,1,Item,BrownChest_01,Garage,1,,,,\n"},
         "Unable to parse ItemType from [source=Energy_99] (sheet PlayerLevels, cell D4)"},
        {{"sheets/EventOffers.csv", "EventPoints,FairStall,,5", "EventPoints,PlumStall,,5"},
         "Cannot find reference of [typeA=BoardEventInfo][typeB=ShopEventInfo][key=PlumStall] (sheet EventOffers, "
         "cell T4)"},
        {{"sheets/Boards.csv", "Toolbox_03 HiddenWithPartiallyVisibleInside", "Toolbox_03 Seen"},
         "Unable to parse ItemVisibility from [source=Seen] (sheet Boards, cell D7)"},
        // Texts.
        {{"texts/common.csv", "\nCurrencyName_Coins,", "\nCurrencyName_Diamonds,"},
         "Text sheet common.csv: 'CurrencyName_Diamonds' has a text already, in sheet common.csv, cell A2 (sheet "
         "common.csv, cell A3)"},
        {{"texts/common.csv", ",Diamanten,", ",,"},
         "Text sheet common.csv: 'CurrencyName_Diamonds' does not have exactly one text for each language (sheet "
         "common.csv, cell C3)"},
    };
    for (const auto& [edit, message] : cases) {
        // Cut to 100 characters because one faulty cell is 70,000 long.
        SCOPED_TRACE(edit.Faulty.substr(0, 100));
        // The whole message is compared, so its wording is fixed along with the position.
        EXPECT_EQ(BuildFailureWith(edit), message);
    }
}

} // namespace
} // namespace GameLogic
