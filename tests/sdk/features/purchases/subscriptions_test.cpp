/*
 * Checks how a subscription derives its dates and status from its instances, and which updates to
 * an instance are accepted. Instances are keyed by transaction id, and every update carries the
 * time of its query, which decides whether it is too old. The player's record holds the analytics
 * events, so it shows which accepted updates counted as a change. Times are whole days after the
 * epoch, which keeps their order easy to read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/features/purchases/subscription_actions.h"
#include "tests/support/model/recording_player_model.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Renewal = SubscriptionRenewalStatus;
using Result = VantActionResult;

VANT_USE_TYPES(RegisterRecordingModelTypes);

const InAppProductId Club = InAppProductId::FromString("Club");

VantTime Day(int32_t day) {
    return VantTime::Epoch + VantDuration::FromDays(day);
}

// Describes an instance of one period that runs between two days and renews unless a test says
// otherwise.
SubscriptionInstanceState State(int32_t firstDay, int32_t lastDay, Renewal renewal = Renewal::ExpectedToRenew) {
    return {.StartTime = Day(firstDay), .ExpirationTime = Day(lastDay), .RenewalStatus = renewal, .NumPeriods = 1};
}

TEST(SubscriptionModel, FollowsTheLatestInstanceThatIsNotDisabled) {
    SubscriptionModel subscription;
    // A subscription without instances still yields a time, two minutes past the epoch, so callers
    // need no check for null. The later checks use the raw time, which is the stored day itself.
    EXPECT_EQ(subscription.GetExpirationTime(), VantTime::Epoch + VantDuration::FromMinutes(2));
    EXPECT_EQ(subscription.GetRenewalStatus(), Renewal::NotExpectedToRenew);

    subscription.SetInstanceState("first", Day(1), State(1, 30, Renewal::Unknown), false);
    // Both instances end on day 30. The tie goes to the one already chosen, so the start and the
    // renewal status stay those of `first`, although `equal` starts later.
    subscription.SetInstanceState("equal", Day(2), State(2, 30, Renewal::NotExpectedToRenew), false);
    EXPECT_EQ(subscription.StartTime(), Day(1));
    EXPECT_EQ(subscription.GetRenewalStatus(), Renewal::Unknown);

    subscription.SetInstanceState("later", Day(3), State(3, 60), false);
    EXPECT_EQ(subscription.GetRawExpirationTime(), Day(60));
    EXPECT_EQ(subscription.GetRenewalStatus(), Renewal::ExpectedToRenew);
    EXPECT_FALSE(subscription.GetLatestInstanceIsDisabledDueToReuse());

    // Disabling the instance that ends on day 60 takes it out of the dates and the status, which
    // fall back to day 30 and `first`. The question about the latest instance still looks at the
    // disabled one, so it answers true.
    subscription.SubscriptionInstances.At("later").SetDisablementDueToReuse(true, Day(4));
    EXPECT_EQ(subscription.GetRawExpirationTime(), Day(30));
    EXPECT_EQ(subscription.GetRenewalStatus(), Renewal::Unknown);
    EXPECT_TRUE(subscription.GetLatestInstanceIsDisabledDueToReuse());
}

class SubscriptionActionsTest : public testing::Test {
protected:
    SubscriptionActionsTest() {
        // The starting point for all tests here: `original` runs from day 1 to 30 and was last
        // queried on day 5, so updates are measured against day 5.
        player->IAPSubscriptions->SetSubscriptionInstanceState(Club, {"original", Day(5), State(1, 30)}, true);
    }

    VantActionResult Update(std::string id, int32_t day, Nullable<SubscriptionInstanceState> state) {
        return player->Run(PlayerUpdateSubscriptionInstanceState({std::move(id), Day(day), state}));
    }
    const SubscriptionModel& Subscription() { return player->IAPSubscriptions->Subscriptions[Club]; }

    const Shared<RecordingPlayerModel> player = TestPlayerModel::Create<RecordingPlayerModel>();
};

TEST_F(SubscriptionActionsTest, StateMovesOnlyForwardAndOnlyChangesAreLogged) {
    EXPECT_EQ(Update("other", 6, State(1, 60)), Result::NoSuchSubscription);
    EXPECT_EQ(player->Run(PlayerUpdateSubscriptionInstanceState()), Result::NoSuchSubscription);
    // Day 4 is older than the known query and is refused. Day 5 is equally old and still accepted,
    // so only strictly older queries are turned away.
    EXPECT_EQ(Update("original", 4, State(1, 60)), Result::ExistingSubscriptionStateIsNewer);
    EXPECT_EQ(Update("original", 5, State(1, 60)), Result::Success);
    EXPECT_THAT(player->TakeRecord(), ElementsAre("PlayerEventIAPSubscriptionStateUpdated"));

    // The query is newer but brings the same state, so it succeeds without an event.
    EXPECT_EQ(Update("original", 6, State(1, 60)), Result::Success);
    EXPECT_THAT(player->Record, IsEmpty());

    // A state that the store no longer reports is logged as gone, but stays the last known one.
    EXPECT_EQ(Update("original", 7, nullptr), Result::Success);
    EXPECT_THAT(player->TakeRecord(), ElementsAre("PlayerEventIAPSubscriptionStateUpdated"));
    EXPECT_EQ(Subscription().GetRawExpirationTime(), Day(60));
    // The stored state said that it would renew, but a state missing from the last query is not
    // trusted for that, while its expiry on day 60 remains.
    EXPECT_EQ(Subscription().GetRenewalStatus(), Renewal::NotExpectedToRenew);
    EXPECT_FALSE(Subscription().SubscriptionInstances["original"].StateWasAvailableAtLastQuery);
}

TEST_F(SubscriptionActionsTest, NoStateWhereNoneWasKnownLogsNothing) {
    // This instance is known only by its id, with no state. Another empty answer changes nothing,
    // and the first real state is logged as an update.
    player->IAPSubscriptions->SetSubscriptionInstanceState(Club, {"unknown", Day(5), nullptr}, true);
    EXPECT_EQ(Update("unknown", 6, nullptr), Result::Success);
    EXPECT_THAT(player->Record, IsEmpty());
    EXPECT_EQ(Update("unknown", 7, State(1, 30)), Result::Success);
    EXPECT_THAT(player->Record, ElementsAre("PlayerEventIAPSubscriptionStateUpdated"));
}

TEST_F(SubscriptionActionsTest, ReuseIsLoggedOnceAndOutlastsUpdates) {
    using SetDisabled = PlayerSetSubscriptionInstanceDisablementDueToReuse;
    EXPECT_EQ(player->Run(SetDisabled("other", true, Day(6))), Result::NoSuchSubscription);
    player->Run(SetDisabled("original", true, Day(6)));
    // Setting the flag again only moves the time of the check to day 7, without a second event.
    player->Run(SetDisabled("original", true, Day(7)));
    // An update of the state leaves the flag as it was, so only the action itself can lift it.
    Update("original", 8, State(1, 30));
    EXPECT_TRUE(Subscription().GetLatestInstanceIsDisabledDueToReuse());
    EXPECT_EQ(Subscription().SubscriptionInstances["original"].ReuseCheckedAt, Day(7));

    // Lifting the flag is not logged, which leaves the single event from the first call.
    player->Run(SetDisabled("original", false, Day(9)));
    EXPECT_FALSE(Subscription().GetLatestInstanceIsDisabledDueToReuse());
    EXPECT_THAT(player->Record, ElementsAre("PlayerEventIAPSubscriptionDisabledDueToReuse"));
}

TEST_F(SubscriptionActionsTest, RemovalAlsoClearsTheProductFromBothHistories) {
    const InAppPurchaseEvent club{.ProductId = Club};
    const InAppPurchaseEvent gems{.ProductId = InAppProductId::FromString("Gems")};
    // Club stands on both sides of Gems, so the removal has to drop each match rather than stop at
    // the first.
    player->InAppPurchaseHistory = {club.Clone(), gems.Clone(), club.Clone()};
    player->FailedInAppPurchaseHistory = {club.Clone()};

    EXPECT_EQ(player->Run(PlayerDebugRemoveSubscription(Club)), Result::Success);
    ASSERT_EQ(player->InAppPurchaseHistory.size(), 1u);
    EXPECT_EQ(player->InAppPurchaseHistory[0]->ProductId, gems.ProductId);
    EXPECT_THAT(player->FailedInAppPurchaseHistory, IsEmpty());
    // The first removal took the subscription itself away as well, so a second finds nothing.
    EXPECT_EQ(player->Run(PlayerDebugRemoveSubscription(Club)), Result::NoSuchSubscription);
}

} // namespace
} // namespace Vantor
