/*
 * Runs buttons and tweens in simulated time and checks scale, rotation, opacity and position after
 * a known number of steps or seconds. The first fixture logs the signals of its button as letters
 * in _notes, so a test compares order and count in one string; the other tests read the animated
 * items directly. Thirty steps take a one-second fade halfway, so a step is a sixtieth of a
 * second.
 */
#include "client/ui/animation/tweened_objects.h"
#include "client/ui/buttons/tweened_button.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;

class TweenedButtonTest : public ViewTest {
protected:
    TweenedButtonTest() {
        QObject::connect(_button, &TweenedButton::Pressed, [this] { _notes += 'p'; });
        QObject::connect(_button, &TweenedButton::OnVisible, [this] { _notes += 'v'; });
        // Tells whether the button is still active when OnHidden arrives: the expected h means
        // that the signal comes before the object is switched off, and a ? would mean after.
        QObject::connect(_button, &TweenedButton::OnHidden, [this] { _notes += IsActive(_button) ? 'h' : '?'; });
    }

    TweenedButton* _button = RequireComponent<TweenedButton>(Make("Button { x: 400; y: 400; scale: 2 }"));
    std::string _notes;
};

TEST_F(TweenedButtonTest, ShrinksWhilePressedAndComesBackAfterAQuickTap) {
    Press(WorldPosition(_button));
    Advance(0.2);
    // The press takes a tenth off the button's own scale of 2, giving 1.8 rather than 0.9.
    EXPECT_THAT(LocalScale(_button), IsNear(1.8f, 1.8f));
    Release();
    Click(_button);
    Advance(0.2);
    EXPECT_THAT(LocalScale(_button), IsNear(2, 2));

    _button->SetInteractable(false);
    Click(_button);
    EXPECT_EQ(_notes, "pp");
}

TEST_F(TweenedButtonTest, GrowsFromNothingAndIgnoresClicksMeanwhile) {
    _button->Show();
    _button->Show(true);
    _button->Hide(true);
    _button->Hide();
    EXPECT_EQ(_notes, "vh");

    _button->Show();
    Step();
    EXPECT_LT(LocalScale(_button).x(), 1);
    Click(_button);
    Advance(0.5);
    EXPECT_THAT(LocalScale(_button), IsNear(2, 2));
    _button->Hide();
    Advance(0.5);
    EXPECT_EQ(_notes, "vhvh");
    EXPECT_FALSE(IsActive(_button));
}

TEST_F(TweenedButtonTest, MayBeDestroyedByItsOwnClick) {
    const Engine::Ref<TweenedButton> button = _button;
    // The fixture's listener was connected earlier and so runs first, which is why the p is noted
    // before the button goes. After that _button dangles, and the test asks the Ref instead.
    QObject::connect(_button, &TweenedButton::Pressed, [this] { DestroyObject(_button); });
    Click(_button);
    Advance(0.2);
    EXPECT_FALSE(button);
    EXPECT_EQ(_notes, "p");
}

using TweenedObjectsTest = ViewTest;

TEST_F(TweenedObjectsTest, ScalePopsAfterItsDelayAndRotationGoesOn) {
    QQuickItem* item =
        Make("Item { TweenScale { startDelay: 1; easeType: Easing.Linear } TweenAutoRotate { toValue: 120 } }");
    Step(30);
    EXPECT_THAT(LocalScale(item), IsNear(0, 0));
    Step(60);
    EXPECT_THAT(LocalScale(item), IsNear(1, 1));
    EXPECT_NEAR(LocalRotation(item), 60, 0.01);
}

TEST_F(TweenedObjectsTest, ShowAnimationsRestartAndStopWithTheObject) {
    QQuickItem* item = Make(R"(Item {
        visible: false
        TweenedItem { showAnimations: [fade] }
        TweenAnimation { id: fade; kind: TweenAnimation.Fade; from: 0; to: 1; options { duration: 1; ease: Easing.Linear } }
    })");
    // Each round runs half of the fade. The second leaves opacity at 0.5 because Show starts again
    // from 0; without the restart, or if the fade ran on after SetActive, it would reach 1.
    for (int i = 0; i < 2; ++i) {
        RequireComponent<TweenedItem>(item)->Show();
        Step(30);
    }
    SetActive(item, false);
    Step(30);
    EXPECT_NEAR(item->opacity(), 0.5, 0.001);
}

TEST_F(TweenedObjectsTest, OverlappingWigglesLeaveTheObjectWhereItWas) {
    QQuickItem* item = Make("Item { x: 100; WigglingControl {} }");
    int completions = 0;
    for (int i = 0; i < 2; ++i) {
        RequireComponent<WigglingControl>(item)->Wiggle([&] { ++completions; });
        Step(2);
        // 100 + 30 in both rounds: a second wiggle measured from the displaced 130 would reach 160
        // and later rest in the wrong place.
        EXPECT_NEAR(item->x(), 130, 0.01);
    }
    Advance(1);
    EXPECT_NEAR(item->x(), 100, 0.01);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenedObjectsTest, ToggleButtonSwapsItsTwoObjects) {
    QQuickItem* toggle = Make(R"(Switch {
        ToggleButton { objectOn: lit; objectOff: dark }
        Item { id: lit; objectName: "Lit"; visible: false }
        Item { id: dark; objectName: "Dark" }
    })");
    Click(toggle);
    EXPECT_TRUE(IsActive(Find("Lit")));
    EXPECT_FALSE(IsActive(Find("Dark")));

    Make("Item { objectName: 'Lone'; ToggleButton {} }");
    EXPECT_THAT(LogWarnings(), testing::Contains(testing::HasSubstr("Lone ToggleButton Toggle is null!")));
}

} // namespace
} // namespace Client
