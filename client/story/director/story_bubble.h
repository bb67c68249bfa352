// The heroine's speech bubble as the story's table sees it. A hint that the story forces on her stays hers until the
// story resets it: the map takes a forced text away whenever the characters that it shows change (she walks to the
// gate after a goal, say), and the story then forces it again.
//
// A hand that the story shows on the house view brings its own line, which says what the hand points at. While the
// hand is shown that line has the bubble, and stays up rather than going after its time as a hint does: a hint that
// the table gives or takes back meanwhile waits, and the bubble goes back to it once the hand has gone. Of two hands,
// the one shown last is the one in sight.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/map/characters/map_character_controller.h"

namespace Client {

class StoryBubble final : public IMapCharacterController {
public:
    /// The map's characters must be in the scene.
    void ForceSpeechBubbleText(GameLogic::MapCharacterType characterType, std::string textId,
                               int64_t delayMilliseconds) override;
    void ResetSpeechBubbleText() override;

    /// The line of a hand that has just been shown, said after the delay.
    void SayHandLine(std::string textId, int64_t delayMilliseconds);
    /// The hand has gone: the bubble goes back to the line of a hand still shown, else to the table's hint, if any.
    void EndHandLine(std::string_view textId);

    /// Forces the story's line again where the map has dropped it; once a frame.
    void Keep();

    /// The line that the story shows, until it ends or resets it.
    std::optional<std::string> Hint() const;

private:
    struct Line {
        std::string TextId;
        int64_t DelayMilliseconds = 0;
    };

    const Line* Shown() const;
    /// Leaves a line that the map has forced already alone: forced again, it would wait out its delay anew, and the
    /// camera would look for the heroine once more.
    void Say(const Line& line);

    std::optional<Line> _hint;
    std::vector<Line> _handLines;
};

} // namespace Client
