#include <functional>
#include <limits>

#include "client/board/flights/reward_animation_controller.h"
#include "client/board/merge_board_library.h"
#include "client/board/popups/board_popups.h"
#include "client/events/cleanup/cleanup_popups.h"
#include "client/events/event_popups.h"
#include "client/events/hud/board_event_button_group.h"
#include "client/events/hud/board_event_manager.h"
#include "client/events/hud/event_currency_group.h"
#include "client/events/hud/shop_event_button_group.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "client/ui/timers/timer_control.h"
#include "engine/skeleton/skeleton.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/debug/event_debug_actions.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/board/board_query.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/game_event_extensions.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "tests/client/ui/hud/hud_test.h"
#include "tests/support/client/builtin_languages.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using Status = Vantor::VantActivableVisibleStatus;

const EventId Fair = EventId::FromString("StrawberryFair");
const EventId Stall = EventId::FromString("FairStall");
const EventCurrencyId Tickets = EventCurrencyId::FromString("FairTickets");

class EventHudTest : public HudTest {
protected:
    /// A player whom the fair is for, while the fair and its stall are open.
    void SetUp() override {
        HudTest::SetUp();
        SetLevel(3);
        SkipToTheFairsRun();
        Advance(2.5);
    }

    const BoardEventInfo& FairInfo() const { return Player().Config().BoardEvents[Fair]; }
    Nullable<Status> FairStatus() const { return Player().BoardEvents->TryGetVisibleStatus(FairInfo(), Player()); }

    /// The game starts on a Monday at midnight, between two runs of the fair; the next opens at four.
    /// The player has seen the fair's start popup, which would lie over the HUD.
    void SkipToTheFairsRun() {
        Restart(VantDuration::FromHours(4));
        const Nullable<Status> status = FairStatus();
        ASSERT_TRUE(status && status->Is<Status::Active>()) << "the fair does not run";
        SeeTheStartsOfRunningEvents();
    }

    std::vector<QQuickItem*> ShownButtons(const char* parent) const {
        std::vector<QQuickItem*> shown;
        for (QQuickItem* child : ChildrenOf(Find(parent))) {
            if (IsActiveSelf(child)) shown.push_back(child);
        }
        return shown;
    }
    std::vector<QQuickItem*> ShopButtons() const { return ShownButtons("ShopEventButtons"); }
    std::vector<QQuickItem*> BoardButtons() const { return ShownButtons("BoardEventButtons"); }

    /// By its HUD button.
    void OpenTheStall() {
        ASSERT_EQ(ShopButtons().size(), 1U);
        Click(ShopButtons().front());
        Advance(0.8);
        ASSERT_TRUE(IsActive(Find("EventShopPopup")));
    }

    std::vector<QQuickItem*> Offers() const { return ChildrenOf(Find("EventShopOffers")); }
    QString StockOf(QQuickItem* offer) const {
        return RequireComponent<Label>(FindChild(offer, "EventShopStock"))->Text();
    }
    bool Buyable(QQuickItem* offer) const { return IsActive(FindChild(offer, "EventShopBuy")); }
    const ShopEventModel& StallState() const { return *Player().ShopEvents->TryGetState(Stall); }
    int64_t TicketsHeld() const { return Player().Wallet->GetEventCurrencyCount(Tickets); }

    /// The pictures that fly over the screen now.
    std::vector<Skeleton*> FlyingPictures() const {
        return GetComponentsInChildren<Skeleton>(RewardAnimationController::Instance()->Object());
    }

    void GiveTickets(int32_t amount) {
        ASSERT_EQ(Execute(AddCurrencyDebug(Currencies::EventCurrency, amount, Tickets)),
                  Vantor::VantActionResult::Success);
    }
};

TEST_F(EventHudTest, TheStallStandsForTheFairWhileBothRun) {
    ASSERT_EQ(ShopButtons().size(), 1U);
    // The fair's own button hides while its stall is open; it still exists, and shows again when the stall closes.
    EXPECT_TRUE(BoardButtons().empty());
    EXPECT_EQ(BoardEventManager::Instance()->VisibleEvents().size(), 1U);

    const auto timerText = [&] {
        return RequireComponent<Label>(FindChild(ShopButtons().front(), "EventTimerText"))->Text();
    };
    EXPECT_TRUE(IsActive(FindChild(ShopButtons().front(), "EventTimer")));
    const QString before = timerText();
    EXPECT_FALSE(before.isEmpty());
    Restart(VantDuration::FromHours(1));
    Advance(2.5);
    ASSERT_EQ(ShopButtons().size(), 1U);
    EXPECT_NE(timerText(), before);
    ScreenshotEachShape("event_buttons");
}

