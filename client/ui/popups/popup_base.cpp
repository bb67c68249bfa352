/*
 * Ties a popup to its frame and its stack, and runs its showing, hiding and clicks. `Install` has
 * to come first, because it sets the stack and makes the tweens that the other methods use. Going
 * back is left to the stack, which may refuse it.
 */
#include "client/ui/popups/popup_base.h"

#include "client/app/helpers/frame_timing.h"
#include "client/ui/popups/popup_frame_parts.h"
#include "client/ui/sound/audio_player.h"
#include "engine/scene/type_name.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace Engine;

namespace {

constexpr int FramesUntilLaidOut = 2;
constexpr float TopOfContent = 1;
constexpr float ScrollSeconds = 0.1f;

} // namespace

void PopupSection::Install(MenuController& stack, std::string tag) {
    // Looked up before any member is set, so a popup outside a frame throws and stays as it was.
    auto* frame = GetComponentInParent<PopupFrameParts>(this);
    if (!frame) {
        throw Vantor::NullReferenceException(
            Vantor::Format("{0} is not inside a PopupFrame", ShortTypeName(typeid(*this))));
    }

    _stack = &stack;
    _menuTag = std::move(tag);
    connect(frame, &PopupFrameParts::closeClicked, this, &PopupSection::CloseMenuButton);
    // Switching off at once leaves the popup closed until its first `ShowMenu`.
    _tweens.emplace(this, frame->Panel(), frame->Overlay(), stack).SwitchOff();
}

void PopupSection::ShowMenu(bool showImmediately, bool fadePanelBackground) {
    const float duration = showImmediately ? PopupTweens::DurationImmediate : PopupTweens::DurationShow;
    Tweens().ShowPopup(duration, fadePanelBackground, [this] { OnShowFinished(); });
    PopulateContent();
}

void PopupSection::HideMenu(bool hideImmediately, bool fadePanelBackground) {
    OnHideStarted();
    const float duration = hideImmediately ? PopupTweens::DurationImmediate : PopupTweens::DurationHide;
    // Content is disposed of in the tween's callback, so it is still there while the popup moves
    // out.
    Tweens().HidePopup(duration, fadePanelBackground, [this] { DisposeContent(); });
}

void PopupSection::NegativeActionDone() {
    Menus().NavigateBack(this);
}

void PopupSection::CloseMenuButton() {
    // The click sounds only when the stack went back, so a refused tap is silent.
    if (Menus().NavigateBack(this)) AudioExtensions::Click(SharedAudioPlayer());
}

bool PopupSection::AcceptClick() const {
    if (Menus().RefusesClick(this)) return false;

    AudioExtensions::Click(SharedAudioPlayer());
    return true;
}

// Runs before `PopulateContent`, so the scroll reset has to wait for the new content.
void PopupSection::OnShowFinished() {
    if (_scrollRect) ResetContentScrollRect();
}

void PopupSection::ResetContentScrollRect(std::function<float()> verticalNormalizedPosition, bool tweenPosition) {
    const auto reset = [scroll = _scrollRect, position = std::move(verticalNormalizedPosition), tweenPosition] {
        scroll->StopMovement();
        // The function is called only after the wait, so it can measure content that is laid out.
        // What it captures must live until then.
        const float target = position ? position() : TopOfContent;
        const auto moveTo = [scroll](float value) { scroll->SetVerticalNormalizedPosition(value); };
        if (!tweenPosition) return moveTo(target);

        TweenValue(scroll, scroll->VerticalNormalizedPosition(), target, ScrollSeconds, moveTo);
    };
    // Needs a `scrollRect`; `OnShowFinished` checks for one before it calls.
    StartRoutine(EngineExtensions::ExecuteAfterFrames(reset, FramesUntilLaidOut));
}

void PopupSection::ThrowWrongState(const AnyMenuState& state) const {
    // `typeid(*this)` names the derived popup, not this base.
    throw Vantor::InvalidCastException(
        Vantor::Format("{0} cannot show a {1}", ShortTypeName(typeid(*this)), ShortTypeName(state.type())));
}

void PopupSection::ThrowNoState() const {
    throw Vantor::NullReferenceException(Vantor::Format("{0} has no menu state", ShortTypeName(typeid(*this))));
}

} // namespace Client
