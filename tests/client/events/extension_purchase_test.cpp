/*
 * Drives the purchase of an event extension from start to outcome against a mocked store. Buy()
 * hands the manager two callbacks that count completions and collect failure reasons, while the
 * tests play the store's answer by invoking the mock's PurchaseCompleted. The fixture has to
 * install the mock before the game starts and fetch the manager afterwards. A purchase passes
 * through three stages: a start that is accepted or refused at once, a pending wait, and a result
 * matched by product id.
 */
#include <gmock/gmock.h>

#include "client/events/extension/game_event_extension_purchase_manager.h"
#include "client/shop/iap_manager.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/shop/in_app_product_info.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace GameLogic;
using testing::_;

// PurchaseCompleted is not mocked but inherited from the interface, so invoking it runs the real
// subscribers.
struct MockPurchaseManager : IPurchaseManager {
    MOCK_METHOD(bool, ReadyForPurchases, (), (const, override));
    MOCK_METHOD(void, OnGameSessionStarted, (), (override));
    MOCK_METHOD(void, HandlePurchaseValidationFailure, (const Vantor::InAppPurchaseEvent&), (override));
    MOCK_METHOD(void, CompletePendingPurchase, (const Vantor::InAppPurchaseEvent&), (override));
    MOCK_METHOD(void, ClearDuplicatePendingPurchase, (const Vantor::InAppPurchaseEvent&), (override));
    MOCK_METHOD(StartPurchaseResult, BuyProductID, (const InAppProductInfo&, Vantor::OfferPlacementId), (override));
    MOCK_METHOD(std::string, GetPrice, (const InAppProductInfo&), (const, override));
};

const EventId Fair = EventId::FromString("StrawberryFair");
const auto Extension = Vantor::InAppProductId::FromString("event_extension");

class ExtensionPurchaseTest : public GameTest {
protected:
    void SetUp() override {
        IAPManager::ReplacePurchaseManager(&Store);
        GameTest::SetUp();
        StartGame();
        _manager = GameEventExtensionPurchaseManager::Instance();
        Advance(0.1);
    }
    void TearDown() override {
        // The game comes down while the mock is still installed. Store is a member and dies with
        // the fixture, so the pointer to it is cleared last.
        GameTest::TearDown();
        IAPManager::ReplacePurchaseManager(nullptr);
    }

    // Looked up on each call, so it follows the current player's config after a Restart.
    const BoardEventInfo& FairInfo() const { return Player().Config().BoardEvents[Fair]; }

    // The return value tells only whether the purchase started; the outcome arrives through the
    // callbacks. A refused start reports both ways, as a result and as an entry in Failures.
    StartPurchaseResult Buy() {
        return _manager->Purchase(
            FairInfo(), [this](const BoardEventInfo&) { ++Completions; },
            [this](const PurchaseResult& result) { Failures.push_back(result.FailureReason()); });
    }

    // NiceMock lets calls without an expectation pass silently with default values, so
    // ReadyForPurchases answers false unless a test says otherwise.
    testing::NiceMock<MockPurchaseManager> Store;
    GameEventExtensionPurchaseManager* _manager = nullptr;
    int Completions = 0;
    std::vector<FailureReason> Failures;
};

TEST_F(ExtensionPurchaseTest, AnEventThatCannotBeExtendedIsNotForSale) {
    EXPECT_CALL(Store, BuyProductID).Times(0);
    EXPECT_EQ(Buy(), StartPurchaseResult::ProductNotForSale);
    EXPECT_THAT(Failures, testing::ElementsAre(FailureReason::FailedToPrepareOrder));
    EXPECT_FALSE(_manager->IsPending(Extension));
}

TEST_F(ExtensionPurchaseTest, OnlyItsOwnProductsResultReachesTheCaller) {
    // A purchase of another product, and a store failure that names none, change nothing here.
    Store.PurchaseCompleted.Invoke(PurchaseResult(
        PurchaseResultStatus::Success, Vantor::InAppProductId::FromString("gembag_01"), FailureReason::None));
    Store.PurchaseCompleted.Invoke(
        PurchaseResult(PurchaseResultStatus::FailedInPurchasing, {}, FailureReason::PurchaseFailedInEngine));
    EXPECT_EQ(Completions, 0);
    EXPECT_TRUE(Failures.empty());
}

TEST_F(ExtensionPurchaseTest, AManagerThatIsGoneHearsNoMorePurchases) {
    // _manager must not be used after this; the rest of the test touches only Store and the
    // counter.
    Engine::DestroyObject(_manager);
    Advance(0.1);
    Store.PurchaseCompleted.Invoke(PurchaseResult(PurchaseResultStatus::Success, Extension, FailureReason::None));
    EXPECT_EQ(Completions, 0);
}

TEST_F(ExtensionPurchaseTest, AFairThatRanOutWithTasksLeftIsExtendedOnce) {
    ASSERT_EQ(Execute(ChangePlayerLevelTo(3)), Vantor::VantActionResult::Success);
    // From the fair's opening at four to ten minutes after its end, with all its tasks still open.
    Restart(VantDuration::FromHours(4));
    // The steps add up: 4 hours plus 5 days, 20 hours and 10 minutes is 6 days and 10 minutes,
    // which puts the fair's end at the 6-day mark.
    Restart(VantDuration::FromDays(5) + VantDuration::FromHours(20) + VantDuration::FromMinutes(10));
    IAPManager::ReplacePurchaseManager(&Store);
    // The pointer from SetUp is replaced after the restarts, so that Buy() and IsPending() reach
    // the current manager.
    _manager = GameEventExtensionPurchaseManager::Instance();
    Advance(0.5);
    ASSERT_TRUE(Player().BoardEvents->CanExtendLatestActivation(Fair, Player()));

    int storePurchases = 0;
    // Matches on the product id alone and accepts any placement. A second call, or one for another
    // product, fails the test.
    EXPECT_CALL(Store, BuyProductID(testing::Field(&InAppProductInfo::ProductId, Extension), _))
        .WillOnce([&](const InAppProductInfo&, Vantor::OfferPlacementId) {
            ++storePurchases;
            return StartPurchaseResult::Ok;
        });
    EXPECT_EQ(Buy(), StartPurchaseResult::Ok);
    // A second start while the first waits is refused.
    EXPECT_EQ(Buy(), StartPurchaseResult::ProductNotForSale);
    // The result equals that of an event that cannot be extended, but the reason differs:
    // FailedToStartPurchase here, FailedToPrepareOrder there.
    EXPECT_THAT(Failures, testing::ElementsAre(FailureReason::FailedToStartPurchase));
    // The store is asked once the server has confirmed what the purchase is for.
    ASSERT_TRUE(StepUntil([&] { return storePurchases == 1; }));
    EXPECT_TRUE(_manager->IsPending(Extension));

    // No frame passes between this and the checks, so the completion callback must run within
    // Invoke.
    Store.PurchaseCompleted.Invoke(PurchaseResult(PurchaseResultStatus::Success, Extension, FailureReason::None));
    EXPECT_EQ(Completions, 1);
    EXPECT_FALSE(_manager->IsPending(Extension));
}

} // namespace
} // namespace Client
