/*
 * Shows alerts through the messaging controller and follows the single "Alert" item over time. The
 * cases cover replacing an alert, hiding it by delay or by call, and switching its object off in
 * the middle of a tween.
 */
#include "client/ui/popups/alert_message.h"

#include "engine/tween/item_tweens.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;

class AlertMessageTest : public ViewTest {
protected:
    static MessagingController& Alerts() { return *MessagingController::Instance(); }
    bool Showing() const { return IsActive(Find("Alert")); }
};

TEST_F(AlertMessageTest, ASecondAlertChangesTheWordsButNotTheDelay) {
    Make("AlertMessage { hideDelay: 1 }");
    Alerts().ShowAlertMessage("The board is full.");
    Advance(1);
    Alerts().ShowAlertMessage("This item has already reached its highest level.");
    EXPECT_TRUE(Showing());
    EXPECT_TRUE(Find<Label>("AlertText")->Text().startsWith("This item"));
    // The alert takes no pointer input, so what lies under it stays usable.
    EXPECT_EQ(Input::HitTest(WorldPosition(Find("Alert"))), nullptr);
    Screenshot("alert_message");

    Advance(0.7);
    // This is 1.7 after the first alert but only 0.7 after the second; a delay of 1 that had
    // started again would still be running.
    EXPECT_FALSE(Showing());

    Alerts().ShowAlertMessage("At once", /*instant=*/true);
    EXPECT_EQ(Find("Alert")->opacity(), 1);
    Advance(1.05);
    EXPECT_FALSE(Showing());
}

TEST_F(AlertMessageTest, WithoutADelayItStaysUntilItIsHidden) {
    Make("AlertMessage { hideDelay: 0 }");
    Alerts().ShowAlertMessage("Wait");
    Alerts().HideAlertMessage(/*instant=*/true);
    Advance(3);
    // An instant hide asked for right after the showing does not take the alert away, and with
    // delay 0 no timer does either. The plain hide below removes it.
    EXPECT_TRUE(Showing());

    Alerts().HideAlertMessage();
    Advance(0.3);
    EXPECT_FALSE(Showing());
}

TEST_F(AlertMessageTest, DisablingItStopsOnlyItsOwnTweens) {
    Make("AlertMessage {}");
    const Tween other = TweenLocalScale(Make("Item {}"), 2, 1.0f);
    Alerts().ShowAlertMessage("Gone");
    Step();

    SetActive(Find("Alert"), false);
    EXPECT_TRUE(other.IsActive());
    EXPECT_FALSE(IsTweening(Find("Alert")));
    // The object was switched off from outside, so a new alert has to activate it again.
    Alerts().ShowAlertMessage("Back");
    EXPECT_TRUE(Showing());
}

} // namespace
} // namespace Client
