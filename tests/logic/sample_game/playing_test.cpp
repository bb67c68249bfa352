// The sample game as a player meets it.
#include <gmock/gmock.h>

#include <map>
#include <ranges>
#include <set>
#include <string>

#include "logic/actions/board/drag_actions.h"
#include "logic/actions/board/item_actions.h"
#include "logic/actions/board/set_active_merge_board.h"
#include "logic/actions/board/tap_actions.h"
#include "logic/actions/debug/event_debug_actions.h"
#include "logic/actions/events/board_event_actions.h"
#include "logic/actions/events/story_event_actions.h"
#include "logic/actions/progress/hotspot_actions.h"
#include "logic/actions/progress/level_up_action.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/consumable.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/behaviours/sink.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/item_kinds.h"
#include "logic/board/item_type.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/timed_merge_board.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/game_event_extensions.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/events/story_event/story_event_layout.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/offers/player_quillory_offers_group_model.h"
#include "logic/shop/offers/quillory_offer_group_info.h"
#include "sdk/features/offers/offer_actions.h"
#include "tests/support/logic/sample_game.h"
#include "tests/support/logic/scripted_player.h"

namespace GameLogic {
namespace {

using enum ItemType;
using enum ItemVisibility;

class OpeningTest : public SampleGameTest {
protected:
    // The board is fetched anew through the player on each call, so no test line holds a reference
    // to it between actions.
    MergeBoard& Garage() { return *Player().GarageMergeBoard; }

    // Any visibility other than Visible selects the cells whose item IsItemLocked reports, which
    // is how the tests below pass PartiallyVisible. Items that are in neither state are not
    // returned.
    std::vector<Coordinate> Find(ItemType type, ItemVisibility visibility) {
        std::vector<Coordinate> cells = Garage().FindAllCoordinatesOfCertainItemType(type);
        std::erase_if(cells, [&](Coordinate cell) {
            return visibility == Visible ? !Garage()[cell]->IsItemVisible() : !Garage()[cell]->IsItemLocked();
        });
        return cells;
    }

    // A failed action ends only this helper, and before its tick. The calling test goes on, so
    // later steps may report failures that follow from the first one.
    void Do(const ModelAction& action) {
        ASSERT_TRUE(Execute(action).IsSuccess());
        Tick();
    }

    /// The player may pick either of two equal items.
    void Merge(ItemType type, ItemVisibility target) {
        // With Visible as the target both lists are the same, so the first and the last cell
        // differ only if at least two such items lie open. Two visible GardenToolBarrel_01 give
        // front() as the source and back() as the target.
        const std::vector<Coordinate> sources = Find(type, Visible);
        const std::vector<Coordinate> targets = Find(type, target);
        ASSERT_FALSE(sources.empty() || targets.empty()) << ToString(type);
        Do(TryMergeBoardMerge(MergeBoardId::Garage, sources.front(), targets.back()));
    }

    // The tap does not choose the product: the caller names what the barrel is expected to give
    // next, and exactly one more of it must lie open afterwards. at(0) throws if no
    // GardenToolBarrel_04 is visible, so the barrel merges have to come first.
    void TapBarrelFor(ItemType product) {
        const size_t before = Find(product, Visible).size();
        const Coordinate barrel = Find(GardenToolBarrel_04, Visible).at(0);
        Do(TryMergeBoardProcessActivationForCoordinate(MergeBoardId::Garage, barrel.X, barrel.Y));
        EXPECT_EQ(Find(product, Visible).size(), before + 1) << ToString(product);
    }

    // The hotspot is made visible before it is completed, and each of the two steps has its own
    // success check and tick.
    void Complete(HotspotId hotspot) {
        Do(TryMakeHotspotVisible(hotspot));
        Do(TryToCompleteHotspot(hotspot));
    }

