/*
 * Turns the names of layout events into tweens for the two views. The full view splits an event
 * into moves, scaling and name plate visibility, and serves its right side with the left side's
 * positions mirrored. The banner view answers three names and scales the banner and its character
 * as one group. A tap on the full view's text box goes the other way, to the dialogue runner's
 * next step.
 */
#include "client/story/dialogue/dialogue_tween_runners.h"

#include "client/story/dialogue_runner.h"
#include "engine/tween/item_tweens.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;

namespace {

// TweenTo gets the current position through the getter and the target as a fixed value, so callers
// name only where the item should end up.
Tween TweenAnchoredPosition(QQuickItem* object, Vector2 to, const Timing& timing) {
    return TweenTo(
        object, [object] { return AnchoredPosition(object); },
        [object](Vector2 position) { SetAnchoredPosition(object, position); }, to, timing);
}

// Move and fade tweens pass a bare duration and keep the default curve of Timing; the full view's
// scale tweens use this linear one.
Timing Linear(float seconds) {
    Timing timing(seconds);
    timing.Curve = QEasingCurve(Ease::Linear);
    return timing;
}

} // namespace

void DialogueTweenRunner::Start() {
    _bottomBox->SetAction([this] { NextStep(); });
}

void DialogueTweenRunner::NextStep() {
    // A tap while no dialogue runner exists does nothing.
    if (auto* runner = DialogueRunner::Instance()) runner->NextStep();
}

void DialogueTweenRunner::HandleManualEvent(const QString& eventName, const QString&) {
    // The disabled property starts out true, so the full view stays still until it is cleared. A
    // name that matches no branch below also has no effect, and the track is not used.
    if (eventName.isEmpty() || _disabled) return;

    if (eventName == u"LeftCharacterAppear")
        LeftAppear(true);
    else if (eventName == u"LeftCharacterAppearSpeaking") {
        // Slide and highlight start together. Speaking switches the plate on while the character
        // is still moving; the plate's own move follows once that slide is complete.
        AppearSpeaking(_leftCharacterObj, _leftNamePlateObject, CharacterInX);
        Speaking(_leftCharacterObj, _leftNamePlateObject, _rightNamePlateObject, true);
    } else if (eventName == u"LeftCharacterAppearListening") {
        // Passing false to Speaking switches this side's plate off and the other side's on, so the
        // plate shown is that of the character who talks.
        LeftAppear(true);
        Speaking(_leftCharacterObj, _leftNamePlateObject, _rightNamePlateObject, false);
    } else if (eventName == u"LeftCharacterDisappear")
        LeftAppear(false);
    else if (eventName == u"LeftCharacterSpeaking")
        Speaking(_leftCharacterObj, _leftNamePlateObject, _rightNamePlateObject, true);
    else if (eventName == u"LeftCharacterListening")
        Speaking(_leftCharacterObj, _leftNamePlateObject, _rightNamePlateObject, false);
    // A plain appearance of the right character moves nothing: it has always been so.
    else if (eventName == u"RightCharacterAppearSpeaking") {
        // The right side counts x from the right edge, so 230 inwards becomes -230.
        AppearSpeaking(_rightCharacterObj, _rightNamePlateObject, -CharacterInX);
        Speaking(_rightCharacterObj, _rightNamePlateObject, _leftNamePlateObject, true);
    } else if (eventName == u"RightCharacterAppearListening") {
        RightAppear(true);
        Speaking(_rightCharacterObj, _rightNamePlateObject, _leftNamePlateObject, false);
    } else if (eventName == u"RightCharacterDisappear")
        RightAppear(false);
    else if (eventName == u"RightCharacterSpeaking")
        Speaking(_rightCharacterObj, _rightNamePlateObject, _leftNamePlateObject, true);
    else if (eventName == u"RightCharacterListening")
        Speaking(_rightCharacterObj, _rightNamePlateObject, _leftNamePlateObject, false);
    else if (eventName == u"SpeechBubbleAppearLeft" || eventName == u"SpeechBubbleAppearRight")
        Bubble(true);
    else if (eventName == u"SpeechBubbleDisappearLeft" || eventName == u"SpeechBubbleDisappearRight")
        Bubble(false);
}

// The character ends at x = 230 when it comes in and at -432 when it leaves. The plate's target is
// 230 in both cases, because on leaving it is switched off at once. Coming in does not switch the
// plate on; that is left to Speaking.
void DialogueTweenRunner::LeftAppear(bool in) {
    TweenAnchoredPosition(_leftCharacterObj, {in ? CharacterInX : LeftCharacterOutX, _characterYPos},
                          _characterMoveDuration);
    TweenAnchoredPosition(_leftNamePlateObject, {CharacterInX, _namePlateYPos}, _characterMoveDuration);
    if (!in) SetActive(_leftNamePlateObject, false);
}

