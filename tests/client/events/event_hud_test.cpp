#include "client/events/hud/board_event_button_group.h"
#include "client/events/hud/board_event_manager.h"
#include "client/events/hud/event_currency_group.h"
#include "client/events/hud/shop_event_button_group.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/game_event_extensions.h"
#include "tests/client/ui/hud/hud_test.h"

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
        SetLevel(6);
        SkipToTheFairsRun();
        Advance(2.5);
    }

    const BoardEventInfo& FairInfo() const { return Player().Config().BoardEvents[Fair]; }
    Nullable<Status> FairStatus() const { return Player().BoardEvents->TryGetVisibleStatus(FairInfo(), Player()); }

    /// The game starts on a Monday at midnight, between two runs of the fair; the next opens at four.
    void SkipToTheFairsRun() {
        Restart(VantDuration::FromHours(4));
        const Nullable<Status> status = FairStatus();
        ASSERT_TRUE(status && status->Is<Status::Active>()) << "the fair does not run";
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

TEST_F(EventHudTest, TheStallsButtonLeadsToTheFairsBoardAndItsTickets) {
    GiveTickets(40);
    Click(ShopButtons().front());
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
}

} // namespace
} // namespace Client