    /// The items of the tutorial's three chains that are out of their crates.
    std::multiset<ItemType> TutorialItems() {
        // A multiset, so that a leftover second item of the same type would show in the
        // comparison. Locked items out of their crates count too, since only empty cells, crated
        // items and types of other names are passed over.
        std::multiset<ItemType> types;
        for (const Shared<MergeItem>& item : Garage().GetBoardItems()) {
            if (item && !item->IsItemInBox() && ToString(item->ItemType()).starts_with("Garden"))
                types.insert(item->ItemType());
        }
        return types;
    }
};

// The order of the steps is part of the test, since each merge needs what the taps and merges
// before it have left. A barrel that gave another product, or a layout with one item fewer, would
// fail at the step that misses it.
TEST_F(OpeningTest, TheTutorialUsesUpExactlyWhatLiesReady) {
    Do(SetActiveMergeBoard(MergeBoardId::Garage));
    Merge(GardenToolBarrel_01, Visible);
    Merge(GardenToolBarrel_02, Visible);
    // The third merge goes onto a locked item and yields the GardenToolBarrel_04 that every tap
    // below looks for.
    Merge(GardenToolBarrel_03, PartiallyVisible);
    TapBarrelFor(GardenTools_01);
    TapBarrelFor(GardenGloves_01);
    Merge(GardenGloves_01, PartiallyVisible);
    Merge(GardenGloves_02, PartiallyVisible);
    Complete(HotspotId::DrivewayRemoveTrash1);

    TapBarrelFor(GardenTools_01);
    TapBarrelFor(GardenTools_01);
    // Three GardenTools_01 lie open here, one from the first tap of all and two from the taps just
    // above. One goes onto the locked item and the other two onto each other, which gives two
    // GardenTools_02, then one GardenTools_03 for the locked one of its kind.
    Merge(GardenTools_01, PartiallyVisible);
    Merge(GardenTools_01, Visible);
    Merge(GardenTools_02, Visible);
    Merge(GardenTools_03, PartiallyVisible);
    Complete(HotspotId::DrivewayRemoveTree);

    TapBarrelFor(GardenTools_01);
    TapBarrelFor(GardenGloves_01);
    Merge(GardenGloves_01, PartiallyVisible);
    Merge(GardenGloves_02, PartiallyVisible);
    Complete(HotspotId::VellmoorStairsRemoveTrash);

    // The one GardenTools_01 comes from the last tap for tools, which no later merge uses. No
    // gloves may be left, so the hotspots must have taken what the glove merges made.
    EXPECT_THAT(TutorialItems(), testing::UnorderedElementsAre(GardenToolBarrel_04, GardenTools_01));
    // The result of the action is not looked at; the level on the next line is what counts.
    Execute(TryToDoPlayerLevelUp());
    EXPECT_EQ(Player().PlayerLevel(), 1);
    EXPECT_FALSE(ProgressState::IsShopAvailable(Player()));
}

/// The parameter seeds the player's luck.
class PlayingTest : public SampleGameTest, public testing::WithParamInterface<uint64_t> {
protected:
    // The generator is overwritten in place before the test body makes its first move, so what the
    // player draws follows from the parameter.
    PlayingTest() { *Player().Random = RandomPCG::CreateFromSeed(GetParam()); }

    // Time on the game's clock, not the time that the test takes to run.
    VantDuration TimePlayed() { return Player().CurrentTime() - StartTime; }