TEST_F(EventHudTest, TheEventTimersKeepWithinTheirButtonsInEveryLanguage) {
    // The longest times that the languages write, and one longer than any: a longer text shrinks.
    const char* times[] = {"6d 23h", "6 T. 23 Std.", "6 д 23 ч", "9999 Tage 23 Stunden 59 Minuten"};
    std::vector<QQuickItem*> buttons = ShopButtons();
    for (QQuickItem* cleanup : ShownButtons("GarageCleanupEventButtons")) buttons.push_back(cleanup);
    ASSERT_FALSE(buttons.empty());
    for (QQuickItem* button : buttons) {
        QQuickItem* badge = FindChild(button, "EventTimer");
        ASSERT_TRUE(IsActive(badge)) << button->objectName().toStdString();
        auto* label = RequireComponent<Label>(FindChild(button, "EventTimerText"));
        for (const char* text : times) {
            label->SetText(text);
            const std::string where = button->objectName().toStdString() + " with " + text;
            const Rect pill = WorldRect(badge);
            const Rect around = WorldRect(button);
            EXPECT_GE(pill.Min().x(), around.Min().x() - 0.5f) << where;
            EXPECT_LE(pill.Max().x(), around.Max().x() + 0.5f) << where;
        }
    }
    ScreenshotEachShape("event_button_timers");
}

// A time too long for one line takes a second one, higher up the button; the event's picture shrinks into the room
// above it, so that the stall's counter stays in sight behind a Russian "17 ч / 18 мин".
TEST_F(EventHudTest, AnEventsPictureStaysWholeAboveItsTimeInEveryLanguage) {
    const BuiltinLanguages languages;
    std::vector<QQuickItem*> buttons = ShopButtons();
    for (QQuickItem* cleanup : ShownButtons("GarageCleanupEventButtons")) buttons.push_back(cleanup);
    ASSERT_GE(buttons.size(), 2U) << "the stall's button and the clean-up's";
    for (QQuickItem* button : buttons) RequireComponent<TimerControl>(FindChild(button, "EventTimer"))->Stop();
    int twoLines = 0;
    for (const Vantor::LanguageId language : languages.All()) {
        languages.Use(language);
        for (const VantDuration left : {VantDuration::FromHours(6 * 24 + 23), VantDuration::FromMinutes(17 * 60 + 18),
                                        VantDuration::FromSeconds(59 * 60 + 59), VantDuration::FromSeconds(59)}) {
            const QString text = QString::fromStdString(LocMan::GetFormattedDeltaTime(left));
            for (QQuickItem* button : buttons) {
                QQuickItem* pill = FindChild(button, "EventTimer");
                RequireComponent<Label>(FindChild(button, "EventTimerText"))->SetText(text);
                Step();
                const std::string where =
                    language.ToString() + " '" + text.toStdString() + "' in " + button->objectName().toStdString();
                const auto* picture = button->property("picture").value<QQuickItem*>();
                ASSERT_NE(picture, nullptr) << where;
                ASSERT_TRUE(IsActive(pill)) << where;
                twoLines += pill->property("twoLines").toBool();
                const Rect shown = WorldRect(picture);
                EXPECT_GE(shown.Min().y(), WorldRect(pill).Max().y()) << where << " covers the picture";
                EXPECT_GE(shown.Min().x(), WorldRect(button).Min().x()) << where;
                EXPECT_LE(shown.Max().x(), WorldRect(button).Max().x()) << where;
            }
        }
    }
    EXPECT_GT(twoLines, 0) << "no time took two lines";
}

TEST_F(EventHudTest, TheStallsOffersNameTheirRewardsAtOneReadableSizeOnUpToTwoLines) {
    OpenTheStall();
    std::vector<Label*> labels;
    for (QQuickItem* offer : Offers()) labels.push_back(RequireComponent<Label>(FindChild(offer, "Name")));
    ASSERT_EQ(labels.size(), 4U);
    const auto show = [&](const std::vector<const char*>& names) {
        for (size_t index = 0; index < labels.size(); ++index) labels[index]->SetText(names[index]);
        Step();
    };
    show({"Ножницы", "Ножницы", "Ножницы", "Ножницы"});
    const qreal full = labels.front()->ShownPixelSize();

    // Russian names, of which the first is the longest: it takes a second line rather than shrinking out of sight.
    show({"Сундук с энергией", "Ножницы", "Большой сундук", "Гирлянда флажков"});
    for (const Label* label : labels) {
        EXPECT_EQ(label->ShownPixelSize(), labels.front()->ShownPixelSize()) << label->Text().toStdString();
    }
    EXPECT_GE(labels.front()->ShownPixelSize(), 0.8 * full) << "the longest name is still readable";
    for (QQuickItem* offer : Offers()) {
        const Rect name = WorldRect(FindChild(offer, "Name"));
        const Rect card = WorldRect(offer);
        EXPECT_GE(name.Min().x(), card.Min().x());
        EXPECT_LE(name.Max().x(), card.Max().x());
        EXPECT_GE(name.Min().y(), WorldRect(FindChild(offer, "EventShopBuy")).Max().y())
            << "the name keeps above its price";
        // What is left stands between the name's two lines and the price, clear of both.
        const Rect stock = WorldRect(FindChild(offer, "EventShopStock"));
        EXPECT_GE(name.Min().y(), stock.Max().y());
        EXPECT_GE(stock.Min().y() - WorldRect(FindChild(offer, "EventShopBuy")).Max().y(), 6);
    }

    // One that no two lines hold still shrinks to its cell.
    show({"Сундук с энергией и ещё кое-что сверх того", "Ножницы", "Большой сундук", "Гирлянда флажков"});
    EXPECT_LT(labels.front()->ShownPixelSize(), 0.8 * full);
    EXPECT_EQ(labels.back()->ShownPixelSize(), labels.front()->ShownPixelSize());
}

