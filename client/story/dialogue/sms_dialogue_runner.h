// The text message view of a dialogue: every line becomes a message in a phone's thread, on the left or the right.
#pragma once

#include "client/story/dialogue/dialogue_character_handler.h"
#include "client/story/dialogue/dialogue_view.h"
#include "engine/graphics/label.h"

namespace Client {

/// One message of the thread, made from a template whose three parts are inactive until it has begun to grow.
class TextMessage : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Graphic, background)
    ENGINE_REFERENCE(Engine::Skeleton, character)
    ENGINE_REFERENCE(Engine::Label, text)
    /// The senders' pictures: the phone's own first, then Hestel, Kestin, Pendrik, Borrel and Wendrick.
    ENGINE_PROPERTY(QStringList, characters)

public:
    static int PictureIndexOf(DialogCharacterType character);

    void Init(DialogCharacterType character, const std::string& message);
};

class SMSDialogueRunner : public Engine::Component, public IDialogueRunner {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Template, leftMessage)
    ENGINE_REFERENCE(Engine::Template, rightMessage)
    ENGINE_REFERENCE(QQuickItem, smsHolder)

public:
    void ShowDialog() override {}
    /// Clears the thread.
    void HideDialog() override;
    bool ReadyForNextEvent() const override { return true; }
    void HandleDialogLayoutEvent(DialogLayoutEvent handleEvent) override;
    void ChangeLeftCharacterIfNeeded(DialogCharacterType wantedCharacter) override {
        _leftCharacterType = wantedCharacter;
    }
    void ChangeRightCharacterIfNeeded(DialogCharacterType wantedCharacter) override {
        _rightCharacterType = wantedCharacter;
    }
    void ChangeLeftCharacterState(DialogCharacterState) override {}
    void ChangeRightCharacterState(DialogCharacterState) override {}
    void SetSpeechBubbleText(const std::string& text) override;
    /// A message has no transition of its own, so the text comes at once.
    void SetSpeechBubbleTextInAnimationEvent(const std::string& text) override { SetSpeechBubbleText(text); }

    bool IsLeftActive() const { return _isLeftActive; }

private:
    DialogCharacterType _leftCharacterType = DialogCharacterType::None;
    DialogCharacterType _rightCharacterType = DialogCharacterType::None;
    bool _isLeftActive = false;
};

} // namespace Client