    // Empty cells hold null, and the && keeps them from reaching the predicate. Each match adds
    // one, as a bool turned into a number.
    int32_t CountItems(FunctionRef<bool(const MergeItem&)> matches) {
        int32_t count = 0;
        for (const Shared<MergeItem>& item : Player().GarageMergeBoard->GetBoardItems())
            count += item && matches(*item);
        return count;
    }
};

TEST_P(PlayingTest, AQuarterOfAnHourOnTheBoardAloneShowsWhatTheGameHas) {
    using Test = bool (*)(const MergeItem&);
    // Each kind leaves this map once an item of it has been seen, so whatever remains at the end
    // was never met. The lambdas capture nothing, which lets them convert to the plain function
    // pointer Test.
    std::map<std::string, Test> unseen = {
        {"chest", [](const MergeItem& item) { return item.Chest().IsChest(); }},
        {"bubble", [](const MergeItem& item) { return item.Bubble().IsInsideBubble(); }},
        {"tool", [](const MergeItem& item) { return item.Consumable().IsConsumable(); }},
        {"sink", [](const MergeItem& item) { return item.Sink().IsSink(); }},
        {"spawner", [](const MergeItem& item) { return item.Spawning().SupportsSpawning(); }},
        {"decay", [](const MergeItem& item) { return item.Decay().IsItemDecayable(); }},
    };
    // Covers everything that does not lie open, whether locked or still in its crate.
    const auto isCovered = [](const MergeItem& item) { return !item.IsItemVisible(); };
    const int32_t coveredAtFirst = CountItems(isCovered);

    ScriptedPlayer script(*this, ScriptedPlayer::Scope::BoardOnly);
    VantDuration timeIdle;
    // The loop ends by the game's clock, so it relies on the script's moves to advance that clock.
    // HasFailure stops it early, as a failed check inside a helper would not.
    while (TimePlayed() < VantDuration::FromMinutes(15) && !HasFailure()) {
        if (!script.Move()) timeIdle += ScriptedPlayer::TimePerMove;
        // Looked up after each move and not just at the end, because an item met on the way may
        // have been merged, used or lost by then. Only visible items count: a chest still in its
        // crate has not been met.
        std::erase_if(unseen, [&](const auto& kind) {
            return CountItems([&](const MergeItem& item) { return item.IsItemVisible() && kind.second(item); }) > 0;
        });
    }

    for (const auto& [kind, test] : unseen) ADD_FAILURE() << "The player met no " << kind;
    EXPECT_GE(Player().PlayerLevel(), 3);
    EXPECT_GT(Player().Wallet->GetAmountOfCoins(), StartupValues::CoinsAtStart);
    // The division rounds down: with 50 covered items at first the limit is 16, so at most 15 may
    // still be covered.
    EXPECT_LT(CountItems(isCovered), coveredAtFirst / 3);
    EXPECT_LT(timeIdle, VantDuration::FromMinutes(1));
}

TEST_P(PlayingTest, EveryHotspotCanBeCompletedAndThatReachesLevelFive) {
    // Taken from the config, so a hotspot added to the sheets must be completable too.
    const int32_t hotspotCount = Config().HotspotDefinitions.Count();
    ScriptedPlayer script(*this, ScriptedPlayer::Scope::BoardAndHotspots);
    while (Player().ProgressState->CountCompletedHotspots() < hotspotCount && !HasFailure()) {
        // Keeps a script that is stuck from looping for ever: after an hour of game time the test
        // ends and tells how many hotspots were done.
        ASSERT_LT(TimePlayed(), VantDuration::FromHours(1))
            << Player().ProgressState->CountCompletedHotspots() << " hotspots done";
        script.Move();
    }
    EXPECT_GE(Player().PlayerLevel(), 5);
    // A lower bound as well, so the test also fails if the hotspots can be completed too quickly.
    EXPECT_GT(TimePlayed(), VantDuration::FromMinutes(20));

    // What was played must also survive being stored.
    EXPECT_EQ(StoreAndRestore().ProgressState->CountCompletedHotspots(), hotspotCount);
}

// Both tests of PlayingTest run once for each seed, which makes six runs.
INSTANTIATE_TEST_SUITE_P(Seeds, PlayingTest, testing::Values(1, 2, 3));

TEST_F(SampleGameTest, AllThreeEventsOpenAtLevelThree) {
    // Adds up the active states of the three kinds of event, each of which is kept in a set of its
    // own on the player.
    const auto countRunning = [&] {
        PlayerModel& player = Player();
        return player.BoardEvents->GetActiveStates(player).size() + player.ShopEvents->GetActiveStates(player).size() +
               player.GarageCleanupEvents->GetActiveStates(player).size();
    };
    // Twelve hours at the starting level open nothing, while a single minute is enough after the
    // change to level 3 below. It is thus the level that holds the events back, not the time.
    Advance(VantDuration::FromHours(12));
    EXPECT_EQ(countRunning(), 0);

    // Level 2, the first decoration's, only previews them.
    Player().ProgressState->SetCurrentPlayerLevel(2);
    Advance(VantDuration::FromMinutes(1));
    EXPECT_EQ(countRunning(), 0);

    Player().ProgressState->SetCurrentPlayerLevel(3);
    Advance(VantDuration::FromMinutes(1));
    EXPECT_EQ(countRunning(), 3);
}

// One event board with the numbers that its layout and prizes should give.
struct Hunt {
    // Becomes the last part of the test's name, so it must be unique among the rows and made of
    // letters, digits or underscores.
    const char* Name;
    MergeBoardId Board;
    int32_t OpeningLevel;
    /// Cells that the layout leaves empty. An item that the sheets lack would leave one more.
    int32_t EmptyCells;
    /// The items of the first prize, merged by type.
    size_t FirstPrizeItems;
};

class TreasureHuntTest : public SampleGameTest, public testing::WithParamInterface<Hunt> {};

TEST_P(TreasureHuntTest, OpensAtItsLevelAndPaysForRosettes) {
    const Hunt hunt = GetParam();
    const TimedMergeBoard& row = Player().Config().TimedMergeBoards[hunt.Board];
    // Both sides of the limit are checked: for the Garden row, level 6 must be refused and level 7
    // accepted.
    Player().ProgressState->SetCurrentPlayerLevel(hunt.OpeningLevel - 1);
    EXPECT_FALSE(PassesRequirements(row, Player()));
    Player().ProgressState->SetCurrentPlayerLevel(hunt.OpeningLevel);
    EXPECT_TRUE(PassesRequirements(row, Player()));
    EXPECT_TRUE(ProgressState::UnfoldEventCalendarView(Player()));
    // Has to succeed before EventMergeBoard is dereferenced below.
    ASSERT_TRUE(Execute(StartNewEventBoard(hunt.Board)).IsSuccess());

    const MergeBoard& board = *Player().EventMergeBoard;
    // Counted before the script's first move, while the board is still as its layout filled it.
    EXPECT_EQ(std::ranges::count_if(board.GetBoardItems(), [](const auto& item) { return !item; }), hunt.EmptyCells);

    ScriptedPlayer script(*this, ScriptedPlayer::Scope::BoardOnly, hunt.Board);
    const int32_t firstPrize = 42;
    // The loop counts moves instead of time. A board that cannot yield 42 points fails after 600
    // moves and reports the points reached.
    for (int32_t moves = 0; Player().ProgressState->GetEventProgress(hunt.Board) < firstPrize; ++moves) {
        ASSERT_LT(moves, 600) << Player().ProgressState->GetEventProgress(hunt.Board) << " points";
        script.Move();
    }

    // The board is put into its collection state first and ended after that. The prize is then
    // looked for in the pocket of the garage, not on the event board.
    ASSERT_TRUE(Execute(SetCurrentEventBoardToCollection()).IsSuccess());
    ASSERT_TRUE(Execute(EndCurrentEventBoard()).IsSuccess());
    EXPECT_EQ(Player().Wallet->GetAllItemsInPocket(MergeBoardId::Garage).size(), hunt.FirstPrizeItems);
}

// The numbers in each row are the opening level, the empty cells and the items of the first prize:
// Garden opens at level 7, with 1 empty cell and 3 prize items.
INSTANTIATE_TEST_SUITE_P(SampleGame, TreasureHuntTest,
                         testing::Values(Hunt{"Garden", MergeBoardId::LegacyEventCassimer, 7, 1, 3},
                                         Hunt{"Beach", MergeBoardId::LegacyEventQuessaVintha, 8, 0, 1},
                                         Hunt{"City", MergeBoardId::LegacyEventOrrith, 9, 0, 2}),
                         [](const testing::TestParamInfo<Hunt>& info) { return std::string(info.param.Name); });

TEST_F(SampleGameTest, TheJamContestPaysOnlyWhenItIsOver) {
    const EventId contest = EventId::FromString("JamContest");
    // Advances in steps of six hours until the contest is in the wanted state, and gives up after
    // 28 steps, which is a week. The ASSERT leaves only the lambda, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    const auto waitUntilRunningIs = [&](bool isRunning) {
        for (int32_t hours = 0; Player().BoardEvents->IsActive(contest, Player()) != isRunning; hours += 6) {
            ASSERT_LT(hours, 7 * 24);
            Advance(VantDuration::FromHours(6));
        }
    };
    Player().ProgressState->SetCurrentPlayerLevel(8);
    ASSERT_NO_FATAL_FAILURE(waitUntilRunningIs(true));
    const auto diamondsBefore = Player().Wallet->GetAmountOfDiamonds();