TEST_F(EventHudTest, TheStallIsCalledByTheNameOfTheFairThatItSellsFor) {
    OpenTheStall();
    auto* title = qobject_cast<Label*>(Find("EventShopPopup")->property("titleLabel").value<QObject*>());
    ASSERT_TRUE(title);
    ASSERT_TRUE(FairInfo().NameLocalizationId);
    EXPECT_EQ(title->Text().toStdString(), LocMan::Get(*FairInfo().NameLocalizationId))
        << "the to-do list and the calendar know it by the fair's name";
}

TEST_F(EventHudTest, TheStallsShopLeadsToTheFairsBoardAndItsTickets) {
    GiveTickets(40);
    // The fair's board needs no entrance on the garage: nothing in the game hands one out, and only its board grows
    // the strawberries that its tasks want.
    ASSERT_FALSE(FairInfo().PortalItem);
    OpenTheStall();
    Click("EventShopPlay");
    ASSERT_TRUE(StepUntil([&] { return BoardStatus() == MenuStatus::Visible; }));
    Advance(1.2);

    EXPECT_EQ(EngineBoardController::Instance()->CurrentBoard()->GetBoardIdentifier(),
              Player().BoardEvents->TryGetState(Fair)->GetBoardIdentifier());
    EXPECT_FALSE(IsActive(Find("ShopEventButtons")));
    const EventCurrencyItem* counter = FindInScene<EventCurrencyGroup>()->FindItem(Tickets);
    ASSERT_TRUE(counter);
    EXPECT_TRUE(counter->Visible());
    EXPECT_EQ(RequireComponent<Label>(FindChild(counter, "EventCurrencyAmount"))->Text(), "40");
    ScreenshotEachShape("event_board_tickets");

    LeaveGarage();
    EXPECT_FALSE(counter->Visible());
    EXPECT_EQ(ShopButtons().size(), 1U);
}

