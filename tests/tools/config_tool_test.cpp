// Runs the real vellmoor-config on a copy of the sample game's sheets and texts.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "sdk/config/archive/config_archive.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"
#include "tests/support/sdk/temporary_directory.h"

namespace Vantor {
namespace {

using testing::HasSubstr;

// Each test gets a folder of its own with copies of the sheets and texts, so its edits reach
// neither the source tree nor another test.
class ConfigToolTest : public testing::Test {
protected:
    struct Outcome {
        int Status;
        std::string Output;
    };

    ConfigToolTest() {
        for (const std::string folder : {"sheets", "texts"}) {
            // Without options, copy creates the target folder and takes the files directly in it,
            // but not those in subfolders.
            std::filesystem::copy(VELLMOOR_SOURCE_DIR "/content/" + folder, PathOf(folder));
        }
    }

    std::string PathOf(std::string_view name) const { return _directory.PathOf(name); }

    // The shell first changes into the test's folder, so relative paths in the arguments are found
    // there. It also splits the arguments at spaces, so "" passes none. Each call overwrites
    // output.txt, which receives both output streams.
    Outcome Tool(std::string_view arguments) {
        const std::string command = Format("cd '{0}' && '{1}/bin/vellmoor-config' {2} >output.txt 2>&1",
                                           _directory.Path(), VELLMOOR_BUILD_DIR, arguments);
        const int status = std::system(command.c_str());
        // A shell that did not exit normally has no exit code; -1 then differs from every status
        // that the tests expect.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files.ReadAllText(PathOf("output.txt"))};
    }

    // ASSERT_EQ needs a function that returns void, and on failure it leaves only this helper: the
    // test is marked as failed but goes on.
    void Succeeds(std::string_view arguments) {
        const Outcome outcome = Tool(arguments);
        ASSERT_EQ(outcome.Status, 0) << outcome.Output;
    }

    void Edit(std::string_view file, std::string_view from, std::string_view to) {
        const std::string text = Files.ReadAllText(PathOf(file));
        // A text that is no longer in the sheet would make the edit do nothing, so that is
        // reported here instead of as a puzzling result of the build.
        ASSERT_THAT(text, HasSubstr(from)) << file;
        Files.WriteAllText(PathOf(file), ReplaceAll(text, from, to));
    }

    // Relies on the file ending with a line break; without one the new row would run into the
    // last.
    void Append(std::string_view file, std::string_view line) {
        Files.WriteAllText(PathOf(file), Format("{0}{1}\n", Files.ReadAllText(PathOf(file)), line));
    }

    // Maps each path to its content, so comparing two results shows files that were added, removed
    // or changed. Empty folders leave no trace.
    std::map<std::string, std::vector<uint8_t>> FilesBelow(std::string_view folder) {
        std::map<std::string, std::vector<uint8_t>> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(PathOf(folder))) {
            if (entry.is_regular_file()) files[entry.path()] = Files.ReadAllBytes(entry.path());
        }
        return files;
    }

