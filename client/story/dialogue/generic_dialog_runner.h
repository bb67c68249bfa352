// The full view of a dialogue: a speaker on each side with a name plate, and the text box below. Black banners close
// in over the screen and the title bar makes way while it is shown.
#pragma once

#include "client/story/dialogue/dialogue_character_handler.h"
#include "client/story/dialogue/dialogue_tween_runners.h"
#include "client/story/dialogue/dialogue_view.h"
#include "client/ui/kit/widgets.h"

namespace Client {

/// The skip only works while it is `Visible`.
enum class DialogSkipButtonState : int32_t { Visible = 0, Large = 1, Hidden = 2 };

class GenericDialogRunner : public Engine::Component, public IDialogueRunner {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, leftSideNameText)
    ENGINE_REFERENCE(Engine::Label, rightSideNameText)
    ENGINE_REFERENCE(Engine::Label, bubbleText)
    ENGINE_OPTIONAL_REFERENCE(Client::DialogueTweenRunner, dialogueTweenRunner)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, titleBar)
    ENGINE_PROPERTY(float, titleBarFadeDuration, 0.2f)
    ENGINE_REFERENCE(Engine::Skeleton, leftCharacterSpriteImage)
    ENGINE_REFERENCE(Engine::Skeleton, rightCharacterSpriteImage)
    ENGINE_REFERENCE(Client::DialogueCharacterHandler, dialogueCharacterHandler)

public:
    void ShowDialog() override;
    void HideDialog() override;
    bool ReadyForNextEvent() const override { return true; }
    void HandleDialogLayoutEvent(DialogLayoutEvent handleEvent) override;
    void ChangeLeftCharacterIfNeeded(DialogCharacterType wantedCharacter) override;
    void ChangeRightCharacterIfNeeded(DialogCharacterType wantedCharacter) override;
    void ChangeLeftCharacterState(DialogCharacterState state) override;
    void ChangeRightCharacterState(DialogCharacterState state) override;
    void SetSpeechBubbleText(const std::string& text) override;
    void SetSpeechBubbleTextInAnimationEvent(const std::string& text) override { SetSpeechBubbleText(text); }

    DialogSkipButtonState GetSkipButtonState() const { return _skipButtonState; }
    void ShowSkipButtonDefault() { _skipButtonState = DialogSkipButtonState::Visible; }
    DialogCharacterType LeftCharacterType() const { return _leftCharacterType; }
    DialogCharacterType RightCharacterType() const { return _rightCharacterType; }

protected:
    void Awake() override;

private:
    void ShowPicture(Engine::Skeleton& image, DialogCharacterType character, DialogCharacterState state) const;
    void SetTitleBarActive(bool active);

    Engine::Ref<BlackOverlayTweener> _blackOverlayTweener;
    DialogCharacterType _leftCharacterType = DialogCharacterType::None;
    DialogCharacterType _rightCharacterType = DialogCharacterType::None;
    DialogSkipButtonState _skipButtonState = DialogSkipButtonState::Visible;
};

} // namespace Client
