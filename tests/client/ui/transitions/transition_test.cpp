/*
 * Checks that transitions tell their callers when they are done, and that a text changes while it
 * is out of sight. Callbacks leave marks in one shared string, which shows which of them ran, in
 * what order and how often.
 */
#include "client/ui/transitions/animated_text.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;

class TransitionTest : public ViewTest {
protected:
    ITransition::Callback Note(char mark) {
        return [this, mark] { _notes += mark; };
    }

    std::string _notes;
};

TEST_F(TransitionTest, CallbacksGatherUntilTheAnimationEndsAndRunOnce) {
    QQuickItem* item = Make("FadeTransition {}");
    auto* transition = RequireComponent<ITransition>(item);
    transition->Appear(Note('a'));
    Step(5);
    // Asked for from within a callback, 'c' waits for a later round: the string reads "ab" first
    // and "abc" only after more frames.
    transition->Appear([&] { transition->Appear(Note('c')); });
    transition->Appear(Note('b'));
    ASSERT_TRUE(StepUntil([&] { return !_notes.empty(); }));
    EXPECT_EQ(_notes, "ab");
    EXPECT_EQ(item->opacity(), 1);
    Advance(1);
    EXPECT_EQ(_notes, "abc");
}

TEST_F(TransitionTest, TextIsReplacedWhileItIsAway) {
    QQuickItem* item = Make(R"(FadeTransition {
        id: fade
        startsShown: true
        AnimatedText { transition: fade.transition; textContent: label }
        Label { id: label; objectName: "Label"; text: "Old" }
    })");
    RequireComponent<AnimatedText>(item)->Replace("New", Note('r'));
    ASSERT_TRUE(StepUntil([&] { return Find<Label>("Label")->Text() == "New"; }));
    // The first frame with the new text must find the item fully transparent.
    EXPECT_EQ(item->opacity(), 0);
    Advance(1);
    EXPECT_EQ(_notes, "r");
}

TEST_F(TransitionTest, TweenedReturnsToItsOwnScaleAndDefaultActsAtOnce) {
    QQuickItem* item = Make("Item { scale: 0.5; TweenedTransition {} }");
    RequireComponent<ITransition>(item)->Disappear(Note('d'));
    Advance(0.2);
    EXPECT_THAT(LocalScale(item), IsNear(0, 0));
    RequireComponent<ITransition>(item)->Appear();
    Advance(0.2);
    // Appear goes back to the 0.5 that the item was given, not to 1.
    EXPECT_THAT(LocalScale(item), IsNear(0.5f, 0.5f));

    // No frame is stepped from here on, so the hiding and the callback must both happen within the
    // call.
    DefaultTransition(item).Disappear(Note('!'));
    EXPECT_FALSE(IsActive(item));
    EXPECT_EQ(_notes, "d!");
}

} // namespace
} // namespace Client
