#include "client/debug/prototypes/scene_stubs.h"

#include <gmock/gmock.h>

#include "engine/scene/lookup.h"
#include "engine/scene/object.h"
#include "logic/shop/in_app_product_info.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;

class SceneStubsTest : public ViewTest {};

TEST_F(SceneStubsTest, EveryPurchaseSucceedsHalfASecondLaterWhateverTheProduct) {
    auto* processor = RequireComponent<PurchaseProcessorStub>(Make("Item { PurchaseProcessorStub {} }"));
    EXPECT_NE(processor->Config(), nullptr);
    EXPECT_TRUE(processor->ReadyForPurchases());

    std::vector<std::string> completed;
    const Vantor::Subscription subscription = processor->PurchaseCompleted.Subscribe([&](const PurchaseResult& result) {
        EXPECT_TRUE(result.IsSuccess());
        EXPECT_EQ(result.FailureReason(), FailureReason::None);
        completed.push_back(result.ProductId().ToString());
    });
    GameLogic::InAppProductInfo product;
    // The stub must accept an id that belongs to no product and hand it back in the result.
    product.ProductId = Vantor::InAppProductId::FromString("no_such_product");
    EXPECT_EQ(processor->BuyProductID(product, {}), StartPurchaseResult::Ok);
    EXPECT_EQ(processor->GetPrice(product), "$0.01");

    // Ok only means that the purchase has started. The result comes as an event at 0.5, between
    // the checks at 0.4 and 0.6.
    Advance(0.4);
    EXPECT_TRUE(completed.empty());
    Advance(0.2);
    EXPECT_THAT(completed, testing::ElementsAre("no_such_product"));
}

TEST_F(SceneStubsTest, RewardFlightsOnlyWaitTheirDelay) {
    auto* flights =
        RequireComponent<RewardsAnimationStub>(Make("Item { RewardsAnimationStub { pretendAnimationDelay: 1 } }"));
    int completions = 0;
    flights->AnimateRewardsCollection({}, {}, std::nullopt, [&] { ++completions; });
    flights->AnimateRewardsCollection({}, [&] { ++completions; });
    // The third call passes no callback and must end quietly, so three flights give two
    // completions.
    flights->AnimateRewardsCollection({}, {});
    Advance(0.9);
    EXPECT_EQ(completions, 0);
    Advance(0.2);
    EXPECT_EQ(completions, 2);
}

TEST_F(SceneStubsTest, APoolForAnyTagMakesLabelledPlaceholdersAndDestroysReturnedOnes) {
    // Lamp has an element of its own with a label item; the default element has no label, yet its
    // text must still be the tag.
    QQuickItem* holder = Make(R"(
        Item {
            PoolStub {
                existingPools: [StubPool { tag: "Lamp"; element: Item { objectName: "lamp"
                    ObjectPoolElement {} StubVisualElement { label: Label {} } } }]
                defaultElement: Item { objectName: "placeholder"; ObjectPoolElement {} StubVisualElement {} }
            }
        })");
    auto* pools = RequireComponent<PoolStub>(holder);

    ObjectPoolElement* lamp = pools->TryGetPool("Lamp")->Get();
    EXPECT_EQ(NameOf(lamp->Object()), "lamp");
    EXPECT_EQ(RequireComponent<StubVisualElement>(lamp->Object())->LabelText(), "Lamp");

    const auto pool = pools->TryGetPool("Drawer_03");
    ASSERT_NE(pool, nullptr);
    ObjectPoolElement* other = pool->Get();
    auto* visual = RequireComponent<StubVisualElement>(other->Object());
    EXPECT_EQ(NameOf(other->Object()), "placeholder");
    EXPECT_EQ(visual->LabelText(), "Drawer_03");
    EXPECT_EQ(visual->PoolElement(), other);
    // One element is out at this point; the stub keeps no count of loans.
    EXPECT_EQ(pool->Stats()->LoanedItems, 0);

    // The step gives the destruction a frame to happen, after which the QPointer reads null.
    QPointer<QQuickItem> returned = other->Object();
    pool->Return(other);
    Step();
    EXPECT_TRUE(returned.isNull());
}

TEST_F(SceneStubsTest, ThePopupStackShowsNothingAndGoesBackThroughItsAuthoredCalls) {
    // The root counts the navigateBack signal. NavigateBack and CloseCurrentMenu each raise it,
    // which makes 2.
    QQuickItem* holder =
        Make("Item { id: root; property int backs: 0; MenuControllerStub { onNavigateBack: root.backs++ } }");
    auto* menus = RequireComponent<MenuControllerStub>(holder);
    EXPECT_FALSE(menus->HasMenuOpen() || menus->IsInTransition() || menus->AnyPopupIsVisible());
    EXPECT_TRUE(menus->HasOpenedSettingsMenuAtLeastOnceDuringSession());
    EXPECT_FALSE(menus->OpenMenuTag().has_value());

    std::vector<bool> visibility;
    const Vantor::Subscription subscription =
        menus->OnMenuVisibilityChange.Subscribe([&](bool visible) { visibility.push_back(visible); });
    menus->CompleteTransition();
    EXPECT_TRUE(menus->NavigateBack());
    EXPECT_TRUE(menus->CloseCurrentMenu());
    // The three calls together report a visibility change once, as true.
    EXPECT_THAT(visibility, testing::ElementsAre(true));
    EXPECT_EQ(holder->property("backs").toInt(), 2);
}

} // namespace
} // namespace Client
