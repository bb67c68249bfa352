// The banner view of a dialogue: one character on the left, a name and a speech bubble, while the board stays usable.
#pragma once

#include "client/story/dialogue/dialogue_character_handler.h"
#include "client/story/dialogue/dialogue_tween_runners.h"
#include "client/story/dialogue/dialogue_view.h"

namespace Client {

class CompactDialogRunner : public Engine::Component, public IDialogueRunner {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Skeleton, leftCharacterSpriteImage)
    ENGINE_REFERENCE(Engine::Label, leftSideNameText)
    ENGINE_REFERENCE(Engine::Label, bubbleText)
    ENGINE_REFERENCE(Client::CompactDialogTweenRunner, dialogTweenRunner)
    ENGINE_REFERENCE(Client::DialogueCharacterHandler, dialogueCharacterHandler)

public:
    static constexpr const char* TransitionInEvent = "TransitionIn";
    static constexpr const char* DefaultTrack = "Default";

    void ShowDialog() override;
    void HideDialog() override { ShowDialog(); }
    bool ReadyForNextEvent() const override { return true; }
    void HandleDialogLayoutEvent(DialogLayoutEvent handleEvent) override;
    void ChangeLeftCharacterIfNeeded(DialogCharacterType wantedCharacter) override;
    void ChangeRightCharacterIfNeeded(DialogCharacterType wantedCharacter) override;
    void ChangeLeftCharacterState(DialogCharacterState state) override;
    void ChangeRightCharacterState(DialogCharacterState) override {}
    void SetSpeechBubbleText(const std::string& text) override;
    void SetSpeechBubbleTextInAnimationEvent(const std::string& text) override;

    /// For the skeleton event "TextDialogNew", which shows the text that was kept for it.
    void OnAnimationEvent(const QString& eventName);

private:
    std::string _nextSpeechBubbleText;
    DialogCharacterType _leftCharacterType = DialogCharacterType::None;
    DialogCharacterType _rightCharacterType = DialogCharacterType::None;
};

} // namespace Client