    // The tasks are completed while the contest is still running, after the first wait and before
    // the second.
    for (const char* task : {"JamPick", "JamWeigh", "JamJar"}) {
        ASSERT_TRUE(Execute(DebugCompleteCurrentEventTask(contest, EventTaskId::FromString(task))).IsSuccess());
    }
    ASSERT_TRUE(Execute(UpdateBoardEventLastSeenState(contest)).IsSuccess());
    ASSERT_NO_FATAL_FAILURE(waitUntilRunningIs(false));
    // The end of the contest alone must not pay anything; the 10 diamonds arrive only with
    // ResolveBoardEvent below.
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamondsBefore);

    // A day more is for sale while tasks are left; without it the contest ends at the next tick.
    if (Player().BoardEvents->TryGetState(contest)->RequestExtension) {
        ASSERT_TRUE(Execute(SkipBoardEventExtension(Config().BoardEvents[contest])).IsSuccess());
        Advance(VantDuration::FromMinutes(1));
    }
    EXPECT_TRUE(Execute(ResolveBoardEvent(Config().BoardEvents[contest])).IsSuccess());
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamondsBefore + 10);
}

TEST_F(SampleGameTest, APlayerNewToTheEventsFindsEachKindOfEventRunningOrAboutToStartAtEveryHourOfTheWeek) {
    // A board event's review shows only to those who took part in it, so one weekly event alone leaves a newcomer an
    // hour without any. Its stall is the other way round: the next preview cannot begin before the review is over, so
    // the fair's hour of review, in which it sells its extension, is the one hour that the pair is only in review.
    using Status = VantActivableVisibleStatus;
    // No status at all counts as not current, and so does a review.
    const auto isCurrent = [](const Nullable<Status>& status) {
        return status &&
               (status->Is<Status::InPreview>() || status->Is<Status::Active>() || status->Is<Status::EndingSoon>());
    };
    const auto isInReview = [](const Nullable<Status>& status) { return status && status->Is<Status::InReview>(); };
    Player().ProgressState->SetCurrentPlayerLevel(3);
    // 7 * 24 = 168 steps, so every hour of one week is looked at once. The flags below start
    // afresh in each of them.
    for (int32_t hour = 0; hour < 7 * 24; ++hour) {
        Advance(VantDuration::FromHours(1));
        // An event that starts on the hour is started by the next tick.
        Tick();
        const PlayerModel& player = Player();
        SCOPED_TRACE(player.CurrentTime().ToString());
        bool boardEvent = false;
        bool withItsShop = false;
        bool bothInReview = false;
        for (const Ptr<const BoardEventInfo> info : GameEventExtensions::GetVisibleBoardEvents(player)) {
            const Nullable<Status> status = player.BoardEvents->TryGetVisibleStatus(*info, player);
            boardEvent |= isCurrent(status);
            // An event without a shop of its own can still satisfy the first check, but not the
            // second.
            if (!info->HintedShopEvent) continue;
            const Nullable<Status> shop = player.ShopEvents->TryGetVisibleStatus(*info->HintedShopEvent, player);
            // Both halves must hold for the same pair: a running board event does not count
            // together with the stall of another one.
            withItsShop |= isCurrent(status) && isCurrent(shop);
            bothInReview |= isInReview(status) && isInReview(shop);
        }
        EXPECT_TRUE(boardEvent);
        EXPECT_TRUE(withItsShop || bothInReview) << "no board event runs or is about to start with its shop event";
        EXPECT_FALSE(GameEventExtensions::GetVisibleGarageCleanupEvents(player).ToVector().empty())
            << "no garage clean-up runs or is about to start";
    }
}

