/*
 * Follows the pocket button through the running game: it grows in with its first item, hands items
 * to the garage board on clicks and vanishes when empty. ReachLevelTwo supplies the items, and the
 * waits are cut so that checks fall inside or after a transition.
 */
#include "client/ui/hud/hud_pocket.h"
#include "logic/board/merge_board.h"
#include "tests/client/ui/hud/hud_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

using HudPocketTest = HudTest;

TEST_F(HudPocketTest, PocketAppearsWithItsFirstItemAndEmptiesOntoTheBoard) {
    EnterGarage();
    ReachLevelTwo();
    Advance(0.4);
    EXPECT_EQ(Navigation().PocketButtonStatus(), MenuStatus::InTransition);
    EXPECT_THAT(LocalScale(Find("Pocket")), IsNear(0, 0));
    Advance(0.8);
    EXPECT_EQ(Navigation().PocketButtonStatus(), MenuStatus::Visible);

    LeaveGarage();
    EXPECT_FALSE(Shows("Pocket"));
    EnterGarage();
    ScreenshotEachShape("garage_hud");

    for (const ItemType item : Player().Wallet->GetAllItemsInPocket(MergeBoardId::Garage)) {
        const int32_t before = Player().GarageMergeBoard->CountVisibleItemsOfType(item, false);
        ASSERT_EQ(ChildrenOf(Find("PocketItem")).size(), 1u);
        QQuickItem* view = ChildrenOf(Find("PocketItem")).front();
        // Spoils the scale on purpose; a single frame must bring the shown item back to full size.
        SetLocalScale(view, 0.4f);
        Step();
        EXPECT_THAT(LocalScale(view), IsNear(1, 1));
        Click("Pocket");
        Advance(0.7);
        EXPECT_EQ(Player().GarageMergeBoard->CountVisibleItemsOfType(item, false), before + 1);
    }
    EXPECT_EQ(Navigation().PocketButtonStatus(), MenuStatus::Hidden);
    EXPECT_FALSE(Shows("Pocket"));
}

TEST_F(HudPocketTest, PocketThatIsWantedAgainWhileItShrinksComesBack) {
    ReachLevelTwo();
    EnterGarage();
    Navigation().SetPocketButtonVisibility(false);
    // Stops partway through the shrinking, so the next request has to turn a running hide around
    // instead of starting from a hidden pocket.
    Advance(0.3);
    Navigation().SetPocketButtonVisibility(true);
    Advance(0.6);
    EXPECT_EQ(Navigation().PocketButtonStatus(), MenuStatus::Visible);
    EXPECT_TRUE(Shows("Pocket"));
    EXPECT_THAT(LocalScale(Find("Pocket")), IsNear(1, 1));
}

// A recheck that finds the same first item neither gives its view back to the pool nor takes another.
TEST_F(HudPocketTest, TheSameFirstItemKeepsItsView) {
    ReachLevelTwo();
    EnterGarage();
    ASSERT_EQ(ChildrenOf(Find("PocketItem")).size(), 1u);
    QQuickItem* view = ChildrenOf(Find("PocketItem")).front();
    // Counts changes of parent because the pool could hand back the same view, and then comparing
    // pointers at the end would not reveal the exchange.
    int moves = 0;
    const QMetaObject::Connection moved = QObject::connect(view, &QQuickItem::parentChanged, [&] { ++moves; });

    Navigation().SetPocketButtonVisibility(true);
    Navigation().RecheckPocketItemIcon();
    Step(2);
    // The listener refers to the local counter, so it must be gone before the function returns.
    QObject::disconnect(moved);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(ChildrenOf(Find("PocketItem")), std::vector<QQuickItem*>{view});
}

} // namespace
} // namespace Client
