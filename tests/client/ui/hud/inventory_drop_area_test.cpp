/*
 * Checks which points count as near the inventory button. Two tests build the area by hand from a
 * lone button and a multiplier, and the last asks the game's own navigation about the button in
 * the HUD. In both setups no point is near until the button has been shown for the first time.
 */
#include "client/ui/hud/inventory_drop_area.h"
#include "tests/client/ui/hud/hud_test.h"

namespace Client {
namespace {

using namespace Engine;

/// A button of 100 by 100 units, whose area reaches 60 units from its middle.
class InventoryDropAreaTest : public ViewTest {
protected:
    InventoryDropAreaTest() {
        QQuickItem* item = Make("RoundButton { size: 100 }");
        _button = GetComponent<TweenedButton>(item);
    }

    void PlaceAt(Vector2 middle) { SetWorldPosition(_button, middle); }

    Ref<TweenedButton> _button;
    Ref<ItemInventoryEffect> _effect;
    double _multiplier = 0.6;
    // Built before the constructor's body has found the button, so these tests rely on the area
    // seeing what is assigned to `_button` later. It must stay declared after the three fields
    // that it takes.
    InventoryDropArea _area{_button, _effect, _multiplier};
};

TEST_F(InventoryDropAreaTest, TheBorderIsOutsideWhereverTheButtonIs) {
    EXPECT_FALSE(_area.IsNearInventoryButton(WorldPosition(_button)));
    _area.SetMergeGridInventoryButtonVisible(true);

    for (const Vector2 middle : {Vector2(0, 0), Vector2(300, 200), Vector2(41.5f, 1700)}) {
        PlaceAt(middle);
        ASSERT_EQ(WorldPosition(_button), middle);
        for (const Vector2 offset : {Vector2(60, 0), Vector2(-60, 0), Vector2(0, 60), Vector2(0, -60)}) {
            EXPECT_FALSE(_area.IsNearInventoryButton(middle + offset)) << testing::PrintToString(middle + offset);
        }
        // A corner 59.99 units out on both axes is some 85 units from the middle, so this holds
        // for a square but not for a circle. At exactly 60 a point is already outside.
        for (const Vector2 offset : {Vector2(59.99f, 59.99f), Vector2(-59.99f, -59.99f), Vector2(0, 0)}) {
            EXPECT_TRUE(_area.IsNearInventoryButton(middle + offset)) << testing::PrintToString(middle + offset);
        }
    }
}

TEST_F(InventoryDropAreaTest, AHiddenButtonKeepsItsArea) {
    PlaceAt({300, 200});
    _area.SetMergeGridInventoryButtonVisible(true);
    _area.SetMergeGridInventoryButtonVisible(false);
    EXPECT_TRUE(_area.IsNearInventoryButton({330, 230}));
    // The button's own lower edge, 200 - 100 / 2, and not that of the area, which would be 140.
    EXPECT_FLOAT_EQ(_area.GetBottomPositionOfInventoryButton(), 150);
}

using InventoryDropAreaInTheGameTest = HudTest;

TEST_F(InventoryDropAreaInTheGameTest, LiesAroundTheInventoryButtonOnceThatHasBeenShown) {
    const auto isNear = [&](float widths, float heights) {
        QQuickItem* button = Find("Inventory");
        return Navigation().IsNearInventoryButton(WorldPosition(button) + SizeOf(button) * Vector2(widths, heights));
    };
    EXPECT_FALSE(isNear(0, 0));

    ReachLevelTwo();
    EnterGarage();
    ResizeWindow(432, 960);
    Step();
    // Offsets are in button sizes, so the border lies at 0.6 whatever size the button takes in the
    // resized window.
    EXPECT_TRUE(isNear(0.59f, -0.59f));
    EXPECT_FALSE(isNear(0.61f, 0));
    EXPECT_FALSE(isNear(0, 0.61f));
}

} // namespace
} // namespace Client
