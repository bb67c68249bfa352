// Runs the real vellmoor-design on the sample game's config and on charts of its own.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "sdk/core/files/file_system.h"
#include "sdk/core/text/format.h"
#include "tests/support/sdk/temporary_directory.h"

namespace Vantor {
namespace {

using testing::HasSubstr;

// Starts with an empty folder: the tests write their own charts there and read the built config by
// its full path.
class DesignToolTest : public testing::Test {
protected:
    struct Outcome {
        int Status;
        std::string Output;
    };

    std::string PathOf(std::string_view name) const { return _directory.PathOf(name); }

    // Runs in the test's folder, so the files of one call are there for the next under their plain
    // names. Both streams go to output.txt, which the next call overwrites.
    Outcome Tool(std::string_view arguments) {
        const std::string command = Format("cd '{0}' && '{1}/bin/vellmoor-design' {2} >output.txt 2>&1",
                                           _directory.Path(), VELLMOOR_BUILD_DIR, arguments);
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files.ReadAllText(PathOf("output.txt"))};
    }

    FileSystem& Files = FileSystem::Current();

private:
    TemporaryDirectory _directory;
};

TEST_F(DesignToolTest, AnAreaOfTheConfigBecomesAGraphWhoseSheetHoldsItsTasks) {
    const Outcome imported =
        Tool(Format("import '{0}/content/SharedGameConfig.vta' Driveway driveway.json", VELLMOOR_BUILD_DIR));
    // The export below reads the file that this import writes, so the test stops here if there is
    // none.
    ASSERT_EQ(imported.Status, 0) << imported.Output;
    ASSERT_EQ(Tool("export driveway.json driveway.csv").Status, 0);

    const std::string sheet = Files.ReadAllText(PathOf("driveway.csv"));
    EXPECT_THAT(sheet, HasSubstr("Id,Type,Area,TitleId,MergeBoardId,UnlockedAtLevel,[OpenedHotspotId]"));
    // The leading line break ties the match to the start of a row.
    EXPECT_THAT(sheet, HasSubstr("\nDrivewayRemoveTrash1,MergeGoal,Driveway,HotspotTitle_Driveway,,0,"
                                 "DrivewayRemoveTree,Item,GardenGloves_03,1"));
    // Read against the header, the empty field is MergeBoardId and the 5 is UnlockedAtLevel.
    EXPECT_THAT(sheet, HasSubstr("\nDrivewayUnlockGardenRight,UnlockArea,Driveway,HotspotTitle_Driveway,,5,"));

    // A file that is not there gives 1, wrong arguments give 2.
    EXPECT_EQ(Tool("import missing.vta Driveway out.json").Status, 1);
    const Outcome usage = Tool("export");
    EXPECT_EQ(usage.Status, 2);
    EXPECT_THAT(usage.Output, HasSubstr("wrong number of arguments for export"));
    const Outcome help = Tool("--help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_THAT(help.Output, HasSubstr("vellmoor-design check GRAPH"));
}

TEST_F(DesignToolTest, ACheckFailsForAnAreaThatIsNotValidAndRewardsAreHandedOutToAChart) {
    // The nodes a and b follow each other in a circle, a leads to the area, and c has no
    // connection at all.
    Files.WriteAllText(PathOf("chart.json"), R"({"graph": "HotspotChart", "nodes": [
        {"guid": "area", "kind": "AreaNode", "titleId": "HotspotTitle_Driveway"},
        {"guid": "a", "kind": "MergeGoalNode", "hotspotId": "DrivewayRemoveTrash1"},
        {"guid": "b", "kind": "MergeGoalNode", "hotspotId": "DrivewayRemoveTree"},
        {"guid": "c", "kind": "MergeGoalNode", "hotspotId": "DrivewayRemoveGrass"}],
      "connections": [
        {"from": "a", "output": "nextNodes", "to": "area", "input": "firstHotspotNode"},
        {"from": "a", "output": "nextNodes", "to": "b", "input": "previousNodes"},
        {"from": "b", "output": "nextNodes", "to": "a", "input": "previousNodes"}]})");
    const Outcome checked = Tool("check chart.json");
    EXPECT_EQ(checked.Status, 1);
    // The circle must neither keep the check from ending nor list a task twice; the line break
    // closes the list after the second.
    EXPECT_THAT(checked.Output, HasSubstr("connected: DrivewayRemoveTrash1, DrivewayRemoveTree\n"));
    // Nothing leads from c to the area, so it is named apart from the others.
    EXPECT_THAT(checked.Output, HasSubstr("stray: DrivewayRemoveGrass\n"));

    // The same chart that fails the check still gets its rewards, and they go into a second file.
    ASSERT_EQ(Tool("rewards chart.json rewarded.json").Status, 0);
    EXPECT_THAT(Files.ReadAllText(PathOf("rewarded.json")), HasSubstr("\"itemType\": \"Experience_05\""));
    EXPECT_EQ(Tool("check nothing.json").Status, 1);
}

} // namespace
} // namespace Vantor
