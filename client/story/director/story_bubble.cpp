#include "client/story/director/story_bubble.h"

#include "sdk/core/exceptions.h"

namespace Client {

namespace {

MapCharacterController& Characters() {
    MapCharacterController* characters = MapCharacterController::Singleton();
    if (!characters)
        throw Vantor::InvalidOperationException("The story needs the map characters, which the scene lacks");
    return *characters;
}

} // namespace

void StoryBubble::ForceSpeechBubbleText(GameLogic::MapCharacterType characterType, std::string textId,
                                        int64_t delayMilliseconds) {
    Characters().ForceSpeechBubbleText(characterType, textId, delayMilliseconds);
    _textId = std::move(textId);
    _characterType = characterType;
    _delayMilliseconds = delayMilliseconds;
}

void StoryBubble::ResetSpeechBubbleText() {
    _textId.reset();
    Characters().ResetSpeechBubbleText();
}

void StoryBubble::Keep() {
    MapCharacterController* characters = MapCharacterController::Singleton();
    if (!_textId || !characters || characters->ForcedTextId()) return;
    characters->ForceSpeechBubbleText(_characterType, *_textId, _delayMilliseconds);
}

} // namespace Client