// The strip over the fair's board holds its time left and the way to its help. It gives way to a selected item's name,
// and to the undo of a sale, and comes back whenever the bar shows no item again: here as a task takes the item, and as
// a sale can no longer be undone, its price spent. The strip is hidden rather than made anew each time.
TEST_F(EventHudTest, TheStripOverTheFairsBoardComesBackWheneverTheBarShowsNoItem) {
    OpenTheStall();
    Click("EventShopPlay");
    ASSERT_TRUE(StepUntil([&] { return BoardStatus() == MenuStatus::Visible; }));
    Advance(1.2);
    const auto stripShown = [] {
        QQuickItem* strip = FindObject("SeasonalInfoPanel");
        return strip && IsActive(strip);
    };
    ASSERT_TRUE(stripShown());
    const QPointer<QQuickItem> strip = FindObject("SeasonalInfoPanel");

    const MergeBoard& board = *EngineBoardController::Instance()->CurrentBoard();
    Coordinate cell = Coordinate::Invalid;
    for (int32_t index = 0; index < board.GetBoardSize().Width * board.GetBoardSize().Height; ++index) {
        if (board.IsEmpty(board.GetCoord(index))) cell = board.GetCoord(index);
    }
    ASSERT_NE(cell, Coordinate::Invalid) << "the fair's board is full";
    ASSERT_EQ(Execute(AddItemToBoardDebug(board.GetBoardIdentifier(), cell, ItemType::Wood_03, ItemVisibility::Visible,
                                          false)),
              Vantor::VantActionResult::Success);
    Advance(0.5);
    const auto tap = [&](auto&& target) {
        Click(target);
        Advance(0.7);
    };
    tap(EngineBoardController::Instance()->ScreenGeometry().CenterOf(cell));
    for (const char* next : {"PriceButton", "UndoButton"}) {
        EXPECT_FALSE(stripShown()) << "before " << next;
        tap(next);
    }
    EXPECT_FALSE(stripShown()) << "beside the item that the undo selects";
    ASSERT_EQ(EngineBoardController::Instance()->SelectedCoordinate(), cell);
    ASSERT_EQ(board.GetItemAtPosition(cell)->ItemType(), ItemType::Wood_03) << "the sale is undone";

    ASSERT_EQ(Execute(RemoveItemFromBoardDebug(board.GetBoardIdentifier(), cell)), Vantor::VantActionResult::Success);
    Advance(0.7);
    EXPECT_EQ(EngineBoardController::Instance()->SelectedCoordinate(), Coordinate::Invalid);
    EXPECT_EQ(TextOf("ItemDescription"), LocMan::Get("StatusBar_DefaultDescription"));
    ASSERT_TRUE(stripShown()) << "the bar shows no item";
    EXPECT_EQ(FindObject("SeasonalInfoPanel"), strip.data()) << "the strip that gave way";
    Screenshot("event_board_strip_back");

    ASSERT_EQ(Execute(AddItemToBoardDebug(board.GetBoardIdentifier(), cell, ItemType::Wood_03, ItemVisibility::Visible,
                                          false)),
              Vantor::VantActionResult::Success);
    Advance(0.5);
    tap(EngineBoardController::Instance()->ScreenGeometry().CenterOf(cell));
    tap("PriceButton");
    ASSERT_TRUE(IsActive(Find("UndoButton")));
    EXPECT_FALSE(stripShown()) << "beside the undo";
    ASSERT_EQ(Execute(RemoveAllCurrencyDebug(Currencies::Coins, nullptr)), Vantor::VantActionResult::Success);
    Advance(0.7);
    EXPECT_FALSE(IsActive(Find("UndoButton"))) << "an undo that cannot be paid for";
    ASSERT_TRUE(stripShown()) << "the bar shows no undo";
    Click("SeasonalInfoButton");
    EXPECT_TRUE(StepUntil([] {
        return MenuController::Instance()->OpenMenuTag() ==
               std::string(MenuTags::seasonalEventInfoTag) + Fair.ToString();
    }));
}

// A tap on a cell that holds no item ends the selection, so that the strip comes back with the fair's time left and
// its help while the player plays on, also after a merge has left its item selected; a tap there beside the undo of a
// sale, which has no selection, leaves the undo.
TEST_F(EventHudTest, ATapBetweenTheItemsOfTheFairsBoardEndsTheSelectionAndBringsBackTheStrip) {
    OpenTheStall();
    Click("EventShopPlay");
    ASSERT_TRUE(StepUntil([&] { return BoardStatus() == MenuStatus::Visible; }));
    Advance(1.2);
    const auto stripShown = [] {
        QQuickItem* strip = FindObject("SeasonalInfoPanel");
        return strip && IsActive(strip);
    };
    ASSERT_TRUE(stripShown());

    const MergeBoard& board = *EngineBoardController::Instance()->CurrentBoard();
    std::vector<Coordinate> empty;
    for (int32_t index = 0; index < board.GetBoardSize().Width * board.GetBoardSize().Height; ++index) {
        if (board.IsEmpty(board.GetCoord(index))) empty.push_back(board.GetCoord(index));
    }
    ASSERT_GE(empty.size(), 3U) << "the fair's board is nearly full";
    const Coordinate first = empty[0];
    const Coordinate second = empty[1];
    const Coordinate blank = empty.back();
    for (const Coordinate cell : {first, second}) {
        ASSERT_EQ(Execute(AddItemToBoardDebug(board.GetBoardIdentifier(), cell, ItemType::Wood_03,
                                              ItemVisibility::Visible, false)),
                  Vantor::VantActionResult::Success);
    }
    Advance(0.5);
    const BoardGeometry grid = EngineBoardController::Instance()->ScreenGeometry();
    const auto tap = [&](auto&& target) {
        Click(target);
        Advance(0.7);
    };

    tap(grid.CenterOf(first));
    ASSERT_EQ(EngineBoardController::Instance()->SelectedCoordinate(), first);
    EXPECT_FALSE(stripShown()) << "beside the selected item";
    tap(grid.CenterOf(blank));
    EXPECT_EQ(EngineBoardController::Instance()->SelectedCoordinate(), Coordinate::Invalid);
    EXPECT_EQ(TextOf("ItemDescription"), LocMan::Get("StatusBar_DefaultDescription"));
    EXPECT_TRUE(stripShown()) << "after a tap between the items";

    // A merge selects the item that it makes, which the next tap between the items lets go of.
    Drag(grid.CenterOf(first), grid.CenterOf(second));
    Advance(0.7);
    ASSERT_NE(EngineBoardController::Instance()->SelectedCoordinate(), Coordinate::Invalid) << "the merged item";
    EXPECT_FALSE(stripShown()) << "beside the merged item";
    tap(grid.CenterOf(board.IsEmpty(first) ? first : second));
    EXPECT_EQ(EngineBoardController::Instance()->SelectedCoordinate(), Coordinate::Invalid);
    EXPECT_TRUE(stripShown()) << "after a tap where an item was";

    const Coordinate merged = board.IsEmpty(first) ? second : first;
    tap(grid.CenterOf(merged));
    tap("PriceButton");
    ASSERT_TRUE(IsActive(Find("UndoButton")));
    tap(grid.CenterOf(blank));
    EXPECT_TRUE(IsActive(Find("UndoButton"))) << "after a tap between the items";
}

