// The timed events of a week played by the pointer, with the time moved on by the test: the fair announced by its
// stall's button and timer, open with its stall, its board entered from the stall, tasks done from the to-do list, and
// the tickets that they pay spent at the stall, whose reward bar rises a level; a line of the clean-up that runs beside
// it filled; a story event listed by the calendar, started there and entered by its button on the house view; then
// the fair's extension bought when its run is over, its end popups and rewards, and the story event's prizes claimed.
// The running fair, the clean-up and the story event are played against the test server too.
#include "client/app/deployment/deployment_config.h"
#include "client/app/session/sdk_host.h"
#include "client/board/controller/board_geometry.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/events/cleanup/cleanup_popups.h"
#include "client/events/cleanup/garage_cleanup_event_menu.h"
#include "client/events/cleanup/garage_cleanup_slot_item_indicator.h"
#include "client/events/event_popups.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/scenes.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/board/board_query.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/garage_cleanup/garage_cleanup_board_model.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/game_logic.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/connection/connection_types.h"
#include "tests/client/play/peer_play.h"
#include "tests/client/ui/hud/hud_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

const EventId Fair = EventId::FromString("StrawberryFair");
const EventId Stall = EventId::FromString("FairStall");
const EventCurrencyId Tickets = EventCurrencyId::FromString("FairTickets");
const MergeBoardId Hunt = MergeBoardId::LegacyEventCassimer;

class TimedEventsPlayThroughTest : public HudTest {
protected:
    std::vector<QQuickItem*> ShownIn(const char* parent) const {
        std::vector<QQuickItem*> shown;
        for (QQuickItem* child : ChildrenOf(Find(parent))) {
            if (IsActiveSelf(child)) shown.push_back(child);
        }
        return shown;
    }

    /// Taps through a dialogue that an event starts, as a player would.
    void TapThroughDialogue() {
        for (int taps = 0; taps < 20; ++taps) {
            QQuickItem* box = FindObject("DialogueTextBox");
            if (!box || !IsActive(box)) return;
            Click(box);
            Advance(0.6);
        }
    }

    /// Lets the pollers see the new time, and closes what they open over the house, as a player would.
    void LookAround() {
        Advance(2.5);
        TapThroughDialogue();
        for (int closed = 0; closed < 5 && MenuController::Instance()->HasMenuOpen(); ++closed) {
            PressBackKey();
            Advance(0.8);
        }
    }

    QString TimerOf(QQuickItem* button) const {
        return RequireComponent<Label>(FindChild(button, "EventTimerText"))->Text();
    }

    /// What a player brings from the garage's producers; the test puts it there.
    void PutOnTheGarage(ItemType type) {
        for (int32_t y = 0; y < MergeBoardConstants::MergeBoardHeight; ++y) {
            for (int32_t x = 0; x < MergeBoardConstants::MergeBoardWidth; ++x) {
                if (Player().GarageMergeBoard->GetItemAtPosition({x, y})) continue;
                ASSERT_EQ(
                    Execute(AddItemToBoardDebug(MergeBoardId::Garage, {x, y}, type, ItemVisibility::Visible, false)),
                    Vantor::VantActionResult::Success);
                return;
            }
        }
        FAIL() << "the garage is full";
    }

    /// Room for what the test brings, made from the items that the garage starts with.
    void ClearSomeOfTheGarage(int cells) {
        const MergeBoard& garage = *Player().GarageMergeBoard;
        for (int32_t y = MergeBoardConstants::MergeBoardHeight - 1; y >= 0 && cells > 0; --y) {
            for (int32_t x = 0; x < MergeBoardConstants::MergeBoardWidth && cells > 0; ++x) {
                const auto item = garage.GetItemAtPosition({x, y});
                if (!item) continue;
                ASSERT_EQ(Execute(RemoveItemFromBoardDebug(MergeBoardId::Garage, {x, y})),
                          Vantor::VantActionResult::Success);
                --cells;
            }
        }
    }

    /// Completes the fair's first open task from the to-do list.
    void CompleteATask() {
        Click("ToDo");
        Advance(0.8);
        QQuickItem* action = nullptr;
        for (QQuickItem* row : Find("PopupStack")->findChildren<QQuickItem*>("ToDoBoardEventTaskRow")) {
            QQuickItem* button = FindChild(row, "ToDoTaskAction");
            const auto* label = button->property("label").value<Label*>();
            if (IsActive(row) && label && label->Text().toStdString() == LocMan::Get("Complete")) action = button;
        }
        ASSERT_TRUE(action) << "the to-do list shows no task of the fair that can be completed";
        Click(action);
        Advance(1.5);
        if (MenuController::Instance()->HasMenuOpen()) {
            PressBackKey();
            Advance(0.8);
        }
    }

