#include "client/story/director/story_bubble.h"

#include <algorithm>

#include "sdk/core/exceptions.h"

namespace Client {

namespace {

MapCharacterController& Characters() {
    MapCharacterController* characters = MapCharacterController::Singleton();
    if (!characters)
        throw Vantor::InvalidOperationException("The story needs the map characters, which the scene lacks");
    return *characters;
}

/// `held`: a hand's line, which stays up while its hand shows, where a hint goes after its time and comes back later.
void Force(MapCharacterController& characters, const std::string& textId, int64_t delayMilliseconds, bool held) {
    // The bubble is always the heroine's, whichever character the table names.
    characters.ForceSpeechBubbleText(GameLogic::MapCharacterType::Olvyn, textId, delayMilliseconds);
    characters.HoldSpeechBubbleText(held);
}

} // namespace

void StoryBubble::ForceSpeechBubbleText(GameLogic::MapCharacterType, std::string textId, int64_t delayMilliseconds) {
    MapCharacterController& characters = Characters();
    _hint = Line{std::move(textId), delayMilliseconds};
    if (_handLines.empty()) Force(characters, _hint->TextId, _hint->DelayMilliseconds, false);
}

void StoryBubble::ResetSpeechBubbleText() {
    MapCharacterController& characters = Characters();
    _hint.reset();
    if (_handLines.empty()) characters.ResetSpeechBubbleText();
}

void StoryBubble::SayHandLine(std::string textId, int64_t delayMilliseconds) {
    std::erase_if(_handLines, [&](const Line& line) { return line.TextId == textId; });
    _handLines.push_back(Line{std::move(textId), delayMilliseconds});
    // A hand comes back after a popup or a board, which took the bubble away: its line comes with it, not at the end of
    // the bubble's pause, which would leave the hand on its own for seconds.
    Force(Characters(), _handLines.back().TextId, delayMilliseconds, true);
}

void StoryBubble::EndHandLine(std::string_view textId) {
    if (!std::erase_if(_handLines, [&](const Line& line) { return line.TextId == textId; })) return;
    if (const Line* line = Shown())
        Say(*line);
    else
        Characters().ResetSpeechBubbleText();
}

void StoryBubble::Keep() {
    MapCharacterController* characters = MapCharacterController::Singleton();
    const Line* line = Shown();
    if (!line || !characters || characters->ForcedTextId()) return;
    Force(*characters, line->TextId, line->DelayMilliseconds, !_handLines.empty());
}

std::optional<std::string> StoryBubble::Hint() const {
    const Line* line = Shown();
    return line ? std::optional(line->TextId) : std::nullopt;
}

const StoryBubble::Line* StoryBubble::Shown() const {
    if (!_handLines.empty()) return &_handLines.back();
    return _hint ? &*_hint : nullptr;
}

void StoryBubble::Say(const Line& line) {
    MapCharacterController& characters = Characters();
    const bool held = !_handLines.empty();
    if (characters.ForcedTextId() == line.TextId) {
        characters.HoldSpeechBubbleText(held);
        return;
    }
    Force(characters, line.TextId, line.DelayMilliseconds, held);
}

} // namespace Client