    FileSystem& Files = FileSystem::System();

private:
    TemporaryDirectory _directory;
};

// Builds, exports the items, puts the exported sheets in place of the originals and builds again.
// Whatever the export loses or alters shows as a different entry.
TEST_F(ConfigToolTest, ExportedSheetsBuildIntoTheSameConfig) {
    // The kinds that the sample game has no use for.
    Append("sheets/Items.Sink.csv", "Wood_01,Simple,Wood_03,4,Flower_01;2");
    Append("sheets/Items.Consumable.csv", "Wood_02,WebRemoval,,true,false");
    Append("sheets/Items.Collectable.csv", "Wood_03,Currency,Level,Coins,7");
    Append("sheets/Items.Booster.csv", "Tools_05,Near3x3Bigger,\"Toolbox_04, Wood_01\",0.3");
    Append("sheets/Items.Decay.csv", "Tools_04,false,,None,,,Sum,Retain,false");
    Append("sheets/Items.Spawn.csv", "Tools_03,NearHorizontalAndVertical,Infinite,,,,,,,2,,,,PartiallyVisible,Empty");
    Succeeds("build sheets first");
    Succeeds("export-items first/StaticGameConfig.vta exported");

    const std::vector<std::string> exported = Files.ListFiles(PathOf("exported"));
    // A sheet added to or dropped from the export changes this number.
    EXPECT_EQ(exported.size(), 19);
    for (const std::string& name : exported) Files.Move(PathOf("exported/" + name), PathOf("sheets/" + name));
    Succeeds("build sheets second");

    const auto first = ConfigArchive::FromFile(PathOf("first/SharedGameConfig.vta"));
    const auto second = ConfigArchive::FromFile(PathOf("second/SharedGameConfig.vta"));
    // Compares entries and not whole files, since an archive also carries the time of its
    // creation. EXPECT_TRUE keeps the bytes out of the message, which names the entry.
    for (const ConfigArchiveEntry& entry : first.Entries()) {
        EXPECT_TRUE(entry.Uncompress() == second.GetEntryByName(entry.Name()).Uncompress()) << entry.Name();
    }
}

TEST_F(ConfigToolTest, AFaultIsNamedWithItsSheetAndLeavesTheEarlierOutputAlone) {
    struct Fault {
        std::string File, From, To;
        std::vector<std::string> Complaints;
    };
    // Each row replaces From by To throughout one file and lists texts that the output must
    // contain. The line break in "\n2," ties the match to the start of a row, so "12," is left
    // alone. The fault in Boards adds one cell to a row: the complaint shows an 8 among the 7s,
    // and H is the eighth column.
    const Fault faults[] = {
        {"sheets/PlayerLevels.csv", "\n2,", "\ntwo,", {"sheet PlayerLevels, cell A"}},
        {"sheets/DailyTasks.csv", "PoolType", "Pool", {"Sheet DailyTasks", "'Pool'"}},
        {"sheets/Items.Portal.csv",
         "SunquillEntranceExit_01",
         "Bottle_01",
         {"Missing Items.Common entry for (Bottle_01, ) (sheet Items.Portal, cell A4)"}},
        {"sheets/Items.Consumable.csv", ",Scissors,", ",Glue,", {"[logic=Glue]", "sheet Items.Consumable, row"}},
        {"sheets/Boards.csv",
         "Toolbox_03 ",
         "None Visible,Toolbox_03 ",
         {"7,8,7,7,7,7,7,7,7", "sheet Boards, cell H7"}},
        {"sheets/ProductSequences.csv",
         "FirstBrownChest",
         "TutorialGardenToolBarrelSpawn",
         {"sheet ProductSequences, row"}},
        {"sheets/FlashSaleGroups.csv",
         "NormalWoodSet_01",
         "NormalLampSet_01",
         {"unknown offer", "sheet FlashSaleGroups, row"}},
        {"sheets/SharedGlobals.csv", "TriggerSlideShow", "Dance", {"Dance", "sheet SharedGlobals, "}},
        {"sheets/EventTasks.csv",
         "StrawberryFair",
         "PlumFair",
         {"Cannot find reference", "[key=PlumFair]", "sheet EventTasks, cell"}},
        {"sheets/CodexCategories.csv", "Tools_04", "Bottle_01", {"Bottle_01", "sheet CodexCategories, cell B3"}},
        {"sheets/Items.Sink.csv", "WoodChipper_02", "Bottle_01", {"Bottle_01", "sheet Items.Sink, cell C3"}},
        {"sheets/Languages.csv", "de,Deutsch", "de,Deutsch\npl,Polski", {"Languages", "'pl'"}},
        {"texts/hotspots.csv", ",Auffahrt", "", {"hotspots.csv", "HotspotTitle_Driveway"}},
    };
    // There must be an output before the first fault, or leaving it alone would prove nothing.
    Succeeds("build sheets out");
    const auto earlierOutput = FilesBelow("out");

    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.File);
        // Kept so that the sheet can be put back below; each fault is then the only one in its
        // build.
        const std::string sound = Files.ReadAllText(PathOf(fault.File));
        Edit(fault.File, fault.From, fault.To);

        const Outcome outcome = Tool("build sheets out");
        EXPECT_EQ(outcome.Status, 1);
        for (const std::string& complaint : fault.Complaints) EXPECT_THAT(outcome.Output, HasSubstr(complaint));
        // The tool's output.txt lies beside this folder, not in it, and so does not disturb the
        // comparison.
        EXPECT_TRUE(FilesBelow("out") == earlierOutput);
        Files.WriteAllText(PathOf(fault.File), sound);
    }

    // Comes last because the file is not put back.
    Files.Delete(PathOf("sheets/Videos.csv"));
    EXPECT_THAT(Tool("build sheets out").Output, HasSubstr("Videos.csv"));
}

TEST_F(ConfigToolTest, DumpShowsArchivesAndPayloadsAndRefusesOtherFiles) {
    Succeeds("build sheets out");

    const Outcome archive = Tool("dump out/StaticGameConfig.vta");
    EXPECT_EQ(archive.Status, 0);
    // The full archive holds Shared.vta as an entry, so the prefix shows that the dump went into
    // the inner archive.
    EXPECT_TRUE(archive.Output.find("== Shared.vta/Items.vtc") != std::string::npos);
    EXPECT_TRUE(archive.Output.find("\"GardenToolBarrel_04\"") != std::string::npos);
    EXPECT_TRUE(Tool("dump out/Localizations/de.vtc").Output.find("\"Schubkarre\"") != std::string::npos);

    // A sheet does not begin like an archive, so it is read as a payload and refused for its wire
    // type.
    const Outcome text = Tool("dump sheets/Languages.csv");
    EXPECT_EQ(text.Status, 1);
    EXPECT_THAT(text.Output, HasSubstr("Unknown wire type"));
}

TEST_F(ConfigToolTest, WrongArgumentsGetTheUsage) {
    // In turn: no command, an unknown one, one argument where build takes at least two, and two
    // where dump takes one. Status 2 sets these apart from the 1 of a fault in the content.
    for (const std::string_view arguments : {"", "polish", "build sheets", "dump a b"}) {
        const Outcome outcome = Tool(arguments);
        EXPECT_EQ(outcome.Status, 2) << arguments;
        EXPECT_THAT(outcome.Output, HasSubstr("Usage:"));
    }
    Succeeds("--help");
}

} // namespace
} // namespace Vantor