    /// Over the fair's board: its time left, and the way to the page that explains it; a tap on an item takes it away.
    void CheckTheStripOverTheBoard() {
        ASSERT_TRUE(Shows("SeasonalInfoPanel"));
        const std::string left = RequireComponent<Label>(Find("SeasonalInfoTime"))->Text().toStdString();
        EXPECT_FALSE(left.empty() || left == LocMan::Get("Expired_Text")) << left;
        EXPECT_FALSE(Shows("SeasonalInfoEndingSoon")) << "the fair has days left";
        Screenshot("event_board_strip");
        Click("SeasonalInfoButton");
        const std::string info = std::string(MenuTags::seasonalEventInfoTag) + Fair.ToString();
        ASSERT_TRUE(StepUntil([&] { return MenuController::Instance()->OpenMenuTag() == info; }));
        Advance(0.6);
        Click("InfoOk");
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
        Advance(0.6);
        // The fair's wagon.
        Click(EngineBoardController::Instance()->ScreenGeometry().CenterOf({2, 4}));
        Advance(0.5);
        EXPECT_FALSE(FindObject("SeasonalInfoPanel") && IsActive(FindObject("SeasonalInfoPanel")));
    }

    /// From the fair's button while it runs: its board, four tasks, and two purchases at its stall.
    void PlayTheRunningFair() {
        // The stall leads to the fair's board, whose items the garage cannot make.
        ClearSomeOfTheGarage(7);
        LookAround();
        Click(ShownIn("ShopEventButtons").front());
        Advance(0.8);
        TapThroughDialogue();
        Click("EventShopPlay");
        const bool onItsBoard = StepUntil([&] { return BoardStatus() == MenuStatus::Visible; });
        if (!onItsBoard) Screenshot("fair_play_through_stuck");
        ASSERT_TRUE(onItsBoard) << MenuController::Instance()->OpenMenuTag().value_or("no popup");
        Advance(1.2);
        EXPECT_EQ(EngineBoardController::Instance()->CurrentBoard()->GetBoardIdentifier(),
                  FairState().GetBoardIdentifier());
        CheckTheStripOverTheBoard();
        LeaveGarage();

        // Four tasks, done with what the garage has made, pay 40 tickets and 40 of the fair's points.
        for (const ItemType type :
             {ItemType::SunquillStrawberry_02, ItemType::SunquillStrawberry_03, ItemType::SunquillStrawberry_03,
              ItemType::SunquillPie_01, ItemType::SunquillStrawberry_04})
            PutOnTheGarage(type);
        for (int task = 0; task < 4; ++task) CompleteATask();
        EXPECT_EQ(FairState().CompletedTaskCount, 4);
        EXPECT_EQ(TicketsHeld(), 40);
        EXPECT_EQ(FairState().Points, 40);

        // Two energy chests at the stall fill its bar to the first level, which it claims.
        Click(ShownIn("ShopEventButtons").front());
        Advance(0.8);
        for (int chest = 0; chest < 2; ++chest) {
            Click(FindChild(ChildrenOf(Find("EventShopOffers"))[0], "EventShopBuy"));
            Advance(0.6);
        }
        EXPECT_EQ(TicketsHeld(), 0);
        Advance(3);
        EXPECT_EQ(StallState().Points, 10);
        EXPECT_EQ(StallState().LastSeenLevel, 1);
        EXPECT_EQ(StallState().Level, 1);
        LookAround();
        FillALineOfTheCleanUp();
        StartAHuntFromTheCalendar();
    }

    /// The calendar lists the garden hunt, which the player starts there and enters by its button on the house view,
    /// where a tap on the till in the middle rings up a bush.
    void StartAHuntFromTheCalendar() {
        Click("EventCalendar");
        ASSERT_TRUE(StepUntil([&] { return Shows("EventCalendarPopup"); }));
        Advance(0.8);
        const std::vector<QQuickItem*> entries = ChildrenOf(Find("EventCalendarEntries"));
        ASSERT_EQ(entries.size(), 1U);
        EXPECT_EQ(RequireComponent<Label>(FindChild(entries[0], "EventCalendarName"))->Text(), "Garden hunt");
        Click(FindChild(entries[0], "EventCalendarStart"));
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
        ASSERT_EQ(Player().ProgressState->GetCurrentStoryEventBoardId(), Hunt);

        ASSERT_TRUE(StepUntil([&] { return Shows("StoryEventBoard") && !HuntTimeLeft().isEmpty(); }));
        Advance(0.8);
        Click("StoryEventBoard");
        ASSERT_TRUE(StepUntil([&] { return BoardStatus() == MenuStatus::Visible; }));
        Advance(1.2);
        ASSERT_EQ(EngineBoardController::Instance()->CurrentBoard()->GetBoardIdentifier(), Hunt);
        const MergeBoard& board = *Player().EventMergeBoard;
        const auto itemsBefore = std::ranges::count_if(board.GetBoardItems(), [](const auto& item) { return !!item; });
        const Vector2 till = EngineBoardController::Instance()->ScreenGeometry().CenterOf({3, 3});
        Click(till);
        Advance(0.5);
        Click(till);
        Advance(1.5);
        EXPECT_GT(std::ranges::count_if(board.GetBoardItems(), [](const auto& item) { return !!item; }), itemsBefore);
        LeaveGarage();
        EXPECT_TRUE(Shows("StoryEventBoard"));
    }