TEST_F(SampleGameTest, TheFairsDayOfExtensionAndItsReviewAreOverBeforeTheNextFairOpens) {
    // A run still going when the next one opens would be replaced by it, its extension and prizes gone.
    using Status = VantActivableVisibleStatus;
    const BoardEventInfo& fair = Config().BoardEvents[EventId::FromString("StrawberryFair")];
    const ShopEventInfo& stall = *fair.HintedShopEvent;
    // Turns a status into one letter, so that a whole run can be compared as a short string. '-'
    // is no visible status and '?' is any status other than the three named.
    const auto phase = [&](const auto& set, const auto& row) {
        const Nullable<Status> status = set.TryGetVisibleStatus(row, Player());
        if (!status) return '-';
        return status->template Is<Status::Active>()      ? 'A'
               : status->template Is<Status::InReview>()  ? 'R'
               : status->template Is<Status::InPreview>() ? 'P'
                                                          : '?';
    };
    Player().ProgressState->SetCurrentPlayerLevel(6);
    Advance(VantDuration::FromHours(4));
    Tick();
    // These references are kept for the whole test and read again after each step, so they show
    // the latest activation. The opening time below is a copy and stays that of the first run.
    const BoardEventModel& fairState = *Player().BoardEvents->TryGetState(fair);
    const ShopEventModel& stallState = *Player().ShopEvents->TryGetState(stall);
    const VantTime opened = fairState.LatestActivation->StartedAt;

    // The extension is bought in the last minutes of the review, at Sunday's one o'clock.
    Advance(VantDuration::FromDays(5) + VantDuration::FromHours(20) + VantDuration::FromMinutes(58));
    Tick();
    ASSERT_TRUE(fairState.RequestExtension);
    // The reward is consumed directly, without a purchase. It names only the fair, yet the stall
    // must be extended by it too.
    RewardExtendGameEvents(fair.ActivableId()).InvokeConsume(Player(), nullptr);
    const VantTime bought = Player().CurrentTime();
    // The day counts from the moment of buying, not from the end that the run had before.
    EXPECT_EQ(fairState.LatestActivation->EndAt, bought + VantDuration::FromDays(1)) << "the popup sells one day";
    EXPECT_EQ(stallState.LatestActivation->EndAt, bought + VantDuration::FromDays(1));

    std::string fairPhases;
    std::string stallPhases;
    const VantTime nextOpening = opened + VantDuration::FromDays(7);
    while (Player().CurrentTime() < nextOpening) {
        // The last step is cut short so that it lands exactly on the next opening instead of up to
        // ten minutes past it.
        Advance(std::min(VantDuration::FromMinutes(10), nextOpening - Player().CurrentTime()));
        Tick();
        // From here on a new run may have replaced the old one, so neither its start nor its phase
        // belongs in the record.
        if (Player().CurrentTime() >= nextOpening) break;
        ASSERT_EQ(fairState.LatestActivation->StartedAt, opened) << Player().CurrentTime().ToString();
        for (auto [phases, now] : {std::pair{&fairPhases, phase(*Player().BoardEvents, fair)},
                                   std::pair{&stallPhases, phase(*Player().ShopEvents, stall)}}) {
            // Only changes are recorded: the samples A, A, R, R, P become "ARP". A gap without any
            // status would put a '-' into the string and fail the comparison.
            if (phases->empty() || phases->back() != now) phases->push_back(now);
        }
    }
    EXPECT_EQ(fairPhases, "ARP");
    EXPECT_EQ(stallPhases, "ARP");
    EXPECT_GE(fairState.LatestActivation->StartedAt, nextOpening);
    EXPECT_GE(stallState.LatestActivation->StartedAt, nextOpening);
}

