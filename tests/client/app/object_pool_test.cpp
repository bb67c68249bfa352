/*
 * Exercises the object pools: a manager holds pools by tag, lends their items and takes them back.
 * The fixture builds the same three pools for every test, and the counts expected below follow
 * from their settings. Items are borrowed by tag or as a loan object, and go back through
 * ReturnToPool or when the loan is disposed. The last test needs no manager, as its pool stands
 * alone.
 */
#include "client/app/pools/object_pool_extensions.h"
#include "client/app/pools/reward_sprite.h"
#include "client/ui/animation/skeleton_handler.h"
#include "sdk/core/exceptions.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace ObjectPoolExtensions;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ObjectPoolTest : public ViewTest {
protected:
    ObjectPoolTest() {
        // The skeleton asset is added before the scene is made, because the Spark prototype names
        // it as its source.
        AddAsset("spark.skeleton.json", R"({"size": [10, 10], "bones": [{"name": "root"}], "animations": {}})");
        _manager = RequireComponent<GameObjectPoolManager>(Make(R"(Item { GameObjectPoolManager { pools: [
            Pool { itemTag: 'Marker'; howManyAtStart: 3; prototype: Item { width: 1080; height: 1920; PointerEvents {} } },
            Pool { itemTag: 'Spark'; prototype: Skeleton { source: 'spark'; SkeletonHandler {} } },
            Pool { itemTag: 'RewardSprite'; howManyAtStart: 1
                   prototype: Picture { id: icon; width: 50; height: 50; RewardSprite { rewardIcon: icon } } } ] } })"));
    }

    GameObjectPoolManager* _manager;
};

TEST_F(ObjectPoolTest, HandsOutTheOldestFirstAndMakesExtras) {
    // A Marker covers the whole screen and takes pointer events, so a hit here would mean that
    // items waiting in the pool, or the prototype, catch input.
    EXPECT_FALSE(Input::HitTest({500, 500}));
    std::vector<QQuickItem*> loans;
    // Three Markers exist at the start, so the fourth loan forces the pool to make one extra.
    for (int loan = 0; loan < 4; ++loan) loans.push_back(GetFromPool(_manager, "Marker"));
    EXPECT_EQ(_manager->Stats().at("Marker").ToString(),
              "ObjectPoolStats[LoanedItems=4,AvailableItems=0,ExtraInstancesGenerated=1,Size=0,InitialSize=3]");

    // Even a loan that was detached from the scene comes back under the manager's object, and
    // returning it does not deactivate it.
    SetParent(loans[2], nullptr);
    for (const int index : {2, 1, 0}) ReturnToPool(_manager, "Marker", loans[index]);
    EXPECT_EQ(ParentOf(loans[2]), _manager->Object());
    EXPECT_TRUE(IsActive(loans[2]));

    // The items went back in the order 2, 1, 0. With 1 destroyed while it waits, the pool must
    // pass over it and hand out 2, then 0.
    DestroyObject(loans[1]);
    Step();
    EXPECT_EQ(GetFromPool(_manager, "Marker"), loans[2]);
    EXPECT_EQ(GetFromPool(_manager, "Marker"), loans[0]);
}

TEST_F(ObjectPoolTest, BorrowingFromNowhereThrowsAndReturningThereOnlyLogs) {
    // A borrower cannot go on without an object, so an unknown tag throws. Returning is forgiving:
    // an unknown tag logs an error, and a missing manager or object logs a warning.
    EXPECT_THAT([&] { GetFromPool(_manager, "Fog"); },
                ThrowsMessage<Vantor::Exception>("Unable to locate pool [poolTag=Fog]"));

    QQuickItem* marker = GetFromPool(_manager, "Marker");
    ReturnToPool(_manager, "Fog", marker);
    ReturnToPool(nullptr, "Marker", marker);
    ReturnToPool(_manager, "Marker", nullptr);
    EXPECT_TRUE(TakeError("[ObjectPool] Attempt to return [object=Marker] to a unknown pool [tag=Fog]"));
    EXPECT_THAT(LogWarnings(), ElementsAre(HasSubstr("no longer existing pool manager"), HasSubstr("null object")));

    // Disabling the manager drops its pools, and an item still on loan then no longer has a parent
    // pool.
    _manager->SetEnabled(false);
    EXPECT_FALSE(RequireComponent<ObjectPoolElement>(marker)->ParentPool());
    EXPECT_FALSE(_manager->TryGetPool("Marker"));
}

TEST_F(ObjectPoolTest, ALoanGoesBackOnce) {
    QQuickItem* slot = Make("Item { x: 100; width: 200; height: 200 }");
    auto [loan, sprite] = GetSpriteContainer(_manager);
    // The slot spans x 100 to 300, so its centre is at 200. World y counts upwards from the bottom
    // of the 1920 high screen, so 100 below the top is 1820.
    EXPECT_THAT(WorldPosition(loan->AttachTo(slot)), IsNear(200, 1820));

    // The pool started with one item. Disposing gives it back, and destroying the loan afterwards
    // must not give it back again, or the count would be 2.
    loan->Dispose();
    EXPECT_THAT([&] { loan->AttachTo(slot); }, ThrowsMessage<Vantor::Exception>("Cannot attach disposed pool element"));
    loan.reset();
    EXPECT_EQ(_manager->Stats().at("RewardSprite").AvailableItems, 1);
}

TEST_F(ObjectPoolTest, ALoanDestroyedTogetherWithItsHolderIsNotHandedOutAgain) {
    struct Holder : Component {
        std::unique_ptr<ILoanedGameObject> Loan;
    };
    auto* holder = AddComponent<Holder>(CreateObject("holder"));
    holder->Loan = GetSpriteContainer(_manager).first;
    // The lent item now sits below the holder that also owns the loan. Destroying the holder ends
    // both together, so the loan must not put a dying item back into the pool.
    holder->Loan->AttachTo(CreateObject("slot", holder->Object()));
    DestroyObject(holder);
    Step();

    EXPECT_FALSE(GetSpriteContainer(_manager).second->IsDestroyed());
}

TEST_F(ObjectPoolTest, AReturnedSkeletonLosesItsTint) {
    auto* handler = Get<SkeletonHandler>(_manager, "Spark");
    // The tint belongs to one borrower; without the reset on return the next one would receive a
    // tinted skeleton.
    handler->SetPartiallyVisibleColor();
    ReturnToPool(_manager, "Spark", handler->Object());
    EXPECT_EQ(handler->Skeleton()->Color(), SkeletonHandler::WhiteVisibleColor);
}

TEST_F(ObjectPoolTest, AStandAlonePoolFillsItselfWhenItWakes) {
    auto* behaviour = RequireComponent<ObjectPoolBehaviour>(
        Make("Item { ObjectPoolBehaviour { initialCapacity: 2; prototype: Item {} } }"));
    // Two items were made on waking and one is now lent, which leaves one available.
    EXPECT_TRUE(behaviour->Pool()->Get()->IsLoaned());
    EXPECT_EQ(behaviour->Pool()->Stats()->AvailableItems, 1);
}

} // namespace
} // namespace Client
