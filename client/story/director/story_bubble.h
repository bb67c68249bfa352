// The heroine's speech bubble as the story's table sees it. A hint that the story forces on her stays hers until the
// story resets it: the map takes a forced text away whenever the characters that it shows change (she walks to the
// gate after a goal, say), and the story then forces it again.
#pragma once

#include <optional>
#include <string>

#include "client/map/characters/map_character_controller.h"

namespace Client {

class StoryBubble final : public IMapCharacterController {
public:
    /// The map's characters must be in the scene.
    void ForceSpeechBubbleText(GameLogic::MapCharacterType characterType, std::string textId,
                               int64_t delayMilliseconds) override;
    void ResetSpeechBubbleText() override;

    /// Forces the story's hint again where the map has dropped it; once a frame.
    void Keep();

    /// The hint that the story shows, until it resets it.
    const std::optional<std::string>& Hint() const { return _textId; }

private:
    std::optional<std::string> _textId;
    GameLogic::MapCharacterType _characterType{};
    int64_t _delayMilliseconds = 0;
};

} // namespace Client
