#include "client/story/dialogue/generic_dialog_runner.h"

#include "client/story/dialogue/layout_event_tracks.h"
#include "client/ui/texts/loc_man.h"

namespace Client {

// The runner shows the first line in the frame that wakes the view, before its start.
void GenericDialogRunner::Awake() {
    if (QQuickItem* overlay = Engine::FindObject("BlackOverlay", Engine::Search::All))
        _blackOverlayTweener = Engine::GetComponent<BlackOverlayTweener>(overlay);
}

void GenericDialogRunner::ShowDialog() {
    if (_blackOverlayTweener) _blackOverlayTweener->FadeIn();
    SetTitleBarActive(false);
    _skipButtonState = DialogSkipButtonState::Visible;
}

void GenericDialogRunner::HideDialog() {
    SetTitleBarActive(true);
    if (_blackOverlayTweener) _blackOverlayTweener->FadeOut();
}

// Delayed calls, unlike routines, go on when the view is switched off.
void GenericDialogRunner::SetTitleBarActive(bool active) {
    const Engine::Ref<QQuickItem> titleBar = _titleBar;
    if (!titleBar) return;
    CallAfter(_titleBarFadeDuration, [titleBar, active] {
        if (titleBar) Engine::SetActive(titleBar, active);
    });
}

void GenericDialogRunner::HandleDialogLayoutEvent(DialogLayoutEvent handleEvent) {
    // The events without a track are the other views' business.
    const std::optional<const char*> track = LayoutEventTracks::TrackOf(handleEvent);
    if (_dialogueTweenRunner && track)
        _dialogueTweenRunner->HandleManualEvent(QString::fromStdString(ToString(handleEvent)), *track);
    _skipButtonState = DialogSkipButtonState::Visible;
}

void GenericDialogRunner::ChangeLeftCharacterIfNeeded(DialogCharacterType wantedCharacter) {
    if (wantedCharacter == _leftCharacterType) return;

    // Only the record: the other side keeps its plate and picture until they change.
    if (wantedCharacter == _rightCharacterType) _rightCharacterType = DialogCharacterType::None;
    _leftSideNameText->SetText(LocMan::Get(wantedCharacter));
    _leftCharacterType = wantedCharacter;
}

void GenericDialogRunner::ChangeRightCharacterIfNeeded(DialogCharacterType wantedCharacter) {
    if (wantedCharacter == _rightCharacterType) return;

    if (wantedCharacter == _leftCharacterType) _leftCharacterType = DialogCharacterType::None;
    _rightSideNameText->SetText(LocMan::Get(wantedCharacter));
    _rightCharacterType = wantedCharacter;
}

void GenericDialogRunner::ChangeLeftCharacterState(DialogCharacterState state) {
    ShowPicture(*_leftCharacterSpriteImage, _leftCharacterType, state);
}

void GenericDialogRunner::ChangeRightCharacterState(DialogCharacterState state) {
    ShowPicture(*_rightCharacterSpriteImage, _rightCharacterType, state);
}

void GenericDialogRunner::ShowPicture(Engine::Skeleton& image, DialogCharacterType character,
                                      DialogCharacterState state) const {
    if (state == DialogCharacterState::NoChange) return;
    if (const auto picture = _dialogueCharacterHandler->GetCharacterImage(character, state)) picture->ShowOn(image);
}

void GenericDialogRunner::SetSpeechBubbleText(const std::string& text) {
    _bubbleText->SetText(QString::fromStdString(text));
}

} // namespace Client
