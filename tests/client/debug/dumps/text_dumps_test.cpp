// The text dumps and exports, written and read back.
#include <gmock/gmock.h>

#include "client/debug/dumps/daily_tasks_to_text_file.h"
#include "client/debug/dumps/editor_config_extensions.h"
#include "client/debug/dumps/hotspot_items_per_area.h"
#include "client/debug/dumps/memory_stats.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/daily_tasks/daily_task_definition.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/logging/engine_log.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/sheet_rows.h"
#include "tests/support/logic/test_items.h"
#include "tests/support/sdk/temporary_directory.h"

namespace Client {
namespace {

using namespace GameLogic;
using namespace Vantor;
using testing::ElementsAre;
using testing::Pair;

// Path of the config archive in the build's content folder. The tests that use it need that
// content to have been built.
std::string SampleArchive() {
    return JoinPath(VELLMOOR_BUILD_DIR "/content", "SharedGameConfig.vta");
}

// The hour runs from 01 to 12 and carries no mark for morning or afternoon: 13:05:09 becomes
// 01-05-09, and half past midnight becomes 12-30-00. Two exports twelve hours apart on one day
// therefore share a name.
TEST(DailyTasksExportTest, TheFileIsNamedOnTheTwelveHourClock) {
    const QDate day(2026, 12, 29);
    EXPECT_EQ(DailyTasksToTextFile::FileName(QDateTime(day, QTime(13, 5, 9))), "dailyTasks_29122026_01-05-09.txt");
    EXPECT_EQ(DailyTasksToTextFile::FileName(QDateTime(day, QTime(0, 30, 0))), "dailyTasks_29122026_12-30-00.txt");
    EXPECT_EQ(DailyTasksToTextFile::FileName(QDateTime(QDate(2027, 3, 4), QTime(12, 0, 59))),
              "dailyTasks_04032027_12-00-59.txt");
}

TEST(DailyTasksExportTest, TheSampleGamesTasksAreWrittenOneALineAndReadBack) {
    const auto config = EditorConfigExtensions::LoadLocalConfig(SampleArchive());
    TemporaryDirectory directory;
    const QDateTime noon(QDate(2026, 12, 29), QTime(12, 15, 0));
    const std::string path = DailyTasksToTextFile::ExportTutorialDialogue(*config, noon, directory.Path());
    EXPECT_EQ(path, directory.PathOf("dailyTasks_29122026_12-15-00.txt"));

    const std::vector<std::string> lines = FileSystem::Current().ReadAllLines(path);
    // The pointers lead into the config, which has to outlive this list. The order of the table is
    // also the order of the lines in the file.
    std::vector<const DailyTaskDefinition*> tasks;
    for (const DailyTaskDefinition& task : config->DailyTasks.Values()) tasks.push_back(&task);
    ASSERT_FALSE(tasks.empty());
    ASSERT_EQ(lines.size(), tasks.size());

    // The last line is parsed as a sheet of one row. Lines are numbered from 1, so the number in
    // its first cell equals the count of tasks, which would not hold if a line had been skipped or
    // numbered from 0.
    const SpreadsheetContent sheet = GameConfigHelper::ParseCsvToSpreadsheet("DailyTasks", lines.back());
    const DailyTaskDefinition& last = *tasks.back();
    EXPECT_THAT(sheet.Cells().front(),
                ElementsAre(Format("DailyTaskDefinition_{0}", tasks.size()), Format("{0}", last.StartLevel),
                            Format("{0}", last.EndLevel), EnumToString(last.RequiredItemType.Key()),
                            Format("{0}", last.RequiredItemsAmount), EnumToString(last.RewardItemType.Key()),
                            Format("{0}", last.RewardItemAmount)));

    // A second export in the same second replaces the first.
    const std::string again = DailyTasksToTextFile::ExportTutorialDialogue(*config, noon, directory.Path());
    EXPECT_EQ(again, path);
    EXPECT_EQ(FileSystem::Current().ReadAllLines(again), lines);
}

// The reward type is left unset, which gives an empty cell between the two commas before the 4.
// The same task is passed twice to show that the number comes from the position in the list and
// not from the task.
TEST(DailyTasksExportTest, AMissingItemIsWrittenAsNothingAndNoTasksMakeAnEmptyFile) {
    DailyTaskDefinition task;
    task.StartLevel = 3;
    task.EndLevel = 9;
    task.RequiredItemType = VantRef<ItemDefinition>::FromKey(ItemType::Lamp_02);
    task.RequiredItemsAmount = 2;
    task.RewardItemAmount = 4;
    const DailyTaskDefinition* tasks[] = {&task, &task};
    EXPECT_EQ(DailyTasksToTextFile::ExportLines(tasks),
              "DailyTaskDefinition_1,3,9,Lamp_02,2,,4\nDailyTaskDefinition_2,3,9,Lamp_02,2,,4\n");
    EXPECT_EQ(DailyTasksToTextFile::ExportLines({}), "");
}

// Sets up three short chains and five hotspots whose totals can be worked out by hand. Chain order
// sets the level: GardenTools_04 is level 4 and Lamp_02 is level 2. The first four hotspots belong
// to the gate area, the fifth to the next one.
class ItemsPerAreaTest : public LogicTest {
protected:
    ItemsPerAreaTest() {
        AddChain(
            Config(), "Tools",
            {ItemType::GardenTools_01, ItemType::GardenTools_02, ItemType::GardenTools_03, ItemType::GardenTools_04});
        AddChain(Config(), "Lamps", {ItemType::Lamp_01, ItemType::Lamp_02});
        AddChain(Config(), "Chests", {ItemType::BrownChest_01});
        // Each row has two groups for requirements and two for rewards, and empty cells leave a
        // group out. The amounts 7 and 100 sit on rows that must not count, so including one by
        // mistake would change the lamp total plainly.
        AddRows<HotspotDefinitionSource>(
            Config().HotspotDefinitions,
            "Id,Type,[RequirementType],[RequirementId],[RequirementAmount],[RequirementType],[RequirementId],"
            "[RequirementAmount],[RewardType],[RewardId],[RewardAux0],[RewardAmount],[RewardType],[RewardId],"
            "[RewardAux0],[RewardAmount]\n"
            "DrivewayGateRemoveLongGrass,MergeGoal,Item,GardenTools_04,3,Item,Lamp_01,1,"
            "Currency,Experience,,5,Item,BrownChest_01,Garage,4\n"
            "DrivewayGateRemoveFallenTree,UnlockArea,Item,Lamp_02,7,,,,,,,,,,,\n"
            "DrivewayGateClearVellmoorSign,MergeGoal,Item,Lamp_02,2,,,,Item,BrownChest_01,Garage,1,,,,\n"
            "DrivewayGateLastHotspot,MergeGoal,Item,Lamp_02,100,,,,,,,,,,,\n"
            "DrivewayRemoveTrash1,MergeGoal,Item,Lamp_02,1,,,,Currency,Coins,,1,Item,BrownChest_01,Garage,1\n",
            Config());
    }
};

// Each level is worth two items of the level below, so an item of level n counts as 2 to the power
// of n - 1. For the lamps that is 1 of level 1 plus 2 of level 2, which makes 5. The area unlock
// would have added 14 and the last hotspot 200.
TEST_F(ItemsPerAreaTest, GoalsCountInFirstLevelItemsAndTheLastHotspotOfTheRangeIsLeftOut) {
    const AreaItemCounts gate = HotspotItemsPerAreaDebugHelper::GetItemAndRewardCountsInHotspots(
        FinishedConfig(), HotspotId::DrivewayGateRemoveLongGrass, HotspotId::DrivewayGateLastHotspot);
    // 3 of level 4 are 24 of level 1; the area unlock and the last hotspot do not count.
    EXPECT_THAT(gate.ItemsNeeded, ElementsAre(Pair(ItemType::GardenTools_01, 24), Pair(ItemType::Lamp_01, 1 + 4)));
    // Only a second reward counts, and as one item whatever its amount.
    EXPECT_THAT(gate.RewardItems, ElementsAre(Pair(ItemType::BrownChest_01, 1)));
    // The 5 experience points of the first row stand in its first reward group, so they are not
    // counted.
    EXPECT_EQ(gate.Experience, 0);
}

TEST_F(ItemsPerAreaTest, TheTableListsEachTypeUnderTheFirstAreaThatCountsItAndReadsBackAsASheet) {
    std::vector<std::string> log;
    // The redirection lasts as long as this object. It writes into the list above, which is
    // declared first and so is destroyed after it.
    const Subscription redirection =
        EngineLog::Redirect([&](EngineLogType, std::string_view text) { log.emplace_back(text); });
    const std::string table = HotspotItemsPerAreaDebugHelper::DumpItemAmountsIntoLog(FinishedConfig());
    EXPECT_THAT(log, testing::Contains(table));

    const SpreadsheetContent sheet = GameConfigHelper::ParseCsvToSpreadsheet("Areas", table);
    const auto& rows = sheet.Cells();
    // Five rows are the header, three item types and the experience row. The header has an empty
    // corner cell followed by 13 areas.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].size(), 14u);
    EXPECT_EQ(rows[0][1], "Driveway Gate");
    // The ampersand in an area name comes through the CSV unchanged.
    EXPECT_EQ(rows[0][13], "Vellmoor Stairs & Plaza");
    EXPECT_THAT(std::vector(rows[1].begin(), rows[1].begin() + 4), ElementsAre("GardenTools_01", "24", "0", "0"));
    // The second area asks for one Lamp_02, worth 2. Its type already has a row from the gate
    // area, so the amount goes into that row and no new one is begun.
    EXPECT_THAT(std::vector(rows[2].begin(), rows[2].begin() + 4), ElementsAre("Lamp_01", "5", "2", "0"));
    EXPECT_THAT(std::vector(rows[3].begin(), rows[3].begin() + 4), ElementsAre("BrownChest_01", "1", "1", "0"));
    EXPECT_EQ(rows[4][0], "Experience");
    EXPECT_EQ(rows[4][13], "0");
}

// Cells before the area in which a type first appears stay empty, and later areas without it get a
// 0. Wood starts in A and reads 2,1,0, while the lamp starts in B and reads blank,5,0. Needed
// items come before rewards, and experience always comes last.
TEST(ItemsPerAreaTableTest, ALaterAreaStartsItsTypesInItsOwnColumn) {
    const std::string table = HotspotItemsPerAreaDebugHelper::WriteItemsPerAreaIntoFile(
        {"A", "B", "C"}, {{{ItemType::Wood_01, 2}}, {{ItemType::Lamp_01, 5}, {ItemType::Wood_01, 1}}, {}},
        {{}, {}, {{ItemType::BrownChest_01, 1}}}, {0, 0, 0});
    EXPECT_EQ(table,
              ",A,B,C\n"
              "Wood_01,2,1,0\n"
              "Lamp_01,,5,0\n"
              "BrownChest_01,,,1\n"
              "Experience,0,0,0\n");
}

// Division drops the remainder: 1572864 bytes are one and a half mebibytes and show as 1, and 1000
// bytes show as 0. The small third figure replaces the current value but leaves the maximum at 3.
TEST(MemoryStatsTest, FiguresAreWholeMebibytesAndTheMaximumStays) {
    MemoryStats stats;
    stats.Record(1572864);
    EXPECT_EQ(stats.ToString(), "Memory stats: Resident=1Mb MaxResident=1Mb");
    stats.Record(3 * 1048576);
    stats.Record(1000);
    EXPECT_EQ(stats.ToString(), "Memory stats: Resident=0Mb MaxResident=3Mb");
    // Update takes a real reading of the process, whose size is not known here. All that can be
    // checked is that the maximum has not fallen below the 3 mebibytes recorded before.
    stats.Update();
    EXPECT_GE(stats.MaxResident, 3 * 1048576);
}

// Loads the archive and checks that the config counts as initialized and holds hotspots. The
// second load points at an empty folder and must throw; the check accepts any standard exception,
// so the exact type is left open.
TEST(EditorConfigTest, TheLocalConfigIsTheShippedArchiveAndAMissingOneFails) {
    const auto config = EditorConfigExtensions::LoadLocalConfig(SampleArchive());
    EXPECT_TRUE(EditorConfigExtensions::IsInitialized());
    EXPECT_GT(config->HotspotDefinitions.Count(), 0);
    TemporaryDirectory directory;
    EXPECT_THROW(EditorConfigExtensions::LoadLocalConfig(directory.PathOf("SharedGameConfig.vta")), std::exception);
}

} // namespace
} // namespace Client