    /// Long after its three days, the hunt's button leads to its prizes, and once they are claimed it goes.
    void ClaimTheHuntsPrizes() {
        LookAround();
        ASSERT_TRUE(StepUntil([&] { return Shows("StoryEventBoard"); }));
        Advance(0.8);
        Click("StoryEventBoard");
        const bool claimable = StepUntil([] {
            QQuickItem* claim = FindObject("EventProgressClaim");
            return claim && IsActive(claim);
        });
        if (!claimable) Screenshot("hunt_claim_missing");
        ASSERT_TRUE(claimable) << MenuController::Instance()->OpenMenuTag().value_or("no popup");
        Advance(0.8);
        Click("EventProgressClaim");
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
        EXPECT_EQ(Player().ProgressState->GetCurrentEventBoardStatus(), CalendarBoardEventStatus::Finished);
        Advance(0.8);
        EXPECT_FALSE(Shows("StoryEventBoard"));
    }

    QString HuntTimeLeft() const { return RequireComponent<Label>(Find("StoryEventBoardTimerText"))->Text(); }

    /// The week's clean-up, which runs beside the fair: its card started from its button, its spawner claimed, and
    /// the middle row filled with what the garage holds, which pays the line.
    void FillALineOfTheCleanUp() {
        const auto cleanupIsOpen = [] {
            const MenuController& menus = *MenuController::Instance();
            return menus.OpenMenuTag() == std::string(MenuTags::garageCleanupEventPopup) && !menus.IsInTransition();
        };
        ASSERT_EQ(ShownIn("GarageCleanupEventButtons").size(), 1U);
        Click(ShownIn("GarageCleanupEventButtons").front());
        ASSERT_TRUE(StepUntil(cleanupIsOpen));
        Click("CleanupStart");
        Advance(6.5);
        ClearSomeOfTheGarage(6);
        Click("CleanupClaimSpawner");
        ASSERT_TRUE(StepUntil([&] { return BoardStatus() == MenuStatus::Visible; }));
        Advance(1.2);
        LeaveGarage();

        constexpr int32_t MiddleRow[] = {10, 11, 12, 13, 14};
        for (const ItemType type : {ItemType::Tools_01, ItemType::Wood_03, ItemType::GardenTools_04,
                                    ItemType::PaintCan_01, ItemType::GardenGloves_03})
            PutOnTheGarage(type);
        Click(ShownIn("GarageCleanupEventButtons").front());
        ASSERT_TRUE(StepUntil(cleanupIsOpen));
        auto& card = *dynamic_cast<GarageCleanupEventMenu*>(
            MenuController::Instance()->FindMenuWithTag(MenuTags::garageCleanupEventPopup));
        for (const int32_t slot : MiddleRow) {
            Click(card.Slot(slot)->Object());
            ASSERT_TRUE(StepUntil([&] { return Shows("CleanupFillPanel"); })) << "slot " << slot;
            Advance(0.4);
            Click("CleanupFill");
            Advance(1.0);
        }
        Advance(6);
        const GarageCleanupEventModel& cleanup = *Player().GarageCleanupEvents->GetActiveStates(Player()).front();
        EXPECT_TRUE(cleanup.BoardModel->IsPatternClaimed(GarageCleanupPatternId::FromString("MiddleRow")));
        LookAround();
    }

    const BoardEventModel& FairState() const { return *Player().BoardEvents->TryGetState(Fair); }
    const ShopEventModel& StallState() const { return *Player().ShopEvents->TryGetState(Stall); }
    int64_t TicketsHeld() const { return Player().Wallet->GetEventCurrencyCount(Tickets); }
};