// Two board events run at once where one has been bought a day more over the other's start: the contest's over the
// fair's, or the fair's over the contest's weekend. The strip that the first board leaves is kept for the second's,
// which takes the same one from the board library; there it counts down to its own event's end and leads to its own
// event's help.
TEST_F(EventHudTest, TheStripKeptFromOneEventsBoardTellsOfTheEventOfTheNext) {
    const EventId jam = EventId::FromString("JamContest");
    const BoardEventInfo& jamInfo = Player().Config().BoardEvents[jam];
    ASSERT_EQ(Execute(StartBoardEvent(jam)), Vantor::VantActionResult::Success);
    SeeTheStartsOfRunningEvents();
    Advance(1);
    ASSERT_TRUE(Player().BoardEvents->IsActive(FairInfo(), Player()));
    ASSERT_TRUE(Player().BoardEvents->IsActive(jamInfo, Player()));
    const BoardEventModel& fair = *Player().BoardEvents->TryGetState(Fair);
    const BoardEventModel& contest = *Player().BoardEvents->TryGetState(jam);
    const MergeBoardLibrary& library = EngineBoardController::Instance()->Library();
    ASSERT_EQ(library.GetTopPanelPrefab(fair.GetBoardIdentifier(), Player()),
              library.GetTopPanelPrefab(contest.GetBoardIdentifier(), Player()))
        << "a strip kept from one board would stand over the other";

    const auto timeLeft = [&](const BoardEventModel& event) {
        return QString::fromStdString(
            LocMan::GetFormattedDeltaTime(*event.LatestActivation->EndAt - Player().CurrentTime()));
    };
    const auto stripTime = [&] { return RequireComponent<Label>(Find("SeasonalInfoTime"))->Text(); };
    ASSERT_NE(timeLeft(fair), timeLeft(contest));

    OpenTheStall();
    Click("EventShopPlay");
    ASSERT_TRUE(StepUntil([&] { return BoardStatus() == MenuStatus::Visible; }));
    Advance(1.2);
    ASSERT_TRUE(IsActive(Find("SeasonalInfoPanel")));
    EXPECT_EQ(stripTime(), timeLeft(fair));
    const QPointer<QQuickItem> strip = FindObject("SeasonalInfoPanel");
    LeaveGarage();

    ASSERT_EQ(BoardButtons().size(), 1U) << "the contest's button, beside the fair's stall";
    Click(BoardButtons().front());
    ASSERT_TRUE(StepUntil([&] {
        return MenuController::Instance()->OpenMenuTag() ==
                   std::string(MenuTags::seasonalEventRewardInfoPopup) + jam.ToString() &&
               !MenuController::Instance()->IsInTransition();
    }));
    Click("RewardTrackPlay");
    ASSERT_TRUE(StepUntil([&] { return BoardStatus() == MenuStatus::Visible; }));
    Advance(1.2);
    ASSERT_EQ(EngineBoardController::Instance()->CurrentBoard()->GetBoardIdentifier(), contest.GetBoardIdentifier());
    ASSERT_TRUE(IsActive(Find("SeasonalInfoPanel")));
    EXPECT_EQ(FindObject("SeasonalInfoPanel"), strip.data()) << "the strip is made once";
    EXPECT_EQ(stripTime(), timeLeft(contest));
    Click("SeasonalInfoButton");
    EXPECT_TRUE(StepUntil([&] {
        return MenuController::Instance()->OpenMenuTag() ==
               std::string(MenuTags::seasonalEventInfoTag) + jam.ToString();
    }));
}

