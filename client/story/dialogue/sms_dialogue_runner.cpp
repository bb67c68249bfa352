#include "client/story/dialogue/sms_dialogue_runner.h"

#include "engine/tween/item_tweens.h"

namespace Client {

using namespace Engine;

namespace {

constexpr float StartScale = 0.1f;
constexpr float StartSeconds = 0.0001f;
constexpr float GrowSeconds = 0.5f;

} // namespace

int TextMessage::PictureIndexOf(DialogCharacterType character) {
    switch (character) {
        case DialogCharacterType::Grandma: return 1;
        case DialogCharacterType::Kestin: return 2;
        case DialogCharacterType::AntiqueDealer: return 3;
        case DialogCharacterType::Borrel: return 4;
        case DialogCharacterType::Wendrick: return 5;
        default: return 0;
    }
}

void TextMessage::Init(DialogCharacterType character, const std::string& message) {
    _text->SetText(QString::fromStdString(message));
    if (const int index = PictureIndexOf(character); index < _characters.size())
        CharacterPicture::Parse(_characters[index]).ShowOn(*_character);

    const Ref<QQuickItem> self = Object();
    TweenLocalScale(self, StartScale, StartSeconds).SetOwner(this).OnComplete([this] {
        for (QQuickItem* part : {static_cast<QQuickItem*>(_background.Get()),
                                 static_cast<QQuickItem*>(_character.Get()), static_cast<QQuickItem*>(_text.Get())})
            SetActive(part, true);
        Timing grow(GrowSeconds);
        grow.Curve = QEasingCurve(Ease::OutBack);
        TweenLocalScale(Object(), 1, grow);
    });
}

void SMSDialogueRunner::HideDialog() {
    DestroyChildren(_smsHolder);
}

void SMSDialogueRunner::HandleDialogLayoutEvent(DialogLayoutEvent handleEvent) {
    if (handleEvent == DialogLayoutEvent::LeftSMS)
        _isLeftActive = true;
    else if (handleEvent == DialogLayoutEvent::RightSMS)
        _isLeftActive = false;
    else if (handleEvent == DialogLayoutEvent::SpeechBubbleNext)
        _isLeftActive = !_isLeftActive;
}

void SMSDialogueRunner::SetSpeechBubbleText(const std::string& text) {
    QQuickItem* message = Instantiate(_isLeftActive ? _leftMessage : _rightMessage, _smsHolder);
    RequireComponent<TextMessage>(message)->Init(_isLeftActive ? _leftCharacterType : _rightCharacterType, text);
}

} // namespace Client
