// The item sheets of the sample game, each with one fault that the build once let through without a word.
#include <gmock/gmock.h>

#include "logic/config/build/game_content.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/text/strings.h"
#include "tests/support/logic/event_game.h"
#include "tests/support/sdk/temporary_directory.h"

namespace GameLogic {
namespace {

using testing::HasSubstr;

struct Edit {
    std::string Sheet;
    std::string Sound;
    std::string Faulty;
};

// Copies every content sheet into a temporary directory, applies the edit to the one it names, and
// returns the failure of a build from that copy. The other sheets are copied unchanged, so the
// edit is the only difference from the real content. The directory is a local and so outlives the
// build in the return statement.
std::string BuildFailureWith(const Edit& edit) {
    const std::string sheets = VELLMOOR_SOURCE_DIR "/content/sheets";
    FileSystem& files = FileSystem::Current();
    const TemporaryDirectory copy;
    for (const std::string& name : files.ListFiles(sheets)) {
        std::string text = files.ReadAllText(JoinPath(sheets, name));
        if (name == edit.Sheet + ".csv") {
            // The sheets are live content that can change, so a Sound text that no longer occurs
            // is reported here with the sheet's name, rather than only as a puzzling message from
            // the build.
            EXPECT_THAT(text, HasSubstr(edit.Sound)) << name;
            text = ReplaceFirst(text, edit.Sound, edit.Faulty);
        }
        files.WriteAllText(copy.PathOf(name), text);
    }
    return FailureOf([&] { GameContent::Build(copy.Path(), VELLMOOR_SOURCE_DIR "/content/texts", VantTime::Epoch); });
}

TEST(ItemLibraryBuild, SkipsNoRowAndNoColumnButNamesTheCell) {
    StartGameLogic();
    // Ends with its line break, so a row appended to it lands directly below: the first is in A49
    // and its duplicate in A50.
    const std::string wood = "\nWood_01,WoodItem,Wood_01,1,true,Material,Wood,0.5\n";
    const std::string merge = "\nWood_01,Visible,true,Constant,Wood_02,1,,,\n";
    const std::pair<Edit, std::string> cases[] = {
        {{"Items.Common", wood, wood + "Wood_01,WoodItem,Wood_01,2,true,Material,Wood,0.5\n"},
         "Wood_01 has a second row, where the first is in sheet Items.Common, cell A49 (sheet Items.Common, cell "
         "A50)"},
        {{"Items.Merge.Same", merge, merge + "Wood_01,Visible,true,Constant,Wood_03,1,,,\n"},
         "Wood_01 has a second row, where the first is in sheet Items.Merge.Same, cell A38 (sheet Items.Merge.Same, "
         "cell A39)"},
        {{"Items.Common", ",Tags,MergeChain,", ",Tags,//MergeChain,"},
         "Sheet Items.Common has no column MergeChain, which every row needs (sheet Items.Common, row 3)"},
        {{"Items.Common", "\nConfigKey,PoolTag,", "\nPoolTag,//ConfigKey,"},
         "Sheet Items.Common has no column ConfigKey, which every row needs (sheet Items.Common, row 3)"},
    };
    for (const auto& [edit, message] : cases) {
        SCOPED_TRACE(edit.Faulty);
        EXPECT_EQ(BuildFailureWith(edit), message);
    }
}

TEST(ItemLibraryBuild, AHugeCellIsQuotedByItsFirst200Characters) {
    StartGameLogic();
    const std::string huge = "1" + std::string(60'000, 'x');
    const std::string failure =
        BuildFailureWith({"Items.Common", "Wood_01,WoodItem,Wood_01,1,", "Wood_01,WoodItem,Wood_01," + huge + ","});
    // The edit fills the fourth field of the row, hence column D. The message must carry the first
    // MaxQuotedValueLength characters, the dots and the place, and stay short although the cell
    // holds 60,001 characters.
    EXPECT_THAT(failure, HasSubstr("'" + huge.substr(0, MaxQuotedValueLength) + "...'"));
    EXPECT_THAT(failure, HasSubstr("(sheet Items.Common, cell D49)"));
    EXPECT_LT(failure.size(), 1000u);
}

} // namespace
} // namespace GameLogic