TEST_F(EventHudTest, AtItsEndTheStallChangesTheTicketsLeftIntoCoins) {
    GiveTickets(30);
    const int64_t coins = Player().Wallet->GetAmountOfCoins();
    // Saturday's midnight ends the stall's run with the fair's, and an hour of review follows. The fair, which this
    // player does not extend, ends first; the stall's end comes over it.
    Restart(VantDuration::FromDays(5) + VantDuration::FromHours(21) + VantDuration::FromMinutes(10));
    DeclineTheExtensionsOfEndedEvents();
    bool ended = false;
    for (int popups = 0; popups < 6 && !ended; ++popups) {
        ASSERT_TRUE(StepUntil([] { return MenuController::Instance()->HasMenuOpen(); }, 200))
            << "the stall's end popup never came";
        Advance(0.8);
        QQuickItem* confirm = FindObject("ShopEndConfirm");
        if (!confirm || !IsActive(confirm)) {
            for (const char* fairs : {"EndConfirm", "ClaimContinue"}) {
                if (QQuickItem* button = FindObject(fairs); button && IsActive(button)) Click(button);
            }
            Advance(1.5);
            continue;
        }
        // The tickets are counted when the popup opens, and paid as as many coins.
        EXPECT_TRUE(Shows("ShopEndCoins"));
        EXPECT_EQ(TextOf("ShopEndCoinAmount"), "30");
        EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), coins) << "nothing is paid before the button";
        Screenshot("shop_event_end");
        // Its button is the one way on: a tap beside it and the back key leave it open, and pay nothing.
        const std::function<void()> waysOut[] = {[&] { Click(Engine::Vector2(20, 400)); }, [&] { PressBackKey(); }};
        for (const auto& tryToLeave : waysOut) {
            tryToLeave();
            Advance(0.8);
            EXPECT_TRUE(IsActive(confirm)) << "the stall's end closed unpaid";
            EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), coins);
        }
        Click(confirm);
        ended = true;
    }
    ASSERT_TRUE(ended);
    ASSERT_TRUE(StepUntil(
        [] { return !Engine::FindObject("ShopEndConfirm") || !IsActive(Engine::FindObject("ShopEndConfirm")); }));
    EXPECT_EQ(TicketsHeld(), 0);
    EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), coins + 30);
    const ShopEventModel* stall = Player().ShopEvents->TryGetState(Stall);
    EXPECT_TRUE(!stall || !stall->CanBeResolved) << "the stall has ended";
    // Its poller shows the end once.
    Advance(3);
    EXPECT_NE(MenuController::Instance()->OpenMenuTag().value_or(""),
              std::string(MenuTags::seasonalShopEventEndMenuTag) + Stall.ToString());
}

TEST_F(EventHudTest, TheCleanUpsCartonTakenOnTheFairsBoardGoesToTheGarageAndTheTicketsStayWithTheFair) {
    GiveTickets(40);
    OpenTheStall();
    Click("EventShopPlay");
    ASSERT_TRUE(StepUntil([&] { return BoardStatus() == MenuStatus::Visible; }));
    Advance(1.2);
    const EventCurrencyItem* counter = FindInScene<EventCurrencyGroup>()->FindItem(Tickets);
    ASSERT_TRUE(counter && counter->Visible());
    // Every popup closes at once, as the card's buttons close them; the stall's popup, which is long gone, takes back
    // nothing of the board's.
    MenuController::Instance()->ForceCloseAllPopups();
    Step();
    EXPECT_TRUE(counter->Visible());

    // The to-do list opens the clean-up's card over the fair's board.
    Click("ToDo");
    Advance(0.8);
    QQuickItem* row = Find("PopupStack")->findChild<QQuickItem*>("ToDoGarageCleanupRow");
    ASSERT_TRUE(row);
    Click(FindChild(row, "ToDoGarageOpen"));
    ASSERT_TRUE(StepUntil([] {
        const MenuController& menus = *MenuController::Instance();
        return menus.OpenMenuTag() == std::string(MenuTags::garageCleanupEventPopup) && !menus.IsInTransition();
    }));
    EXPECT_TRUE(counter->Visible()) << "the fair's board is still behind the card";
    Click("CleanupStart");
    Advance(6.5);
    Click("CleanupClaimSpawner");
    ASSERT_TRUE(StepUntil([] {
        const auto board = EngineBoardController::Instance()->CurrentBoard();
        return BoardStatus() == MenuStatus::Visible && board && board->GetBoardIdentifier() == MergeBoardId::Garage;
    })) << "the carton's button leads to the garage";
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());
    Advance(1.2);

    // The fair's board shows its tickets again.
    LeaveGarage();
    OpenTheStall();
    Click("EventShopPlay");
    ASSERT_TRUE(StepUntil([&] { return BoardStatus() == MenuStatus::Visible; }));
    Advance(1.2);
    EXPECT_TRUE(counter->Visible());
    EXPECT_EQ(RequireComponent<Label>(FindChild(counter, "EventCurrencyAmount"))->Text(), "40");
}

