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
    float _multiplier = 0.6f;
    InventoryDropArea _area{_button, _effect, _multiplier};
};

TEST_F(InventoryDropAreaTest, AHiddenButtonKeepsItsArea) {
    PlaceAt({300, 200});
    _area.SetMergeGridInventoryButtonVisible(true);
    _area.SetMergeGridInventoryButtonVisible(false);
    EXPECT_TRUE(_area.IsNearInventoryButton({330, 230}));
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
    EXPECT_TRUE(isNear(0.59f, -0.59f));
    EXPECT_FALSE(isNear(0.61f, 0));
    EXPECT_FALSE(isNear(0, 0.61f));
}

} // namespace
} // namespace Client
