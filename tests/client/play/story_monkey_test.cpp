// A seeded monkey that plays the story as a player who follows the hand, but who between turns presses the back key,
// stops for a while, taps anywhere and taps again in the middle of a line. However it meddles, the story must go on.
//
//     STORY_MONKEY_SEED=7 build/test/bin/client_play_tests --gtest_filter='Seeds/StoryMonkeyTest*/0'
#include "engine/app/screen.h"
#include "tests/support/client/story_player.h"
#include "tests/support/soak/dice.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class StoryMonkeyTest : public StoryPlayTest, public testing::WithParamInterface<int> {
protected:
    std::string TakeTurn() override {
        switch (_dice.Below(14)) {
            case 0: {
                // At the house, with nothing open, the key quits the game.
                if (Menus().HasMenuOpen() || OnBoard()) PressBackKey();
                Step(_dice.Below(12));
                return "pressed back";
            }
            case 1: {
                // Now and then the game itself is put away for a while, in the middle of whatever plays.
                if (_dice.OneIn(4)) {
                    SetMinimized(true);
                    SkipTime(Vantor::VantDuration::FromSeconds(_dice.Below(8)));
                    SetMinimized(false);
                }
                Step(_dice.Below(40));
                return "paused";
            }
            case 2: {
                TapAt(AnyPoint());
                return "tapped anywhere";
            }
            case 3: {
                // Again on a line that has only begun, or on its banner while it closes.
                for (int taps = 1 + _dice.Below(3); taps > 0; --taps) {
                    const char* where = _dice.Pick({"CompactBanner", "DialogueTextBox", "SlideSkip", "Video"});
                    if (QQuickItem* item = FindObject(where); item && IsActive(item)) TapAt(WorldRect(item).Center());
                }
                return "tapped a line again";
            }
            case 4: {
                // The banner and, before its press is over, what the hand shows: the banner ends under the finger.
                QQuickItem* banner = FindObject("CompactBanner");
                QQuickItem* hand = FindObject("TutorialHand");
                if (!banner || !IsActive(banner) || !hand || !IsActive(hand)) return FollowTheStory();
                // Both within one frame, as two quick fingers do.
                for (const Vector2 point : {WorldRect(banner).Center(), WorldPosition(hand)}) {
                    Press(point);
                    Release();
                }
                Step(_dice.Below(3));
                return "tapped the banner and the hand at once";
            }
            default: return FollowTheStory();
        }
    }

    const int _seed =
        qEnvironmentVariableIsSet("STORY_MONKEY_SEED") ? qEnvironmentVariableIntValue("STORY_MONKEY_SEED") : GetParam();

private:
    void TapAt(Vector2 point) {
        Press(point);
        Step(_dice.Below(3));
        Release();
        Step(_dice.Below(3));
    }

    /// From -0.5 to 0.5 of the screen on both axes, around its centre.
    Vector2 AnyPoint() {
        const float x = static_cast<float>(_dice.Below(1001)) / 1000 - 0.5f;
        const float y = static_cast<float>(_dice.Below(1001)) / 1000 - 0.5f;
        return WorldRect(Screen::Canvas()).Center() + Vector2(x, y) * SizeOf(Screen::Canvas());
    }

    Dice _dice{static_cast<uint64_t>(_seed)};
};

// From the prologue through the garage's tutorial and the first three goals to Kestin's film and the to-do list: the
// slides, the dialogues in all their views, the hand on the board and on the map, and the film.
TEST_P(StoryMonkeyTest, MeddlingNeverStopsTheStory) {
    SCOPED_TRACE(testing::Message() << "seed " << _seed);
    StartGame();
    PlayUntil(DCGroupId::UnfoldToDoButton, 3000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StoryMonkeyTest, testing::Range(1, 5));

} // namespace
} // namespace Client
