#include "client/story/dialogue/compact_dialog_runner.h"

#include "client/story/dialogue/layout_event_tracks.h"
#include "client/ui/texts/loc_man.h"
#include "sdk/core/logging/clog.h"

namespace Client {

void CompactDialogRunner::ShowDialog() {
    _dialogTweenRunner->HandleManualEvent(TransitionInEvent, DefaultTrack);
}

void CompactDialogRunner::HandleDialogLayoutEvent(DialogLayoutEvent handleEvent) {
    // The events without a track are the other views' business.
    const std::optional<const char*> track = LayoutEventTracks::TrackOf(handleEvent);
    if (!track) return;

    _dialogTweenRunner->HandleManualEvent(QString::fromStdString(ToString(handleEvent)), *track);
    _dialogTweenRunner->HandleManualEvent(TransitionInEvent, DefaultTrack);
}

void CompactDialogRunner::ChangeLeftCharacterIfNeeded(DialogCharacterType wantedCharacter) {
    if (wantedCharacter == _leftCharacterType) return;

    _leftSideNameText->SetText(LocMan::Get(wantedCharacter));
    _leftCharacterType = wantedCharacter;
}

void CompactDialogRunner::ChangeRightCharacterIfNeeded(DialogCharacterType wantedCharacter) {
    _rightCharacterType = wantedCharacter;
}

void CompactDialogRunner::ChangeLeftCharacterState(DialogCharacterState state) {
    if (state == DialogCharacterState::NoChange) return;
    if (const auto picture = _dialogueCharacterHandler->GetCharacterImage(_leftCharacterType, state))
        picture->ShowOn(*_leftCharacterSpriteImage);
}

void CompactDialogRunner::SetSpeechBubbleText(const std::string& text) {
    _bubbleText->SetText(QString::fromStdString(text));
}

// No skeleton of the banner raises the event that would show a kept text, so the text is shown at once, as the full
// view does; it is kept as well for a skeleton that does raise it.
void CompactDialogRunner::SetSpeechBubbleTextInAnimationEvent(const std::string& text) {
    _nextSpeechBubbleText = text;
    SetSpeechBubbleText(text);
}

void CompactDialogRunner::OnAnimationEvent(const QString& eventName) {
    Vantor::CLog::Warning("Skeleton Related Dialog Animation event!!");
    if (eventName != u"TextDialogNew") return;

    SetSpeechBubbleText(std::exchange(_nextSpeechBubbleText, {}));
}

} // namespace Client
