/*
 * Builds game configs from hand-written rows and sheets and checks which are refused, with which
 * words, and what the accepted ones hold. The fair and the market come from AddFair and AddMarket,
 * whose optional rows change single columns. BuildFailure turns a failed build into its message.
 * Level sets are tested for the arithmetic between points and levels, and boards are read from
 * spreadsheet rows that BoardSheet lays out.
 */
#include "logic/config/build/config_extensions.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/events/boards/board_sheet.h"
#include "logic/events/levels/event_levels.h"
#include "logic/events/shop_events/event_offer_info.h"
#include "logic/events/shop_events/shop_event_info.h"
#include "tests/support/logic/event_game.h"

namespace GameLogic {
namespace {

using EventConfigTest = EventTest;

// Empties the schedule columns of the row it is combined with; it is added with plus, like the
// other changes.
const Row Unscheduled{{"#TimeMode", ""},   {"#StartDate", ""}, {"#StartTime", ""}, {"#Duration", ""},
                      {"#EndingSoon", ""}, {"#Preview", ""},   {"#Review", ""},    {"#Recurrence", ""}};

// The rows are added inside FailureOf as well, so one that is refused on entry is reported like
// one that fails when the config is finished. Each call has a game of its own, which keeps the
// cases apart.
std::string BuildFailure(const std::function<void(EventGame&)>& addRows) {
    EventGame game;
    return FailureOf([&] {
        addRows(game);
        game.FinishedConfig();
    });
}

TEST(BoardEventRows, InconsistentOnesAreRefused) {
    const std::string mismatch =
        "Schedule mismatch between hinted shop event, will cause issues with extensions [shopEvent=Market] ";
    const Row hinting{{"HintedShopEvent", "Market"}};
    // An empty text means that the build succeeds. A Duration of 1d no longer matches the hinted
    // Market, which is refused unless MaxExtensions is 0; a fair with no schedule at all is
    // refused even then. "Left, Up, Up" both lacks Down and repeats Up, and the missing entry is
    // the one reported. Duplicates are named once each, in the order of their first appearance.
    const std::pair<Row, std::string> cases[] = {
        {{}, ""},
        {{{"Levels", "AtEnd"}}, ""},
        {{{"Levels", "Empty"}}, "Event level set Empty has no levels"},
        {hinting + Row{{"Levels", "AtEnd"}},
         "Unable to support [rewardingType=EventEnded] with [shopEvent=Code.GameLogic.GameEvents.ShopEventInfo], "
         "requires refactoring in order to support both"},
        {{{"Tasks", "Selfish"}}, "Cannot assign same task id [Selfish] to the UnlockTasks"},
        {{{"Tasks", "Lost"}}, "Missing reference in: [Lost], UnlockTasks ->Nowhere not found in EventTasks"},
        {{{"Tasks", "Left, Up, Up"}}, "[EventId=Fair] is missing a entry for Down in the EventTasks."},
        {{{"Tasks", "Up, Right, Down, Down, Up, Up"}},
         "[EventId=Fair]contains duplicate entries in EventTasks [entries=Up,Down]"},
        {hinting, ""},
        {hinting + Row{{"#Duration", "1d"}}, mismatch},
        {hinting + Row{{"#Duration", "1d"}, {"MaxExtensions", "0"}}, ""},
        {hinting + Unscheduled + Row{{"MaxExtensions", "0"}}, mismatch},
        {{{"Levels", "LoopingAtEnd"}, {"EndPopupId", ""}},
         "Unsupported setup for event levels with [Progression=Looping] and [Rewarding=EventEnded]"},
        {{{"Levels", "AtEnd"}, {"RewardClaimPopupId", ""}},
         "Event has [Rewarding=EventEnded] which requires entries for [EndPopupId] and/or [RewardClaimPopupId]"},
        {{{"Levels", ""}}, ArgumentNullException("eventLevels").Message()},
    };
    for (const auto& [changes, message] : cases) {
        // Selfish, Lost and the market are present in every case, also in those that build: a
        // broken task does harm only when the fair lists it, and a hint to Market finds its row.
        const auto addRows = [&](EventGame& game) {
            game.AddTask("Selfish", {{"UnlocksTasks", "Selfish"}});
            game.AddTask("Lost", {{"UnlocksTasks", "Nowhere, Lost"}});
            game.AddMarket();
            game.AddFair(changes);
        };
        EXPECT_EQ(BuildFailure(addRows), message) << testing::PrintToString(changes);
    }
}

TEST(EventRows, InconsistentTasksLevelsAndOffersAreRefused) {
    EXPECT_EQ(BuildFailure([](EventGame& game) { game.AddTask("Easy", {{"RequirementType", "IsDeveloper"}}); }),
              "Task needs at least a single requirement, cannot be zero [task=Easy]");
    EXPECT_EQ(BuildFailure([](EventGame& game) {
                  game.Add<EventLevelInfoSource>(game.Config().EventLevels,
                                                 {{"EventLevelId", "Free"}, {"RequiredPoints", "0"}});
              }),
              "requiredPoints need to be more than zero");
    EXPECT_EQ(BuildFailure([](EventGame& game) { game.AddMarket({{"Levels", "Empty"}}); }),
              "Event level set Empty has no levels");
    EXPECT_EQ(BuildFailure([](EventGame& game) {
                  game.AddOffer("Late",
                                {{"PrecursorId", "A, B"}, {"PrecursorConsumed", "true"}, {"PrecursorDelay", "0, 0"}});
              }),
              "Market: PrecursorId, PrecursorConsumed and PrecursorDelay lists don't have equal lengths");
}

TEST_F(EventConfigTest, LifetimeAndCooldownCountOnlyWithoutASchedule) {
    // The fair keeps its schedule, so its 3h and 1h are ignored and both specs are schedule based.
    // The market has its schedule emptied and takes the 3h; with no Cooldown passed it gets zero.
    AddFair({{"Lifetime", "3h"}, {"Cooldown", "1h"}});
    AddMarket(Unscheduled + Row{{"Lifetime", "3h"}});

    const BoardEventInfo& fair = FinishedConfig().BoardEvents[EventId::FromString("Fair")];
    EXPECT_TRUE(fair.ActivableParams->Lifetime.As<VantActivableLifetimeSpec::ScheduleBased>());
    EXPECT_TRUE(fair.ActivableParams->Cooldown.As<VantActivableCooldownSpec::ScheduleBased>());
    EXPECT_EQ(fair.ExtensionPurchaseSafetyMargin, VantDuration::FromMinutes(1));

    const VantActivableParams& market = *FinishedConfig().ShopEvents[EventId::FromString("Market")].ActivableParams;
    EXPECT_EQ(Cast<VantActivableLifetimeSpec::Fixed>(*market.Lifetime).Duration, VantDuration::FromHours(3));
    EXPECT_EQ(Cast<VantActivableCooldownSpec::Fixed>(*market.Cooldown).Duration, VantDuration::Zero);
}

TEST_F(EventConfigTest, LevelArithmetic) {
    const EventLevels& linear = FinishedConfig().LevelSets[EventLevelSetId::FromString("Linear")];
    const EventLevels& looping = FinishedConfig().LevelSets[EventLevelSetId::FromString("Looping")];

    // Linear has thresholds 10, 30 and 60, and then no next one. Looping repeats the steps of 10,
    // 20 and 30 from there: 70, 90, 120, 130. So 75 points lie past 70, which is level 4, and the
    // next level comes at 90. Points of -1 give level -1 with 0 as the next threshold.
    const struct {
        const EventLevels& Set;
        int32_t Points;
        int32_t Level;
        Nullable<int32_t> NextLevelPoints;
    } cases[] = {
        {linear, 0, 0, 10},       {linear, 9, 0, 10},           {linear, 10, 1, 30},  {linear, 59, 2, 60},
        {linear, 60, 3, nullptr}, {linear, 10'000, 3, nullptr}, {looping, 60, 3, 70}, {looping, 75, 4, 90},
        {looping, 120, 6, 130},   {looping, -1, -1, 0},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(expected.Set.TryGetLevelAtPoints(expected.Points), expected.Level) << expected.Points;
        EXPECT_TRUE(expected.Set.GetNextLevelPoints(expected.Points) == expected.NextLevelPoints) << expected.Points;
    }

    EXPECT_EQ(*linear.GetPointsToNextLevel(29), 1);
    // Beyond the last level the points stay at its threshold, while GetLevel, whose entries here
    // are 0 to 2, gives nothing for 3.
    EXPECT_EQ(linear.GetPointsAtLevel(5), 60);
    EXPECT_FALSE(linear.GetLevel(3));
    EXPECT_FALSE(looping.MaxLevelReached(100));
    const auto rewardOf = [&](int32_t entry) { return linear.GetLevel(entry)->Rewards->at(0); };
    // The first level is included and the last is not: levels 2, 3 and 4 map to entries 2, 0 and 1
    // of the three that the loop repeats.
    EXPECT_TRUE(looping.GetRewardsUntilLevel(2, 5) == (RewardList{rewardOf(2), rewardOf(0), rewardOf(1)}));

    const auto& levels = *linear.LevelsInfos;
    // The repeated entry sits at index 2 and needs the same points as the one before it; equal is
    // refused like less.
    EXPECT_EQ(FailureOf([&] { EventLevels({levels[0], levels[1], levels[1]}, EventLevels::LevelProgression::Linear); }),
              "Following levels need to exceed the former levels in their required points, can't be less than equal. "
              "See index: 2");
}

// Makes one block of eleven rows: a header, the row with the board's name, and nine rows of seven
// cells for the layout. The given cell lands in rows[2][1], which the messages call B3 because a
// sheet counts its rows from 1.
std::vector<SheetCells> BoardSheet(const std::string& secondCell) {
    std::vector<SheetCells> rows{{"Header"}, {"Shed", "Name", "Description"}};
    rows.resize(11, SheetCells(7, "None Visible"));
    rows[2][1] = secondCell;
    return rows;
}

std::vector<BoardInfo> Read(std::vector<SheetCells> rows) {
    return ConfigExtensions::ReadBoards(SpreadsheetContent("Boards", std::move(rows)));
}

TEST(BoardSheet, HasABlockForEachBoard) {
    std::vector<SheetCells> rows = BoardSheet("bottle_01  visible");
    // The second block brings no header: its name row is index 11, and the resize to 21 adds its
    // nine layout rows.
    rows.push_back({"Attic", "Name", "Description", "Currency Coins 5", "AtticView"});
    rows.resize(21, SheetCells(7, "Drawer_01 Visible"));

    const std::vector<BoardInfo> boards = Read(rows);
    ASSERT_EQ(boards.size(), 2U);
    // Cells are stored row by row, so index 1 is the second cell of the first row. Its lower-case
    // text and double space are accepted.
    EXPECT_EQ(boards[0].BoardLayout->at(1), (BoardCell{ItemType::Bottle_01, ItemVisibility::Visible}));
    EXPECT_TRUE(boards[0].ItemSellCost.As<NoCost>());
    EXPECT_FALSE(boards[0].BoardPrefabId);
    EXPECT_EQ(Cast<CurrencyCost>(*boards[1].ItemSellCost).CurrencyAmount, 5);
    EXPECT_EQ(boards[1].BoardPrefabId.Value(), "AtticView");
}

TEST(BoardSheet, RefusesBadLayouts) {
    std::vector<SheetCells> narrow = BoardSheet("Bottle_01 Visible");
    // Index 4 is sheet row 5, the third of the layout, so the widths show a 6 in third place and
    // the missing cell is G5.
    narrow[4].pop_back();
    std::vector<SheetCells> shallow = BoardSheet("Bottle_01 Visible");
    // Eight rows of seven give 56 cells instead of 63.
    shallow.pop_back();

    const std::pair<std::vector<SheetCells>, std::string> cases[] = {
        // The first cell that the short row lacks.
        {narrow,
         "Malformed board - check dimensions - should be 9 by 7, instead widths are: 7,7,6,7,7,7,7,7,7 (sheet Boards, "
         "cell G5)"},
        {shallow,
         "Supplied board layout is invalid in size (count != 7 * 9) which is the expected size for merge boards (sheet "
         "Boards, row 2)"},
        {BoardSheet("None Visible"),
         "Supplied board layout contains only none items, board should have at least not None item (sheet Boards, row "
         "2)"},
        {BoardSheet("Bottle_01 PartiallyVisible"),
         "Supplied board layout contains no visible items, board should have at least one Visible state that is not "
         "None item (sheet Boards, row 2)"},
        {BoardSheet("Bottle_01 Seen"), "Unable to parse ItemVisibility from [source=Seen] (sheet Boards, cell B3)"},
    };
    for (const auto& [rows, message] : cases) EXPECT_EQ(FailureOf([&] { Read(rows); }), message);
}

TEST_F(EventConfigTest, ABoardRowHasItsStoredBytes) {
    BoardInfo board;
    board.BoardId = MergeBoardId::FromString("A");
    // Gives the layout an empty list; members that aren't assigned here go into the bytes with
    // their defaults.
    board.BoardLayout.Emplace();
    board.Width = 7;
    board.Height = 9;

    const std::vector<uint8_t> expected{0x0F, 0x02, 0x0C, 0x02, 0x02, 0x41, 0x0C, 0x04, 0x01, 0x0C,
                                        0x06, 0x01, 0x12, 0x08, 0x00, 0x0F, 0x02, 0x0A, 0x0E, 0x02,
                                        0x0C, 0x12, 0x0E, 0x0E, 0x00, 0x0C, 0x10, 0x01, 0x11};
    EXPECT_EQ(VantSerialization::SerializeTagged(board, VantSerializationFlags::IncludeAll), expected);
}

} // namespace
} // namespace GameLogic
