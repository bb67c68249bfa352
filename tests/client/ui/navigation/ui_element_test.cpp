/*
 * Shows and hides trees of UI elements and checks which of them become active, and when.
 * Availability is asked at each showing and an unavailable element takes its children down with
 * it; transitions run parent first, and completion waits for the slowest child.
 */
#include "client/map/vellmoor_ui.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;

struct Check : Component, IAvailabilityCheck {
    void Initialize(const IUiContext&) override { Initialized = true; }
    bool IsAvailable() const override { return Available; }

    bool Available = true;
    bool Initialized = false;
};

using UiElementTest = ViewTest;

TEST_F(UiElementTest, UnavailableElementHidesItsSubtreeUntilTheNextShowing) {
    auto* ui = RequireComponent<VellmoorUi>(Make(R"(Item {
        VellmoorUi { elements: [group, calendar] }
        Item { objectName: "Group"; UiElement { id: group } Item { objectName: "Child"; UiElement {} } }
        Item { objectName: "Calendar"; UiElement { id: calendar } EventCalendarCheck {} }
    })"));
    auto* groupCheck = AddComponent<Check>(Find("Group"));
    auto* childCheck = AddComponent<Check>(Find("Child"));
    groupCheck->Available = false;
    // The checks were added after the scene was made, so a frame passes before the first showing.
    Step();
    ui->Show();
    EXPECT_TRUE(childCheck->Initialized);
    // IsActiveSelf looks at the child's own switch, so the child itself was turned off and is not
    // merely covered by its inactive parent.
    EXPECT_FALSE(IsActiveSelf(Find("Child")));

    groupCheck->Available = true;
    ui->Show();
    EXPECT_TRUE(IsActive(Find("Child")));
    EXPECT_FALSE(IsActive(Find("Calendar"))) << "there is no player";

    ui->Hide();
    EXPECT_FALSE(IsActive(Find("Group")));
}

TEST_F(UiElementTest, ChildrenAppearAfterTheirParentAndTheSlowestCompletes) {
    auto* element = RequireComponent<UiElement>(Make(R"(Item {
        UiElement {}
        TweenedTransition { tweenDuration: 0.2 }
        Item { objectName: "Quick"; UiElement {} }
        Item { UiElement {} TweenedTransition { tweenDuration: 0.5 } }
    })"));
    element->Disable();
    // Outlasts the longest transition of 0.5, so that enabling starts from a fully hidden tree.
    Advance(0.6);

    int completions = 0;
    element->TryEnable([&] { ++completions; });
    Advance(0.1);
    EXPECT_FALSE(IsActive(Find("Quick")));
    Advance(0.4);
    EXPECT_TRUE(IsActive(Find("Quick")));
    // The parent takes 0.2 and the slow child another 0.5, so completion is due at 0.7: not yet at
    // 0.5, but passed at 0.8.
    EXPECT_EQ(completions, 0);
    Advance(0.3);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Client
