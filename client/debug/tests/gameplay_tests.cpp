/*
 * Plays the start of the game as a new player: accepts the terms, waits for the first dialogue,
 * and skips it by clicking its blocker twice. `Step` is called before the work it names, so that a
 * failure is reported under the right step. Nothing is caught here: a timeout or a missing object
 * throws and ends the test at once.
 */
#include "client/debug/tests/gameplay_tests.h"

#include "client/account/terms/accept_terms_popup.h"
#include "client/app/screen/click_blocker.h"
#include "client/debug/tests/test_recorder.h"
#include "client/story/dialogue_runner.h"
#include "sdk/core/exceptions.h"

namespace Client {

namespace {

constexpr const char* SkipButtonName = "SkipButton";

// The blocker's handler is called directly, so no pointer is involved and the event is a default
// one.
void ClickWithoutPointerData(ClickBlocker& blocker) {
    blocker.OnPointerClick({});
}

} // namespace

Engine::Routine GameplayTests::TestGameplay() {
    EventRecorder.RecordEvent("TestGameplay start");

    Step("Accept the terms, which a new player is asked for before the first scene");
    const Found<QQuickItem> terms = Finding<QQuickItem>();
    co_await WaitForObject("AcceptTermsPopup", LookupTimeoutMs, terms);
    co_await Engine::WaitRealSeconds(1);
    // The popup can go during the second before this, which empties the QPointer, so it is tested
    // again before use. `findChild` searches the descendants, not the object itself.
    AcceptTermsPopup* accept = *terms ? (*terms)->findChild<AcceptTermsPopup*>() : nullptr;
    if (!accept) throw Vantor::InvalidOperationException("The terms popup has no accept action.");
    accept->PositiveActionDone();

    Step("Wait for the skip button of the first dialogue");
    const Found<QQuickItem> skipButton = Finding<QQuickItem>();
    // The button only signals that the dialogue has loaded; the clicks below go to the blocker
    // instead.
    co_await FindFromEngineUI(SkipButtonName, skipButton);
    TakeScreenshot("First-scene-loaded");
    co_await Engine::WaitRealSeconds(3);

    Step("Find the dialogue runner and its skip blocker");
    const Found<DialogueRunner> runner = Finding<DialogueRunner>();
    co_await FindDialogueRunner(runner);
    // Held by a QPointer because the blocker is used across several waits, in which the game may
    // destroy it.
    const QPointer<ClickBlocker> blocker = (*runner)->InputBlockerSkip();
    if (!blocker) throw Vantor::InvalidOperationException("The dialogue runner has no skip blocker.");

    Step("Click the skip blocker");
    co_await Engine::WaitRealSeconds(1);
    ClickWithoutPointerData(*blocker);

    Step("Click the skip blocker again");
    co_await Engine::WaitRealSeconds(1);
    // The first click may already have removed the blocker; then the test fails here instead of
    // calling a destroyed object.
    if (!blocker) throw Vantor::InvalidOperationException("The skip blocker is gone.");
    ClickWithoutPointerData(*blocker);
    EventRecorder.RecordEvent("Click skip");

    Step("See the game after the skip");
    // What follows the skip is not checked: the test passes when it gets to the end, and the
    // screenshot shows the outcome.
    co_await Engine::WaitRealSeconds(5);
    TakeScreenshot("Skip-button-clicked");
    EventRecorder.RecordEvent("TestGameplay done");
}

} // namespace Client
