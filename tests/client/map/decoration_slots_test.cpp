// The decoration controller on a small scene of its own: what showing a decoration in a slot does to the slot's
// objects, and which droplet is the nearest.
#include "client/map/decorations/decoration_controller.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using GameLogic::DecorationId;

// Slot 3 has two objects, one for None and one for the flower cart. Slot 4 has a droplet but no
// decoration, which is enough for the tests of positions.
class DecorationSlotsTest : public ViewTest {
protected:
    void SetUp() override {
        // The scene below uses the types of this module, so the import has to be added before Make
        // reads it.
        _imports += "import Client; ";
        Make(R"(
            Item {
                width: 1080; height: 1920
                DecorationController { slotBinders: [empty.binder, cart.binder]; droplets: [left.spot, right.spot] }
                Decoration { id: empty; decorationId: "None"; slotNumber: 3 }
                Decoration { id: cart; decorationId: "FlowerCart"; slotNumber: 3 }
                DecorationDroplet { id: left; slotNumber: 3; x: 100; y: 1000 }
                DecorationDroplet { id: right; slotNumber: 4; x: 500; y: 1000 }
            })");
        Step();
    }

    static DecorationController& Slots() { return *DecorationController::Singleton(); }
    // The object for None comes first, the flower cart second. Object names are made of the
    // decoration and the slot number.
    std::pair<bool, bool> Shown() const {
        return {IsActive(Find("DecorationNone3")), IsActive(Find("DecorationFlowerCart3"))};
    }
};

TEST_F(DecorationSlotsTest, ShowingADecorationHidesTheRestOfItsSlotAndNoneHidesEverything) {
    // The slot is given here as an index from zero, so 2 means slot number 3.
    const DecorationVisual shown = Slots().ChangeDecorationForSlot(2, DecorationId::FromString("FlowerCart"));
    EXPECT_EQ(Shown(), std::pair(false, true));
    EXPECT_NE(shown.Animator(), nullptr) << "the decoration has its Appear and Selected states";

    // Even the object that stands for the empty slot goes.
    EXPECT_EQ(Slots().ChangeDecorationForSlot(2, DecorationId::FromString("None")).Animator(), nullptr);
    EXPECT_EQ(Shown(), std::pair(false, false));

    // The cart is shown again so that the failing request has something to hide. An unknown
    // decoration is reported, yet the slot is still emptied.
    Slots().ChangeDecorationForSlot(2, DecorationId::FromString("FlowerCart"));
    EXPECT_EQ(Slots().ChangeDecorationForSlot(2, DecorationId::FromString("Hammock")).Animator(), nullptr);
    EXPECT_TRUE(TakeError("Actual slot 3 does not have decoration id: Hammock !"));
    EXPECT_EQ(Shown(), std::pair(false, false));

    // Index 0 is slot number 1, which no object in this scene has.
    Slots().ChangeDecorationForSlot(0, DecorationId::FromString("FlowerCart"));
    EXPECT_TRUE(TakeError("No decoration slot object was found with the slot number 1"));
}

TEST_F(DecorationSlotsTest, SlotsAreFoundByTheirDecorationsAndCountFromOne) {
    int slot = 0;
    EXPECT_TRUE(Slots().TryGetDecorationSlot(DecorationId::FromString("FlowerCart"), slot));
    // Lookups give the slot number, counted from one; ChangeDecorationForSlot would need 2 for
    // this same slot.
    EXPECT_EQ(slot, 3);
    EXPECT_EQ(Slots().FindSlotWithDecorationId(DecorationId::FromString("FlowerCart")), 3);
    EXPECT_EQ(Slots().FindSlotWithDecorationId(DecorationId::FromString("Hammock")), -1);
    EXPECT_TRUE(TakeError("Cannot find slot number for decorationId: Hammock"));
}

TEST_F(DecorationSlotsTest, OfTwoDropletsAsNearAsEachOtherTheEarlierIsTheClosest) {
    const Vector2 left = Slots().GetSlotWorldPosition(3);
    const Vector2 right = Slots().GetSlotWorldPosition(4);
    // If both droplets stood at one point, the comparisons below would prove nothing.
    ASSERT_NE(left, right);
    // The midpoint is equally far from both, so the order in the controller's droplets list
    // decides, and left is listed first.
    EXPECT_EQ(Slots().GetClosestDropletPosition((left + right) / 2, false), left);
    EXPECT_EQ(Slots().GetClosestDropletPosition(right + Vector2(10, 0), false), right);
    // With true, only slots for which the player owns a decoration count. None qualifies here, and
    // the result is the zero vector even though the point lies exactly on a droplet.
    EXPECT_EQ(Slots().GetClosestDropletPosition(right, true), Vector2()) << "outside a session nothing is owned";
}

} // namespace
} // namespace Client
