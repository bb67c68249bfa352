// The opening's dialogues from the sample game, played in the real scene and reported to the player model.
#include "client/map/camera/map_camera.h"
#include "client/story/dialogue_runner.h"
#include "engine/graphics/label.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/progress/progress_state.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

using DialogueInGameTest = GameTest;

TEST_F(DialogueInGameTest, TheFirstSceneIsPlayedByTapsAndRecordedAsTheLastStep) {
    StartGame();
    const StoryElementInfo& scene = Player().Config().StoryElements[StoryDefinitionId::FromString("MapFirstView")];
    DialogueRunner& runner = *DialogueRunner::Instance();
    // As the shared logic asks for it.
    MainStateManager::Instance()->DialoguePlaybackRequested.Invoke(scene);
    Advance(1);
    ASSERT_TRUE(runner.IsDialogueShown());
    EXPECT_FALSE(IsActive(Find("TitleBar")));
    // The first line puts the camera at the house.
    EXPECT_NE(MapCamera::Instance()->GetCameraPosition(), Vector2(-498, 4.71f));
    ScreenshotEachShape("dialogue");

    Click("DialogueTextBox");
    Advance(0.5);
    Click("DialogueTextBox");
    Advance(0.5);
    EXPECT_TRUE(runner.IsDialogCompleted());
    EXPECT_EQ(Player().ProgressState->LastCompletedStory, scene.StoryDefinitionId);
    EXPECT_TRUE(IsActive(Find("TitleBar")));
}

} // namespace
} // namespace Client