/// Else a group that has sold all that one period allows would open again at once, with all of it back in stock.
TEST(SampleOfferGroups, AGroupThatHasSoldOutStaysClosedUntilItsNextPeriod) {
    struct Case {
        const char* Group;
        int32_t Level;
        VantDuration Period;
        /// Whether a player who has bought everything once may buy again in the next period.
        bool SellsAgain;
    };
    const Case cases[] = {
        {"Welcome", 3, VantDuration::FromDays(1), true},    {"Weekly", 3, VantDuration::FromDays(7), true},
        {"DailyFlash", 3, VantDuration::FromDays(1), true}, {"GardenParty", 3, VantDuration::FromDays(3), false},
        {"FairMarket", 3, VantDuration::FromDays(1), true}, {"FairFlash", 3, VantDuration::FromDays(1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Group);
        // A new game for each group, so that purchases and elapsed time do not carry over from one
        // case to the next.
        SampleGame game;
        PlayerModel& player = game.Player();
        player.ProgressState->SetCurrentPlayerLevel(c.Level);
        const QuilloryOfferGroupInfo& group = game.Config().OfferGroups[VantOfferGroupId::FromString(c.Group)];
        PlayerQuilloryOffersGroupModel& groups = *player.VantOfferGroups;
        // Asks for the active states on each call, since the answer changes with purchases and
        // with time.
        const auto onSale = [&] {
            const auto active = groups.GetActiveStates(player);
            return std::ranges::any_of(active, [&](const auto* state) { return state->ActivableId == group.GroupId; });
        };
        game.Advance(VantDuration::FromMinutes(1));
        game.Execute(PlayerRefreshVantOffers());
        ASSERT_TRUE(onSale());

        int32_t purchases = 0;
        for (const Vantor::VantOfferStatus& status : groups.GetOffersInGroup(group, player)) {
            // The status is fetched again before each purchase, because the one from the outer
            // list dates from before the buying began. The count runs on across all offers, so the
            // limit of 20 holds for the whole group.
            for (; groups.OfferIsPurchasable(groups.GetOfferStatus(group, *status.Info, player)); ++purchases) {
                ASSERT_LT(purchases, 20) << status.Info->OfferId.ToString() << " never sells out";
                groups.OnPurchasedOffer(group, *status.Info, player);
            }
        }
        ASSERT_GT(purchases, 0);
        EXPECT_FALSE(onSale());

        // One hour is well inside even the shortest period of the table, which is a day.
        game.Advance(VantDuration::FromHours(1));
        game.Execute(PlayerRefreshVantOffers());
        EXPECT_FALSE(onSale()) << "restocked within its period";

        // With the hour and the minute before, more than one whole period has now passed since the
        // game began: 1 day, 1 hour and 1 minute for a daily group.
        game.Advance(c.Period);
        game.Execute(PlayerRefreshVantOffers());
        EXPECT_EQ(onSale(), c.SellsAgain) << "in the next period";
    }
}

} // namespace
} // namespace GameLogic