TEST_F(EventHudTest, AFirstGainMakesACounterThatCountsItOnce) {
    ASSERT_EQ(FindInScene<EventCurrencyGroup>()->FindItem(Tickets), nullptr);
    GiveTickets(25);
    EventCurrencyItem* counter = FindInScene<EventCurrencyGroup>()->FindItem(Tickets);
    ASSERT_TRUE(counter);
    EXPECT_FALSE(counter->Visible());
    EXPECT_EQ(counter->CurrentValue(), 25);

    GiveTickets(5);
    EXPECT_EQ(counter->CurrentValue(), 30);
    Advance(1.2);
    EXPECT_EQ(counter->AnimatedValue(), 30);

    // Beyond what a float holds exactly, it still ends on the wallet's figure.
    GiveTickets(16'777'217);
    Advance(1.2);
    EXPECT_EQ(counter->AnimatedValue(), 16'777'247);
}

TEST_F(EventHudTest, TicketsThatFlyToTheCounterHoldADirectSetUntilTheyLand) {
    GiveTickets(10);
    EventCurrencyGroup& currencies = *FindInScene<EventCurrencyGroup>();
    EventCurrencyItem& counter = *currencies.FindItem(Tickets);
    currencies.RequestShow(Tickets);
    Advance(1.2);
    const auto label = [&] { return RequireComponent<Label>(FindChild(&counter, "EventCurrencyAmount"))->Text(); };
    ASSERT_EQ(label(), "10");

    RewardAnimationController::Instance()->AnimateRewardsCollection(
        {{{400, 600}, MakeShared<RewardEventCurrency>(Tickets, 5, CurrencySource::Unknown)}}, {});
    EXPECT_TRUE(counter.IsReceiving());
    currencies.SetAmountImmediately(Tickets, 15);
    EXPECT_EQ(label(), "10") << "the figure changes when the tickets are there";
    EXPECT_EQ(counter.CurrentValue(), 15);

    ASSERT_TRUE(StepUntil([&] { return !counter.IsReceiving(); }));
    Advance(1.2);
    EXPECT_EQ(label(), "15");
}

TEST_F(EventHudTest, TheStallSellsForTicketsAndCountsWhatIsLeft) {
    GiveTickets(250);
    OpenTheStall();
    // The cells are made anew whenever the popup is shown again, so look them up each time.
    const auto offers = [&] { return Offers(); };
    ASSERT_EQ(offers().size(), 4U);
    EXPECT_FALSE(Find<Label>("EventShopTimeLeft")->Text().isEmpty());
    EXPECT_NE(Find<Label>("EventShopTimeLeft")->Text(), "Ended");
    EXPECT_TRUE(IsActive(Find("EventShopPlay")));
    // The bunting waits for the large chest to be bought.
    EXPECT_TRUE(IsActive(FindChild(offers()[3], "EventShopLocked")));
    EXPECT_FALSE(Buyable(offers()[3]));
    EXPECT_EQ(StockOf(offers()[3]), "") << "an offer of one says nothing of its stock";
    EXPECT_EQ(StockOf(offers()[1]), "2 left");
    ScreenshotEachShape("event_shop");

    Click(FindChild(offers()[1], "EventShopBuy"));
    Advance(0.5);
    EXPECT_EQ(StockOf(offers()[1]), "1 left");
    EXPECT_EQ(Player().Wallet->GetEventCurrencyCount(Tickets), 215);
    // The last of a round starts the next one at once.
    Click(FindChild(offers()[1], "EventShopBuy"));
    Advance(0.5);
    EXPECT_EQ(StockOf(offers()[1]), "2 left");
    EXPECT_EQ(Player().Wallet->GetEventCurrencyCount(Tickets), 180);

    // Both large chests bring the bunting, which is sold only once.
    Click(FindChild(offers()[2], "EventShopBuy"));
    Advance(0.5);
    Click(FindChild(offers()[2], "EventShopBuy"));
    Advance(1.5);
    ASSERT_TRUE(Buyable(offers()[3]));
    Click(FindChild(offers()[3], "EventShopBuy"));
    Advance(0.5);
    EXPECT_FALSE(Buyable(offers()[3]));
    EXPECT_TRUE(IsActive(FindChild(offers()[3], "EventShopSoldOut")));
    EXPECT_EQ(Player().Wallet->GetEventCurrencyCount(Tickets), 0);

    // Two scissors, two chests and the bunting bring 75 points: the bar passes all three levels, and claims them.
    Advance(6);
    EXPECT_EQ(StallState().Points, 75);
    EXPECT_EQ(StallState().LastSeenLevel, 3);
    EXPECT_EQ(StallState().LastSeenPoints, 75);
    EXPECT_EQ(Find<Label>("RewardBarPoints")->Text(), "All levels claimed");
}

