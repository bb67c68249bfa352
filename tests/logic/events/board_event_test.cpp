/*
 * Plays board events against a simulated clock and checks what the player's state, pockets,
 * rewards and analytics show as the phases pass. Tests add config rows first, then RunToHour moves
 * the game on, and small helpers query the event named Fair. By its schedule the fair is previewed
 * from hour 12, runs from 24 to 72, may be extended, stays in review until 84 and returns a week
 * later. The last two tests leave the phases alone and pin down the stored bytes of event states
 * and how they are read back.
 */
#include "logic/analytics/timed_event_analytics.h"
#include "logic/analytics/trigger_events.h"
#include "logic/board/merge_board.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/boards/board_info.h"
#include "logic/events/game_event_extensions.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/items/shop_item.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/features/analytics/analytics_event.h"
#include "sdk/serialization/serialization_exceptions.h"
#include "tests/support/logic/event_game.h"

namespace GameLogic {
namespace {

using namespace GameEventExtensions;
using enum ItemType;
using BoardEventTest = EventTest;

const EventId Fair = EventId::FromString("Fair");

// The lookup's result is dereferenced, so callers first run the clock to the fair's start at hour
// 24, when its state exists.
BoardEventModel& State(EventGame& game) {
    return *Ptr(game.Player().BoardEvents->TryGetState(Fair));
}

// Returns the rewards of the task; the list is empty when the task isn't available or has no entry
// in the config.
RewardList Complete(EventGame& game, std::string_view task) {
    return State(game).CompleteTask(EventTaskId::FromString(task), game.Player());
}

std::string Tasks(EventGame& game) {
    return Join(" ", *State(game).AvailableTaskIds);
}

size_t Buttons(EventGame& game) {
    return GetVisibleBoardEvents(game.Player()).ToVector().size();
}

TEST(BoardEvent, LivesThroughAllItsPhases) {
    EventGame::PlayWithAndWithoutSaving([](EventGame& game) {
        // AtEnd holds the level rewards back until the event is resolved. The portal item is the
        // one whose uncovered copies leave the garage when the event ends.
        game.AddFair({{"Levels", "AtEnd"}, {"PortalItem", "Drawer_01"}, {"StartPopupId", "Start"}});
        game.SetGarage({{Drawer_01, ItemVisibility::Visible},
                        {Drawer_01, ItemVisibility::PartiallyVisible},
                        {Drawer_01, ItemVisibility::Visible}});
        const BoardEventInfo& info = game.FinishedConfig().BoardEvents[Fair];
        // Asks afresh at each call, so it gives the start (24) during the preview, the end (72)
        // while the event runs and the end of the review (84) after that.
        const auto countdown = [&] { return *GetActivationStartOrEnd(info, game.Player()); };

        game.RunToHour(11);
        EXPECT_EQ(Buttons(game), 0U);

        game.RunToHour(12);
        EXPECT_TRUE(IsInPreview(info, game.Player()));
        EXPECT_EQ(Buttons(game), 1U);
        EXPECT_EQ(countdown(), Hour(24));

        game.RunToHour(24);
        EXPECT_EQ(countdown(), Hour(72));
        EXPECT_TRUE(State(game).IsPlayable && State(game).HasItemAccessToBoard(game.Player()));
        EXPECT_FALSE(State(game).NotedPhaseActive || State(game).NotedPhasePreview);
        // No bottle has been placed or merged by the test yet, so Bottle_02 was discovered through
        // the start of the event itself.
        EXPECT_TRUE(game.Player().ProgressState->HasItemBeenDiscovered(Bottle_02));
        EXPECT_FALSE(game.Player().ProgressState->HasItemBeenDiscovered(Bottle_03));
        Complete(game, "Start");
        State(game).UpdateEventSeenState(game.Player());
        EXPECT_EQ(State(game).Level, 2);
        game.Player().Wallet->AddItemToPocket(Drawer_01, MergeBoardId::Garage);
        State(game).PocketItems.push_back(Bottle_01);

        game.RunToHour(66);
        EXPECT_TRUE(IsEndingSoon(info, game.Player()));

        game.RunToHour(72);
        // While an extension is on offer the board counts as ended but is kept, because an
        // extension lets play go on. Resolving has to wait until that choice is settled.
        EXPECT_TRUE(State(game).RequestExtension && State(game).MergeBoard->HasEnded());
        EXPECT_FALSE(State(game).IsPlayable || State(game).CanBeResolved ||
                     State(game).HasItemAccessToBoard(game.Player()));
        EXPECT_EQ(game.CountInGarage(Drawer_01), 1) << "Only the covered one stays";
        EXPECT_TRUE(game.Pocket().empty());
        EXPECT_EQ(countdown(), Hour(84));
        ASSERT_TRUE(game.Player().BoardEvents->TryExtendLatestActivation(Fair, game.Player()));

        game.RunToHour(75);
        EXPECT_TRUE(State(game).IsPlayable && !State(game).MergeBoard->HasEnded());
        // The pocket was empty at hour 72, so this drawer was handed out by the extension.
        EXPECT_EQ(game.Pocket(), std::vector{Drawer_01});

        game.RunToHour(77);
        // The extension has run out by now. The board is gone, yet its identifier can still be
        // asked for.
        EXPECT_FALSE(State(game).MergeBoard);
        EXPECT_EQ(State(game).GetBoardIdentifier().Value(), "FairBoard");
        EXPECT_TRUE(State(game).PocketItems.empty() && Tasks(game).empty() && game.Pocket().empty());
        EXPECT_TRUE(State(game).CanBeResolved);
        EXPECT_EQ(Buttons(game), 2U) << "For its review, and for its rewards";
        EXPECT_EQ(game.GemsGained(), 0);
        State(game).Resolve(game.Player());
        EXPECT_EQ(game.GemsGained(), 3);
        EXPECT_FALSE(State(game).CanBeResolved);

        game.RunToHour(84);
        EXPECT_EQ(Buttons(game), 0U);

        // The same hour of the next week, 168 + 24 = 192, starts a second activation with a new
        // board and the first task again.
        game.RunToHour(HoursPerWeek + 24);
        EXPECT_EQ(State(game).NumActivated, 2);
        EXPECT_EQ(Tasks(game), "Start");
        // One sum covers four counters: 0 means that they were all reset, provided none is
        // negative.
        EXPECT_EQ(State(game).Points + State(game).Level + State(game).ConsumedLevel + State(game).CompletedTaskCount,
                  0);
        EXPECT_FALSE(State(game).RequestExtension || State(game).MergeBoard->HasEnded());
    });
}

TEST_F(BoardEventTest, UnlockedTasksTakeThePlaceOfTheCompletedOneInReverse) {
    AddFair();
    SetGarage({{Bottle_02, ItemVisibility::Visible}});
    RunToHour(24);
    EXPECT_EQ(State(*this).GetCountOfCanCompletableTasks(Player()), 0);

    Complete(*this, "Start");
    EXPECT_EQ(Tasks(*this), "Right Left");
    EXPECT_EQ(State(*this).GetCountOfCanCompletableTasks(Player()), 1) << "One bottle lies on each board";

    // An id that the config doesn't know, put last to show that the new tasks go where Left stood
    // and not to the end.
    State(*this).AvailableTaskIds->push_back(EventTaskId::FromString("Gone"));
    EXPECT_EQ(Complete(*this, "Left").size(), 1U);
    EXPECT_EQ(Tasks(*this), "Right Down Up Gone");

    // Left has already gone from the list, so nothing happens. Gone is still listed but unknown:
    // it is dropped without a reward and without counting as completed.
    EXPECT_TRUE(Complete(*this, "Left").empty());
    EXPECT_TRUE(Complete(*this, "Gone").empty());
    EXPECT_EQ(Tasks(*this), "Right Down Up");
    EXPECT_EQ(State(*this).CompletedTaskCount, 2);
    EXPECT_EQ(CoinsGained(), 2);
}

TEST_F(BoardEventTest, LevelsPayAsTheyAreTaken) {
    AddFair();
    RunToHour(24);
    BoardEventModel& state = State(*this);

    state.AddPoints(9);
    EXPECT_FALSE(state.ReachedNextLevel());
    state.AddPoints(1);
    EXPECT_TRUE(state.ReachedNextLevel());
    // That makes 100 points in all. CurrentLevelReached takes a single level, so the seen points
    // stop at its threshold of 10; UpdateEventSeenState then takes the rest and pays 6 more gems.
    state.AddPoints(90);
    state.CurrentLevelReached(Player());
    EXPECT_EQ(GemsGained(), 1);
    EXPECT_EQ(state.LastSeenPoints, 10);

    state.UpdateEventSeenState(Player());
    EXPECT_EQ(GemsGained(), 7);
    EXPECT_EQ(state.LastSeenPoints, 100);
    EXPECT_FALSE(state.ReachedNextLevel());
    EXPECT_TRUE(state.GetAvailableRewards().empty());
}

TEST_F(BoardEventTest, SkippingTheExtensionLetsTheEventEnd) {
    AddFair({{"Levels", "AtEnd"}});
    RunToHour(24);
    Complete(*this, "Start");
    State(*this).CurrentLevelReached(Player());
    RunToHour(72);

    // Giving up the extension makes the event resolvable at once, without waiting for a tick;
    // NumFinalized is looked at only after one.
    State(*this).SkipExtension();
    EXPECT_TRUE(State(*this).CanBeResolved);
    Tick();
    EXPECT_EQ(State(*this).NumFinalized, 1);

    RunToHour(84);
    EXPECT_EQ(Buttons(*this), 0U) << "An event that is out of sight gets no button for its rewards";
}

TEST_F(BoardEventTest, RunsWithoutABoardOrAFirstTask) {
    AddFair({{"Board", ""}, {"InitialTask", ""}, {"IntroPopupId", ""}, {"PortalItem", "Drawer_01"}});
    RunToHour(12);
    EXPECT_EQ(Buttons(*this), 0U) << "A preview needs an intro popup";

    RunToHour(24);
    EXPECT_EQ(Tasks(*this), "");
    EXPECT_FALSE(State(*this).MergeBoard || State(*this).GetBoardIdentifier());
    // Access is granted although there is no board, and a preview without an intro popup counts as
    // noted.
    EXPECT_TRUE(State(*this).HasItemAccessToBoard(Player()) && State(*this).NotedPhasePreview);
    EXPECT_EQ(Buttons(*this), 1U);
    SetFeatureEnabled(GameFeatureId::GameEvents, false);
    EXPECT_EQ(Buttons(*this), 0U);

    RunToHour(72);
    EXPECT_FALSE(State(*this).RequestExtension) << "No tasks are left";
}

TEST_F(BoardEventTest, GoesOnWithoutABoardThatTheConfigGainedAfterItsStart) {
    AddFair({{"Board", ""}});
    SetGarage({{Bottle_01, ItemVisibility::Visible}});
    RunToHour(24);
    // Changes only the config: the state made at hour 24 still has no board, so from here on the
    // two disagree.
    for (BoardEventInfo& info : Config().BoardEvents.MutableValues())
        info.BoardInfo = VantRef<BoardInfo>::FromItem(Config().Boards[MergeBoardId::FromString("FairBoard")]);

    RunToHour(25);
    EXPECT_EQ(Player().GetMergeBoards().size(), 2U) << "The garage and the story event's board";
    // The garage's bottle alone is enough for Start, so the count has to work without a fair
    // board.
    EXPECT_EQ(State(*this).GetCountOfCanCompletableTasks(Player()), 1);
}

TEST_F(BoardEventTest, ReportsEachPhaseOnce) {
    AddFair();
    std::vector<std::string> reports;
    Player().IsOnline = true;
    Player().AnalyticsEventHandler =
        PlayerAnalyticsEventHandler([&](const IPlayerModelBase&, const PlayerEventBase& event) {
            // The handler receives the common base type, so the casts pick out the two kinds that
            // matter and pass over the rest.
            if (const auto* change = dynamic_cast<const AnalyticGameEventStateChanged*>(&event))
                reports.push_back(Format("{0}", change->State));
            if (dynamic_cast<const TriggerEventSeasonalEventCompleted*>(&event)) reports.emplace_back("completed");
        });

    RunToHour(24);
    // Two tasks are completed, but event_interacted_with is expected only once.
    Complete(*this, "Start");
    Complete(*this, "Left");
    RunToHour(72);
    Player().BoardEvents->TryExtendLatestActivation(Fair, Player());
    RunToHour(84);
    State(*this).Resolve(Player());
    EXPECT_EQ(Join(" ", reports),
              "event_activated event_interacted_with event_soft_finalized event_extended_activation "
              "event_finalized completed event_resolved");
}

TEST_F(BoardEventTest, TheShopDeliversToItsPocketOnlyWhileItRuns) {
    AddFair();
    BoardShopItem bottle;
    bottle.Item = Bottle_01;
    bottle.BoardId = MergeBoardId::FromString("FairBoard");
    bottle.PurchaseLimiter = MakeShared<NoLimitPurchaseLimiter>();

    // Hour 13 lies in the preview, 25 in the run and 73 after the end with an extension on offer.
    // Only one of the three bottles arrives, and the other two don't fall back to the garage's
    // pocket.
    for (const int32_t hour : {13, 25, 73}) {
        RunToHour(hour);
        bottle.CallAfterPurchase(Player());
    }
    EXPECT_EQ(State(*this).PocketItems, std::vector{Bottle_01});
    EXPECT_TRUE(Pocket().empty());
}

// Stored players and the server's replay read these bytes: a difference is a change of format.
TEST_F(BoardEventTest, EventStatesKeepTheirStoredBytes) {
    AddOffer("First");
    AddMarket({{"Offers", "First"}});
    AddFair();
    AddSpring();
    const SharedGameConfig& config = FinishedConfig();

    // The three models are built straight from their config entries, without a player or a clock,
    // so their bytes depend only on the values set here and on the defaults.
    BoardEventModel fair(config.BoardEvents[Fair]);
    fair.Points = 3;
    fair.PocketItems = {Bottle_01};
    fair.AvailableTaskIds = std::vector{EventTaskId::FromString("Start")};
    fair.IsPlayable = true;
    fair.EventOfferModel = MakeOwned<EventOfferModel>(config.EventOffers[EventOfferId::FromString("First")]);
    ShopEventModel market(config.ShopEvents[EventId::FromString("Market")]);
    market.LastSeenLevel = 2;
    market.CanBeResolved = true;
    GarageCleanupEventModel spring(config.GarageCleanupEvents[GarageCleanupEventId::FromString("Spring")]);
    spring.Level = 1;
    spring.LevelStarted = true;

    // Members of the activable state (tags 100 to 104) and of the extendable event (200 to 202), all unset.
    const std::string activable = "02c80100 02ca0100 0fcc0100 02ce0100 0fd00100";
    const std::string extendable = "0f900300 02920300 02940300";
    // Takes the common base type, yet the expected bytes start with a code for the concrete one,
    // so the three states can share this helper.
    const auto bytesOf = [](const VantActivableState& state) {
        return ToHexString(VantSerialization::SerializeTagged(state, VantSerializationFlags::Persisted));
    };
    const std::pair<std::string, std::string> cases[] = {
        // Code 2; tags 1 to 5, 7, the offer as a plain struct under 9, 11 to 15, 17 to 19, 21 and 22.
        {bytesOf(fair), "0e04 0c020846616972 020400 020606 0f0800 120a02023c 020e00 0f12020c020a4669727374" +
                            activable +
                            "11 021600 021800 021a00 021c01 121e020c0a5374617274 022200 022400 022600 "
                            "022a00 022c00" +
                            activable + extendable + "11"},
        // Code 3; the offers as a set under 2, then tags 4 to 7 and 12.
        {bytesOf(market),
         "0e06 0c020c4d61726b6574 0f0402 13c801000c0f 13ca01000c0f 11 020800 020a00 020c00 020e04 "
         "021801" +
             activable + extendable + "11"},
        // Code 5; no board yet.
        {bytesOf(spring), "0e0a 0c020c537072696e67 020402 0f0600 020801 020a00" + activable + "11"},
    };
    // The spaces only group the expected digits for reading, so they are removed from a copy
    // before the comparison.
    for (const auto& [actual, expected] : cases) {
        std::string compact = expected;
        std::erase(compact, ' ');
        EXPECT_EQ(actual, compact);
    }
}

TEST_F(BoardEventTest, ANumberInPlaceOfTheTaskListReadsAsNoTasks) {
    const auto read = [](std::vector<uint8_t> bytes) {
        return VantSerialization::DeserializeTagged<BoardEventModel>(bytes, VantSerializationFlags::Persisted);
    };

    // Tag 15, then `ConsumedLevel` = 2.
    const auto state = read({0x0F, 0x02, 0x02, 0x1E, 0x06, 0x02, 0x22, 0x04, 0x11});
    // The number is passed over without disturbing what follows: ConsumedLevel, stored after it,
    // still gets its 2.
    EXPECT_TRUE(state->AvailableTaskIds->empty());
    EXPECT_EQ(state->ConsumedLevel, 2);

    EXPECT_THROW(read({0x0F, 0x02, 0x0C, 0x1E, 0x00, 0x11}), VantSerializationException) << "A text is not excused";
}

} // namespace
} // namespace GameLogic
