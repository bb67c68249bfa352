/*
 * Switches a slot between its looks and guards its fill and reveal animations. `_animationRunning`
 * is raised by the two triggers and lowered when the animator leaves the matching state or the
 * slot is disabled. Until then `SetIndicator` and `SetHidden` return without effect, so a refresh
 * of the card can't cut an animation short.
 */
#include "client/events/cleanup/garage_cleanup_slot_item_indicator.h"

#include "logic/board/items/item_definition.h"

namespace Client {

using namespace Engine;
using Parameters = GarageCleanupSlotItemIndicator::AnimatorParameters;

void GarageCleanupSlotItemIndicator::Awake() {
    // The end of an animation is known only from the animator leaving its state, so the state
    // names must match those of the animator.
    connect(_animator.Get(), &Animator::StateExited, this, [this](const QString& state) {
        if (state == FillState) OnFillAnimationFinished();
        if (state == RevealState) OnRevealAnimationFinished();
    });
}

void GarageCleanupSlotItemIndicator::SetIndicator(Vantor::Ptr<const GameLogic::ItemDefinition> item, int itemIndex,
                                                  State state, std::function<void()> onItemPressedCallback) {
    (void)itemIndex;
    if (_animationRunning) return;

    if (!item || state == State::Filled) {
        Clear();
        HideMarks();
        // A null item also lands here but gets false: the slot is empty, not filled.
        _animator->SetBool(Parameters::IsFilled, item && state == State::Filled);
    } else {
        // The wrapper drops the indicator's arguments and accepts an empty callback.
        SkeletonInfoItemIndicator::SetIndicator(*item, 0, 0, [callback = std::move(onItemPressedCallback)](auto&&...) {
            if (callback) callback();
        });
        HideAmount();
        SetActive(_highlight, state == State::Highlighted);
        SetActive(_highlightCheckmark, state == State::Highlighted);
        // The info button and the highlight marks take turns: a highlighted slot has the marks, a
        // default one the button.
        SetActive(_infoButton, state != State::Highlighted);
        _animator->SetBool(Parameters::IsFilled, false);
    }
    _animator->SetBool(Parameters::IsHidden, false);
}

void GarageCleanupSlotItemIndicator::SetHidden() {
    if (_animationRunning) return;

    _animator->SetBool(Parameters::IsFilled, false);
    _animator->SetBool(Parameters::IsHidden, true);
}

void GarageCleanupSlotItemIndicator::Clear() {
    DisposeSkeleton();
    DisableImage();
    ClearViewCallback();
}

void GarageCleanupSlotItemIndicator::TriggerFillAnimation() {
    _animationRunning = true;
    // The slot stops reacting to taps as soon as the fill starts, while the item itself stays
    // visible for the animation.
    ClearViewCallback();
    _animator->SetTrigger(Parameters::Fill);
    _animator->SetBool(Parameters::IsFilled, true);
}

void GarageCleanupSlotItemIndicator::TriggerRevealAnimation() {
    _animationRunning = true;
    _animator->SetTrigger(Parameters::Reveal);
}

void GarageCleanupSlotItemIndicator::OnFillAnimationFinished() {
    _animationRunning = false;
    HideMarks();
    // Set again although the trigger has set it, so the slot ends as filled whatever was set in
    // between.
    _animator->SetBool(Parameters::IsFilled, true);
}

void GarageCleanupSlotItemIndicator::OnRevealAnimationFinished() {
    _animationRunning = false;
    _animator->SetBool(Parameters::IsFilled, false);
    _animator->SetBool(Parameters::IsHidden, false);
}

void GarageCleanupSlotItemIndicator::OnDisable() {
    // A slot disabled in mid-animation may not get the exit signal. The flags and pending triggers
    // are reset so that the animation doesn't start again later, and lowering `_animationRunning`
    // lets the next `SetIndicator` through.
    if (_animationRunning && _animator) {
        _animator->SetBool(Parameters::IsFilled, false);
        _animator->SetBool(Parameters::IsHidden, false);
        _animator->ResetTrigger(Parameters::Reveal);
        _animator->ResetTrigger(Parameters::Fill);
    }
    _animationRunning = false;
    SkeletonInfoItemIndicator::OnDisable();
}

void GarageCleanupSlotItemIndicator::LateUpdate() {
    // Copies the animated value to the item in each late update, so an alpha set elsewhere lasts
    // only until the next one.
    SetAlpha(_itemAlpha);
}

void GarageCleanupSlotItemIndicator::HideMarks() {
    SetActive(_highlight, false);
    SetActive(_highlightCheckmark, false);
    SetActive(_infoButton, false);
}

} // namespace Client