// What the stall sells leaves its offer for where it went, as the board's rewards do: the energy chest for the garage,
// whose button stands for the garage's pocket on the estate. The points that come with it fill the bar instead.
TEST_F(EventHudTest, WhatTheStallSellsFliesFromItsOfferToWhereItWent) {
    GiveTickets(100);
    OpenTheStall();
    ASSERT_TRUE(FlyingPictures().empty());
    QQuickItem* chest = Offers()[0];
    const Rect offer = WorldRect(FindChild(chest, "EventShopReward"));
    const Vector2 garage = WorldRect(Find("Garage")).Center();

    Click(FindChild(chest, "EventShopBuy"));
    ASSERT_TRUE(StepUntil([&] { return !FlyingPictures().empty(); }));
    ASSERT_EQ(FlyingPictures().size(), 1U);
    EXPECT_TRUE(offer.Contains(WorldPosition(FlyingPictures().front()))) << "it starts on the offer's picture";
    float nearest = std::numeric_limits<float>::max();
    ASSERT_TRUE(StepUntil([&] {
        const std::vector<Skeleton*> flying = FlyingPictures();
        if (flying.empty()) return true;
        nearest = std::min(nearest, WorldPosition(flying.front()).distanceToPoint(garage));
        return false;
    }));
    EXPECT_LT(nearest, 40) << "it lands on the garage's button";
    EXPECT_EQ(Player().Wallet->GetEventCurrencyCount(Tickets), 80);
}

TEST_F(EventHudTest, ALimitLoweredBelowThePurchasesMadeSaysSoldOut) {
    GiveTickets(100);
    OpenTheStall();
    Click(FindChild(Offers()[0], "EventShopBuy"));
    Advance(0.5);
    Click(FindChild(Offers()[0], "EventShopBuy"));
    Advance(0.5);
    ASSERT_EQ(StockOf(Offers()[0]), "3 left");

    // As a new config might: two are sold, and the round now has room for none.
    const auto& offer = *Player().Config().ShopEvents[Stall].TryGetOffer(EventOfferId::FromString("StallEnergy"));
    const_cast<Nullable<int32_t>&>(offer.ActivableParams->MaxConsumesPerActivation) = 0;
    Advance(1.2);
    EXPECT_EQ(StockOf(Offers()[0]), "Sold out");
    EXPECT_FALSE(Buyable(Offers()[0]));
    EXPECT_TRUE(IsActive(FindChild(Offers()[0], "EventShopSoldOut")));
}

TEST_F(EventHudTest, AnOfferWhoseRoundEndedWithStockLeftIsNoLongerSold) {
    // As a new config might: two energy chests in all, of the five a round.
    const auto& offer = *Player().Config().ShopEvents[Stall].TryGetOffer(EventOfferId::FromString("StallEnergy"));
    const_cast<Nullable<int32_t>&>(offer.ActivableParams->MaxTotalConsumes) = 2;
    GiveTickets(100);
    OpenTheStall();
    for (int bought = 0; bought < 2; ++bought) {
        Click(FindChild(Offers()[0], "EventShopBuy"));
        Advance(0.5);
    }
    EXPECT_EQ(StockOf(Offers()[0]), "3 left");
    EXPECT_FALSE(Buyable(Offers()[0])) << "a purchase now would take the price and give nothing";
    EXPECT_EQ(Player().Wallet->GetEventCurrencyCount(Tickets), 60);
}

TEST_F(EventHudTest, WithoutItsFairTheStallHasNoWayToTheFair) {
    ASSERT_EQ(Execute(EndBoardEvent(Fair)), Vantor::VantActionResult::Success);
    DeclineTheExtensionsOfEndedEvents();
    Advance(2.5);
    ASSERT_FALSE(MenuController::Instance()->HasMenuOpen());
    OpenTheStall();
    EXPECT_FALSE(IsActive(Find("EventShopPlay")));
    // Its info tells of the fair, and so opens nothing now.
    Click("EventShopInfo");
    Advance(0.8);
    EXPECT_EQ(MenuController::Instance()->OpenMenuTag(), std::string(MenuTags::eventShopMenuTag) + Stall.ToString());
}

TEST_F(EventHudTest, AnOfferThatIsTooDearSaysWhatIsMissing) {
    GiveTickets(5);
    OpenTheStall();
    Click(FindChild(Offers()[0], "EventShopBuy"));
    Advance(0.8);
    EXPECT_EQ(MenuController::Instance()->OpenMenuTag(), std::string(MenuTags::notEnoughSomethingPopupMenuTag));
    EXPECT_EQ(Player().Wallet->GetEventCurrencyCount(Tickets), 5);
    EXPECT_TRUE(FlyingPictures().empty()) << "nothing was bought, so nothing flies";
}

} // namespace
} // namespace Client
