// The opening's dialogues from the sample game, played in the real scene and reported to the player model.
#include "client/map/camera/camera_sources.h"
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
    MapCamera::Instance()->MoveToWorldPosition({-2.2f, -11});
    ASSERT_TRUE(IsActive(Find("Settings")));
    // As the shared logic asks for it.
    MainStateManager::Instance()->DialoguePlaybackRequested.Invoke(scene);
    Advance(1);
    ASSERT_TRUE(runner.IsDialogueShown());
    EXPECT_FALSE(IsActive(Find("TitleBar")));
    // The settings button below the title bar would stand in the picture.
    EXPECT_FALSE(IsActive(Find("Settings")));
    // The first line puts the camera at the house.
    EXPECT_EQ(MapCamera::Instance()->GetCameraPosition(),
              FindInScene<ICameraTargets>()->GetCameraTargetPosition(CameraTargetName::GrandmasHouse));
    ScreenshotEachShape("dialogue");

    Click("DialogueTextBox");
    Advance(0.5);
    Click("DialogueTextBox");
    Advance(0.5);
    EXPECT_TRUE(runner.IsDialogCompleted());
    EXPECT_EQ(Player().ProgressState->LastCompletedStory, scene.StoryDefinitionId);
    EXPECT_TRUE(IsActive(Find("TitleBar")));
    EXPECT_TRUE(IsActive(Find("Settings")));
}

TEST_F(DialogueInGameTest, EveryDialogueOfTheSampleGameShowsItsTextsAndNamesAndEndsAtTaps) {
    StartGame();
    DialogueRunner& runner = *DialogueRunner::Instance();
    for (const StoryElementInfo& element : Player().Config().StoryElements.Values()) {
        SCOPED_TRACE(element.StoryDefinitionId.ToString());
        runner.StartPlaybackOf(element, 0);
        Advance(0.5);
        for (int line = 0; line < 10 && !runner.IsDialogCompleted(); ++line) {
            // Kestin's first visit ends with a film, which covers the screen until two taps skip it.
            if (IsActive(Find("Video"))) {
                Click("Video");
                Click("Video");
                Advance(1.2);
            }
            const bool full = runner.CurrentMode() == DialogMode::GenericDialog;
            for (const char* name : full ? std::vector{"DialogueText", "LeftName", "RightName"}
                                         : std::vector{"CompactText", "CompactName"}) {
                const QString shown = Find<Label>(name)->Text();
                EXPECT_FALSE(shown.isEmpty() || shown.startsWith("Dialog_")) << name << ": " << shown.toStdString();
            }
            Click(full ? "DialogueTextBox" : "CompactBanner");
            Advance(0.3);
        }
        EXPECT_TRUE(runner.IsDialogCompleted());
        Step(2);
    }
}

} // namespace
} // namespace Client