// Mirrors LeftAppear: the character ends at x = -230 when it comes in and at 432 when it leaves.
void DialogueTweenRunner::RightAppear(bool in) {
    TweenAnchoredPosition(_rightCharacterObj, {in ? -CharacterInX : -LeftCharacterOutX, _characterYPos},
                          _characterMoveDuration);
    TweenAnchoredPosition(_rightNamePlateObject, {-CharacterInX, _namePlateYPos}, _characterMoveDuration);
    if (!in) SetActive(_rightNamePlateObject, false);
}

void DialogueTweenRunner::AppearSpeaking(QQuickItem* character, QQuickItem* namePlate, float x) {
    // The plate may be gone by the time the slide ends, so the callback holds it in a Ref and
    // tests that before use. The callback also reads this component's members, hence the owner on
    // the tween.
    const Ref<QQuickItem> plate = namePlate;
    TweenAnchoredPosition(character, {x, _characterYPos}, _characterMoveDuration).SetOwner(this).OnComplete([=, this] {
        if (!plate) return;
        SetActive(plate, true);
        TweenAnchoredPosition(plate, {x, _namePlateYPos}, _characterMoveDuration);
    });
}

// Leaves one of the two plates active: this side's when speaking, the other's when not. With the
// default scales the character and its plate go to 1.25 or back to 1. The other character's scale
// is not touched, so it needs a listening event of its own to shrink.
void DialogueTweenRunner::Speaking(QQuickItem* character, QQuickItem* namePlate, QQuickItem* otherNamePlate,
                                   bool speaking) {
    const float scale = speaking ? _characterHighlightScale : _characterNormalScale;
    SetActive(namePlate, speaking);
    TweenLocalScale(character, scale, Linear(_scaleDuration));
    TweenLocalScale(namePlate, scale, Linear(_scaleDuration));
    SetActive(otherNamePlate, !speaking);
}

void DialogueTweenRunner::Bubble(bool visible) {
    const float scale = visible ? 1 : 0;
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it.
    for (QQuickItem* part :
         {static_cast<QQuickItem*>(_bottomBoxSprite.Get()), _skipButtonTransform.Get(), _continueButtonTransform.Get(),
          static_cast<QQuickItem*>(_nextArrowSprite.Get()), static_cast<QQuickItem*>(_speechBubbleText.Get())})
        TweenLocalScale(part, scale, Linear(_scaleDuration));
    // The skip and continue buttons are missing here because they are held as plain items, while
    // this list is of Graphics; they scale without fading.
    for (Graphic* part :
         {_bottomBoxSprite.Get(), _nextArrowSprite.Get(), static_cast<Graphic*>(_speechBubbleText.Get())})
        TweenAlpha(part, scale, _fadeDuration);
}

// Everything starts at scale 0, so the banner stays unseen until the first SpeechBubbleAppearLeft
// makes it grow.
void CompactDialogTweenRunner::Awake() {
    for (QQuickItem* part :
         {static_cast<QQuickItem*>(_bottomBoxSprite.Get()), static_cast<QQuickItem*>(_closeButtonSprite.Get()),
          static_cast<QQuickItem*>(_speechBubbleText.Get()), _leftCharacterObj.Get()})
        SetLocalScale(part, 0);
}

void CompactDialogTweenRunner::HandleManualEvent(const QString& eventName, const QString& trackName) {
    Vantor::CLog::Log("CDTR: {0} >> {1}", eventName.toStdString(), trackName.toStdString());
    if (eventName.isEmpty()) return;

    // LeftCharacterDisappear takes the whole banner away, not just the character. The TransitionIn
    // that CompactDialogRunner sends matches no branch and moves nothing.
    if (eventName == u"SpeechBubbleAppearLeft")
        Bubble(true);
    else if (eventName == u"LeftCharacterAppearSpeaking")
        LeftAppear(true);
    else if (eventName == u"LeftCharacterDisappear")
        Bubble(false);
}

void CompactDialogTweenRunner::Bubble(bool visible) {
    Vantor::CLog::Log("DoNextBubbleFadeout {0}", visible ? "True" : "False");
    const std::array<QQuickItem*, 4> parts{static_cast<QQuickItem*>(_bottomBoxSprite.Get()),
                                           static_cast<QQuickItem*>(_closeButtonSprite.Get()),
                                           static_cast<QQuickItem*>(_speechBubbleText.Get()), _leftCharacterObj.Get()};
    Timing bounce(_scaleDuration);
    bounce.Curve = QEasingCurve(Ease::InBounce);
    for (QQuickItem* part : parts) {
        // Going back to 0 first makes each appearance grow from nothing, even when the banner is
        // already up from the line before.
        SetLocalScale(part, 0);
        TweenLocalScale(part, visible ? 1 : 0, bounce);
    }
    for (Graphic* part :
         {_bottomBoxSprite.Get(), _closeButtonSprite.Get(), static_cast<Graphic*>(_speechBubbleText.Get())})
        TweenAlpha(part, visible ? 1 : 0, _fadeDuration);
}

// The character rests at x = 0 in the banner, not at the full view's 230.
void CompactDialogTweenRunner::LeftAppear(bool in) {
    TweenAnchoredPosition(_leftCharacterObj, {in ? 0 : CharacterOutX, 0}, _characterMoveDuration);
}

} // namespace Client
