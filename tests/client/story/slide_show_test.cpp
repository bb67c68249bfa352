// The prologue's slide show, as the story asks for it: slides that go on by themselves or at a tap, the skip, and the
// report at the end.
#include "client/story/slides/slide_show_container.h"
#include "engine/graphics/label.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/story/dc_group_id.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class SlideShowTest : public GameTest {
protected:
    void SetUp() override {
        // Its first group is the prologue's.
        TellsTheStory = true;
        StartGame();
        ASSERT_FALSE(Player().ProgressState->CheckIfDirectorEventGroupIsCompleted(DCGroupId::FirstBoot));
    }

    void Request(const SlideShow& show) {
        MainStateManager& manager = *MainStateManager::Instance();
        manager.SlideShowPlaybackInitializing.Invoke(show);
        manager.SlideShowPlaybackRequested.Invoke(show);
    }
    const SlideShow& Prologue() const { return Player().Config().SlideShows[SlideShowId::FromString("Prologue")]; }
    SlideShowContainer& Container() const { return *Find<SlideShowContainer>("SlideShow"); }
    std::string Caption() const { return Find<Label>("SlideCaption")->Text().toStdString(); }
    bool Completed() const {
        return Player().ProgressState->CheckIfDirectorEventGroupIsCompleted(DCGroupId::FirstBoot);
    }
};

TEST_F(SlideShowTest, ASlideGoesOnAtATapOrWhenItsTimeIsUpAndTheLastOneEndsTheShow) {
    Request(Prologue());
    Advance(1);
    ASSERT_EQ(Container().ActiveSlideIndex(), 0);
    EXPECT_EQ(Caption(), "For thirty years, nobody lived at Vellmoor but the swallows.");
    Screenshot("slide_show");

    Click("Slide");
    Advance(1);
    EXPECT_EQ(Container().ActiveSlideIndex(), 1);
    EXPECT_FALSE(Completed());

    Advance(5); // the second slide's five seconds
    EXPECT_TRUE(Completed());
    EXPECT_FALSE(IsActive(Find("SlideShow")));
    EXPECT_EQ(Container().ShownId(), SlideShowId::FromString("None"));
}

TEST_F(SlideShowTest, TheSkipEndsTheShowAtOnce) {
    Request(Prologue());
    Advance(1);
    Click("SlideSkip");
    Advance(1);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(Container().ActiveSlideIndex(), -1);
}

TEST_F(SlideShowTest, AShowWithoutSlidesEndsAsSoonAsItIsLoaded) {
    SlideShow empty = Prologue();
    empty.SlideShowSlides = std::vector<Slide>{};
    Request(empty);
    // The director's own prologue, which a new player's story starts with, fades out first.
    Advance(1);
    EXPECT_TRUE(Completed());
    EXPECT_FALSE(IsActive(Find("SlideShow")));
}

} // namespace
} // namespace Client
