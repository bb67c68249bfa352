// The tappable objects of the estate, a character, a decoration droplet and a hotspot marker, take a press and a
// release alike: a tap, unless the camera moved between them, the popups began to come before it was judged or a scene
// of the story plays over the estate.
#include <QSignalSpy>

#include "client/map/characters/map_character_controller.h"
#include "client/map/decorations/decoration_controller.h"
#include "client/map/decorations/decoration_spot_clickable.h"
#include "client/map/scene/map_tap_handler.h"
#include "client/story/dialogue_runner.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/popups/openers/message_openers.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/decorations/decoration_info.h"
#include "tests/client/map/map_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

/// An object of the map to tap, and whether it has answered a tap since it was found.
struct Tappable {
    QQuickItem* Area = nullptr;
    std::function<bool()> Answered;
};

class MapTapsTest : public MapTest {
protected:
    Tappable Character() {
        MapCharacterEvent* olvyn =
            MapCharacterController::Singleton()->GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
        if (!olvyn) throw std::runtime_error("Olvyn is not on the map");
        return {FindChild(olvyn->GameObject(), "Figure"), [olvyn] { return olvyn->IsTalking(); }};
    }
    Tappable Droplet() {
        DecorationController::Singleton()->EnableAllWantedDecorationDroplets();
        QQuickItem* droplet = Find("DecorationDroplet1");
        auto spy = std::make_shared<QSignalSpy>(RequireComponent<DecorationSpotClickable>(droplet),
                                                &DecorationSpotClickable::clicked);
        return {droplet, [spy] { return !spy->isEmpty(); }};
    }
    Tappable Marker() {
        return {FindChild(MarkerOf(HotspotId::DrivewayRemoveTrash1)->Object(), "HotspotTapArea"),
                [] { return MenuController::Instance()->OpenMenuTag() == MenuTags::mergeGoalsPopupMenuTag; }};
    }

    /// A press and a release on the middle of the area, with the camera carried `cameraMove` further in between.
    void PressAndRelease(QQuickItem* area, float cameraMove, const std::function<void()>& beforeJudged = {}) {
        Camera().MoveToWorldPosition(Camera().MapPositionOf(area));
        Advance(1);
        const Vector2 start = Camera().GetCameraPosition();
        Press(WorldRect(area).Center());
        Step();
        Camera().MoveToWorldPosition(start + Vector2(cameraMove, 0));
        ASSERT_NEAR(Camera().GetCameraPosition().distanceToPoint(start), cameraMove, 1e-4f) << "the camera was held";
        Release();
        if (beforeJudged) beforeJudged();
        Step(3);
    }
};

TEST_F(MapTapsTest, ATapIsAnsweredButNotTheEndOfAPanNorOneThatAPopupOvertakes) {
    struct Use {
        const char* Name;
        std::function<Tappable()> Show;
    };
    for (const Use& use : {Use{"character", [this] { return Character(); }},
                           Use{"droplet", [this] { return Droplet(); }}, Use{"marker", [this] { return Marker(); }}}) {
        SCOPED_TRACE(use.Name);
        StartOnMap({HotspotId::DrivewayRemoveTrash1}, {}, [](PlayerModel& player) {
            player.ProgressState->AddNewDecoration(DecorationId::FromString("StrawberryCart"));
        });

        Tappable pan = use.Show();
        PressAndRelease(pan.Area, 2 * MapTapHandler::MaxCameraMoveForClick);
        EXPECT_FALSE(pan.Answered());

        // The popup starts to come in the frame of the release, before the tap is judged.
        Tappable overtaken = use.Show();
        PressAndRelease(overtaken.Area, 0, [] { AskBeforeQuitting(*MenuController::Instance()); });
        EXPECT_FALSE(overtaken.Answered());
        MenuController::Instance()->ForceCloseAllPopups();
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->IsInTransition(); }));
        Advance(1);

        Tappable tap = use.Show();
        PressAndRelease(tap.Area, MapTapHandler::MaxCameraMoveForClick / 2);
        EXPECT_TRUE(tap.Answered());
    }
}

// While a scene of the story plays over the estate, in the full view or in a banner that may be skipped, nothing of
// the estate answers a tap, whatever part of the screen it shows in: a marker's goal would open over the scene, and its
// Play cut the scene short. The tap, far from the scene's words, leaves the scene on its line; the map under the scene
// can still be panned. A hint, a banner that cannot be skipped, leaves the estate's objects answering.
TEST_F(MapTapsTest, AScenePlayingOverTheEstateLeavesWhatShowsThroughDeafButTheMapPannable) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1}, {}, [](PlayerModel& player) {
        player.ProgressState->AddNewDecoration(DecorationId::FromString("StrawberryCart"));
    });
    DialogueRunner& runner = *DialogueRunner::Instance();
    struct Use {
        const char* Name;
        std::function<Tappable()> Show;
    };
    struct Dialogue {
        const char* Id;
        bool Scene;
    };
    for (const Dialogue& dialogue :
         {Dialogue{"FairOpens", true}, Dialogue{"MapGateOpen", true}, Dialogue{"HighlightCanLevelUp", false}}) {
        for (const Use& use :
             {Use{"character", [this] { return Character(); }}, Use{"droplet", [this] { return Droplet(); }},
              Use{"marker", [this] { return Marker(); }}}) {
            SCOPED_TRACE(std::string(dialogue.Id) + ", " + use.Name);
            runner.StartPlaybackOf(Player().Config().StoryElements[StoryDefinitionId::FromString(dialogue.Id)], 0);
            Advance(2); // past the camera's scroll to the scene's place
            ASSERT_TRUE(runner.IsDialogueShown());
            ASSERT_EQ(runner.IsCutSceneShown(), dialogue.Scene);
            const int32_t line = runner.DialogueIndex();

            // Near the top of the screen, far above the scene's own words.
            Tappable tap = use.Show();
            const Rect screen = WorldRect(Find("DialogSystem"));
            const Vector2 target{screen.Center().x(), screen.Y + screen.Height * 0.75f};
            Camera().MoveToWorldPosition(Camera().GetCameraPosition() +
                                         Camera().ScreenToWorld(WorldRect(tap.Area).Center()) -
                                         Camera().ScreenToWorld(target));
            Advance(0.5);
            const Vector2 point = WorldRect(tap.Area).Center();
            ASSERT_TRUE(screen.Contains(point));
            ASSERT_GT(point.y(), screen.Center().y());
            Click(point);
            Step(3);
            EXPECT_EQ(tap.Answered(), !dialogue.Scene);
            EXPECT_EQ(MenuController::Instance()->HasMenuOpen(), !dialogue.Scene && std::string(use.Name) == "marker");
            EXPECT_TRUE(runner.IsDialogueShown());
            EXPECT_EQ(runner.DialogueIndex(), line);

            if (dialogue.Scene) {
                const Vector2 before = Camera().GetCameraPosition();
                Drag(point, point + Vector2(0, -300));
                Advance(0.5);
                EXPECT_GT((Camera().GetCameraPosition() - before).length(), 0.5f) << "the map did not pan";
                EXPECT_TRUE(runner.IsDialogueShown());
            }
            runner.ForceHideDialog();
            Step(2);
            MenuController::Instance()->ForceCloseAllPopups();
            ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->IsInTransition(); }));
        }
    }
}

} // namespace
} // namespace Client
