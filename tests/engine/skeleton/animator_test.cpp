/*
 * Drives an animator of three states through triggers, flags, direct play and deactivation, and
 * reads the outcome from the item it animates. The tracks write the item's glow, while the state
 * signals append letters to its notes, so values and the order of signals can both be checked.
 * Steps count frames and Advance counts seconds.
 */
#include "engine/skeleton/animator.h"

#include "sdk/core/exceptions.h"
#include "tests/support/engine/engine_test.h"

namespace Engine {
namespace {

class AnimatorTest : public EngineTest {
protected:
    QString Notes() const { return _item->property("notes").toString(); }

    // The glow begins at -1, a value no track gives, so reading 0 proves that the first state was
    // applied. The parentheses around the flags make them an object; bare braces would be read as
    // a block of code.
    QQuickItem* _item = Make(R"(Item {
        id: slot
        property real glow: -1
        property string notes
        StateAnimator {
            AnimatorState { name: "Idle"; KeyTrack { property: "glow"; keys: [[0, 0]] } }
            AnimatorState {
                name: "Reveal"; trigger: "Reveal"; next: "Idle"
                onFinished: slot.notes += "f"
                onExited: slot.notes += "x"
                KeyTrack { property: "glow"; keys: [[0, 0], [1, 8]] }
            }
            AnimatorState { name: "Filled"; loop: true; KeyTrack { property: "glow"; keys: [[0, 10], [1, 20]] } }
            transitions: AnimatorTransition { from: "Idle"; to: "Filled"; trigger: "Fill"; when: ({ IsHidden: false }) }
        }
    })");
    // Declared after the item because members are initialised in order of declaration.
    Animator* _animator = RequireComponent<Animator>(_item);
};

TEST_F(AnimatorTest, ATriggeredStatePlaysReportsItsEndAndMovesOn) {
    EXPECT_EQ(_item->property("glow"), 0);
    _animator->SetTrigger("Reveal");
    // One frame takes the trigger and 30 more reach the middle of the one-second track: half of 8
    // is 4.
    Step(31);
    EXPECT_NEAR(_item->property("glow").toReal(), 4, 0.01);
    Advance(2);
    EXPECT_EQ(Notes(), "fx");
    EXPECT_EQ(_animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ATriggerWaitsUntilItsTransitionsFlagsAllowIt) {
    _animator->SetBool("IsHidden", true);
    _animator->SetTrigger("Fill");
    Step(5);
    EXPECT_EQ(_animator->CurrentState(), "Idle");
    _animator->SetBool("IsHidden", false);
    // The trigger was kept while the flag barred it and needs no second call. 90 frames are one
    // and a half rounds of the loop, halfway from 10 to 20.
    Step(91);
    EXPECT_NEAR(_item->property("glow").toReal(), 15, 0.01);
}

TEST_F(AnimatorTest, DisablingHoldsTheStateAndDeactivationForgetsIt) {
    _animator->Play("Reveal");
    _animator->SetEnabled(false);
    Advance(2);
    _animator->SetEnabled(true);
    // Two seconds would have ended this one-second state had time run on while disabled.
    EXPECT_EQ(_animator->CurrentState(), "Reveal");

    SetActive(_item, false);
    SetActive(_item, true);
    EXPECT_EQ(_animator->CurrentState(), "Idle");
    // Being reset by deactivation counts neither as finishing nor as leaving the state.
    EXPECT_EQ(Notes(), "");
    EXPECT_THROW(_animator->Play("Dance"), Vantor::ArgumentException);
}

TEST_F(AnimatorTest, MayDestroyItsObjectWhenAStateEnds) {
    const Ref<QQuickItem> item = _item;
    // The object is destroyed while its own animator is still sending the signal, so the animator
    // must survive the handler.
    QObject::connect(_animator, &Animator::StateExited, _animator, [&] { DestroyObject(_item); });
    _animator->SetTrigger("Reveal");
    Advance(2);
    EXPECT_FALSE(item);
}

} // namespace
} // namespace Engine