TEST_F(TimedEventsPlayThroughTest, FromTheAnnouncementsToTheLastPrizes) {
    // The garden hunt opens at this level too.
    SetLevel(7);
    // The level also brings the last hours of the jam contest, which this player leaves alone.
    SeeTheStartsOfBeginningEvents();

    // Monday, two o'clock: the fair and its stall open at four, and the stall's button says so.
    Restart(VantDuration::FromHours(2));
    LookAround();
    ASSERT_EQ(ShownIn("ShopEventButtons").size(), 1U);
    QQuickItem* announced = ShownIn("ShopEventButtons").front();
    EXPECT_TRUE(IsActive(FindChild(announced, "EventStartingSoon")));
    EXPECT_FALSE(TimerOf(announced).isEmpty());

    // Four o'clock: it runs, and its stall's button stands for both. Its start popup has been seen.
    Restart(VantDuration::FromHours(2));
    SeeTheStartsOfRunningEvents();
    DeclineTheExtensionsOfEndedEvents();
    LookAround();
    ASSERT_EQ(ShownIn("ShopEventButtons").size(), 1U);
    EXPECT_TRUE(ShownIn("BoardEventButtons").empty());
    EXPECT_FALSE(TimerOf(ShownIn("ShopEventButtons").front()).isEmpty());
    PlayTheRunningFair();

    // On Sunday the run is over with tasks left, and the fair offers one more day for real money.
    Restart(VantDuration::FromDays(5) + VantDuration::FromHours(20) + VantDuration::FromMinutes(10));
    // The jam contest's weekend has come meanwhile.
    SeeTheStartsOfRunningEvents();
    ASSERT_TRUE(StepUntil(
        [] {
            QQuickItem* buy = FindObject("ExtendBuy");
            return buy && IsActive(buy);
        },
        300))
        << "no extension is offered";
    Advance(1);
    Click("ExtendBuy");
    ASSERT_TRUE(StepUntil([&] { return FairState().IsActive(Player()); }, 600)) << "the extension was not granted";
    LookAround();

    // After the extra day and its review, the fair pays what it kept for its end, and the stall changes the tickets
    // that are left into coins.
    Restart(VantDuration::FromDays(1) + VantDuration::FromHours(1) + VantDuration::FromMinutes(5));
    const int64_t coins = Player().Wallet->GetAmountOfCoins();
    for (int popups = 0; popups < 4 && StepUntil([] { return MenuController::Instance()->HasMenuOpen(); }, 200);
         ++popups) {
        Advance(0.8);
        for (const char* confirm : {"EndConfirm", "ShopEndConfirm", "ClaimContinue"}) {
            if (QQuickItem* button = FindObject(confirm); button && IsActive(button)) Click(button);
        }
        Advance(1.5);
    }
    EXPECT_FALSE(Player().BoardEvents->TryGetState(Fair) && FairState().CanBeResolved) << "the fair's end waits";
    EXPECT_GE(Player().Wallet->GetAmountOfCoins(), coins);
    ClaimTheHuntsPrizes();
}

/// The same against the test server, which replays every action, from a start while the fair runs.
class TimedEventsOnlineTest : public OnThePeer<TimedEventsPlayThroughTest> {
protected:
    void SetUp() override {
        Scheduler().Advance(VantDuration::FromHours(4) + VantDuration::FromMinutes(5));
        TimedEventsPlayThroughTest::SetUp();
    }
};

TEST_F(TimedEventsOnlineTest, TheServerReplaysTheEventsWithoutAMismatch) {
    SetLevel(7);
    // The fair opens for the player at the next tick; its start popup has been seen.
    ASSERT_TRUE(StepUntil([&] { return Player().BoardEvents->TryGetState(Fair) != nullptr; }));
    SeeTheStartsOfRunningEvents();
    LookAround();
    ASSERT_EQ(ShownIn("ShopEventButtons").size(), 1U);
    PlayTheRunningFair();

    EXPECT_TRUE(StepUntil([this] {
        return _play.Peer().With([](PeerState& state) {
            const auto& player = Cast<PlayerModel>(state.Accounts[0].Player.Model());
            const ShopEventModel* stall = player.ShopEvents->TryGetState(Stall);
            return stall && stall->LastSeenLevel == 1 && player.ProgressState->GetCurrentStoryEventBoardId() == Hunt;
        });
    }));
    EXPECT_EQ(_play.Peer().With([](PeerState& state) { return state.Accounts[0].Player.NumMismatches; }), 0);
    EXPECT_THAT(_play.Peer().With([](PeerState& state) { return state.Violations; }), testing::IsEmpty());
}

} // namespace
} // namespace Client
