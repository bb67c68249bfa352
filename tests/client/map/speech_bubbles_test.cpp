// The pool of speech bubbles, and one bubble following its object inside the screen's limits.
#include "client/map/characters/speech_bubble_follower.h"
#include "client/map/characters/speech_bubble_manager.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;

class SpeechBubblesTest : public ViewTest {
protected:
    void SetUp() override {
        _imports += "import Client; ";
        // The bubble's extents stand right above its pivot, so their local x is 0.
        Make(R"(
            Item {
                width: 1080; height: 1920
                SpeechBubbleManager {
                    id: manager
                    topLeftBoundary: topLeft; botRightBoundary: bottomRight
                    bubbleToClone: Item {
                        SpeechBubbleFollower { bubbleExtents: extents; arrow: arrow; speechBubble: text }
                        Item { id: arrow; objectName: "Arrow"; x: -10; y: -20; width: 20; height: 20 }
                        Item { id: extents; x: -200; y: -200; width: 400; height: 150; Label { id: text } }
                    }
                }
                Item { id: topLeft; x: 40; y: 40 }
                Item { id: bottomRight; x: 1040; y: 1880 }
                Item { objectName: "Target"; x: 500; y: 900 }
            })");
        Step();
    }

    static SpeechBubbleManager& Manager() { return *SpeechBubbleManager::Singleton(); }
};

TEST_F(SpeechBubblesTest, ShowingAnIdAgainAimsTheSameBubbleWithoutASecondAppearance) {
    SpeechBubbleFollower* bubble = Manager().SetFollowingSpeechBubble(Find("Target"), "talk");
    Advance(1);
    ASSERT_FLOAT_EQ(LocalScale(bubble).x(), 1);

    EXPECT_EQ(Manager().SetFollowingSpeechBubble(Find("Target"), "talk"), bubble);
    EXPECT_FLOAT_EQ(LocalScale(bubble).x(), 1);
    EXPECT_EQ(Manager().UsedSpeechBubbles().size(), 1u);
}

TEST_F(SpeechBubblesTest, ARemovedBubbleShrinksAwayWhileTheIdTakesANewOne) {
    SpeechBubbleFollower* first = Manager().SetFollowingSpeechBubble(Find("Target"), "talk");
    Advance(1);
    Manager().RemoveFollowingSpeechBubble("talk");
    SpeechBubbleFollower* second = Manager().SetFollowingSpeechBubble(Find("Target"), "talk");
    EXPECT_NE(second, first);
    EXPECT_TRUE(Manager().FreeSpeechBubbles().empty()) << "the first is still shrinking";

    Advance(1);
    ASSERT_EQ(Manager().FreeSpeechBubbles().size(), 1u);
    EXPECT_EQ(Manager().FreeSpeechBubbles()[0].Get(), first);
    EXPECT_EQ(Manager().SetFollowingSpeechBubble(Find("Target"), "other"), first);
}

TEST_F(SpeechBubblesTest, ABubbleStaysInsideTheScreenAndItsArrowSlidesTowardsItsObject) {
    SpeechBubbleFollower* bubble = Manager().SetFollowingSpeechBubble(Find("Target"), "talk");
    Step();
    // Screen coordinates count from the bottom left; the extents reach 200 to each side and 75 up and down from 125
    // above the bubble's point.
    EXPECT_EQ(bubble->TopLeftBoundary(), Vector2(240, 1680));
    EXPECT_EQ(bubble->BottomRightBoundary(), Vector2(840, -10));
    EXPECT_EQ(WorldPosition(bubble), Vector2(500, 1020));

    SetWorldPosition(Find("Target"), {-300, 1020});
    Step();
    EXPECT_EQ(WorldPosition(bubble), Vector2(240, 1020));
    EXPECT_FLOAT_EQ(LocalPosition(Find("Arrow")).x(), -250);
}

// A bubble that only touches a button, or comes nearer to it than a gap, seems to come from it: it moves the gap away,
// the shortest way that its limits leave, as it does off a button that it overlaps; one a gap away stays.
TEST(SpeechBubbleDodgeTest, ABubbleKeepsAGapFromTheAreasAroundIt) {
    constexpr float Gap = 8;
    const Rect button{0, 0, 100, 100};
    const Vector2 low{-1000, 1000}, high{1000, -1000};
    struct Case {
        const char* Name;
        Rect Bubble;
        std::optional<Vector2> Move;
    };
    const Case cases[] = {
        {"overlapping its right side", {90, 20, 300, 60}, Vector2(Gap + 10, 0)},
        {"touching its right side", {100, 20, 300, 60}, Vector2(Gap, 0)},
        {"nearer than the gap above it", {-50, 103, 300, 60}, Vector2(0, Gap - 3)},
        {"a gap to its right", {100 + Gap, 20, 300, 60}, std::nullopt},
        {"far below it", {0, -200, 300, 60}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<Vector2> move = SpeechBubbleFollower::Dodge(c.Bubble, {button}, {0, 0}, low, high, 500);
        ASSERT_EQ(move.has_value(), c.Move.has_value());
        if (move) EXPECT_THAT(*move, IsNear(c.Move->x(), c.Move->y()));
    }
}

} // namespace
} // namespace Client
