// The story characters on the real map: which row each shows, their animations, and the heroine's forced bubble.
#include "client/map/camera/camera_sources.h"
#include "client/map/characters/map_character_controller.h"
#include "client/map/characters/speech_bubble_manager.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/map/hotspots/hotspot_marker.h"
#include "engine/app/screen.h"
#include "engine/graphics/label.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "tests/client/map/estate_test.h"
#include "tests/client/map/hidden_by.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

MapCharacterEventDefinition Row(const char* key, MapCharacterType type, MapCharacterPositionId position, int priority,
                                MapCharacterTransitionType appear = MapCharacterTransitionType::Fade) {
    MapCharacterEventDefinition row;
    row.ConfigKey = MapCharacterEventId::FromString(key);
    row.CharacterType = type;
    row.CharacterPositionId = position;
    row.Priority = priority;
    row.CharacterAppearType = appear;
    row.CharacterAppearDirection = MapCharacterDirection::NorthEast;
    row.CharacterActDirection = MapCharacterDirection::SouthEast;
    return row;
}

class CharactersTest : public EstateTest {
protected:
    static MapCharacterController& Characters() { return *MapCharacterController::Singleton(); }

    static std::string Shown(MapCharacterType type) {
        const MapCharacterEventDefinition* row = Characters().GetActiveMapCharacterEventDefinition(type);
        return row ? row->ConfigKey.Value() : "nobody";
    }
    bool BubbleShows() const {
        const SpeechBubbleFollower* bubble =
            SpeechBubbleManager::Singleton()->Find(MapCharacterController::SpeechBubbleId);
        return bubble && IsActive(bubble);
    }
    static std::string Hiding(const Rect& area) { return HiddenBy(area); }
    static std::string Where(const Rect& area) {
        return "from " + std::to_string(area.X) + ", " + std::to_string(area.Y) + " to " +
               std::to_string(area.Max().x()) + ", " + std::to_string(area.Max().y());
    }

    // Kestin on the driveway's upper half and grandma by the statue, on a phone's screen.
    static constexpr MapCharacterPositionId KestinsSpot = MapCharacterPositionId::DrivewayUpperHalf;
    static constexpr MapCharacterPositionId GrandmasSpot = MapCharacterPositionId::DrivewayStatue;
    void PutKestinAndGrandmaOnTheDriveway() {
        StartOnTheMap();
        ResizeWindow(405, 720);
        Advance(1);
        Characters().AddTemporaryMapCharacterEventDefinition(Row("Kestin", MapCharacterType::Kestin, KestinsSpot, 50));
        Characters().AddTemporaryMapCharacterEventDefinition(
            Row("Grandma", MapCharacterType::Grandma, GrandmasSpot, 50));
        Advance(2);
    }
    // Moves a character's spot so that her figure's middle lies at a point of the screen.
    static void PutFigureAt(QQuickItem* figure, MapCharacterPositionId position, Vector2 middle) {
        MapCamera& camera = *MapCamera::Instance();
        QQuickItem* spot = Characters().GetMapCharacterPosition(position)->Object();
        const Vector2 offset = camera.ScreenToWorld(middle) - camera.ScreenToWorld(WorldRect(figure).Center());
        SetWorldPosition(spot, camera.WorldToScreen(camera.ScreenToWorld(WorldPosition(spot)) + offset));
    }
};

TEST_F(CharactersTest, TheTransitionInEventNamesTheWalkAndTheTurn) {
    using D = MapCharacterDirection;
    using T = MapCharacterTransitionType;
    const std::tuple<D, T, D, const char*> cases[] = {
        {D::NorthEast, T::Walk, D::SouthWest, "TransitionInWalkNETurnSW"},
        {D::SouthEast, T::Walk, D::SouthEast, "TransitionInWalkSE"},
        {D::NorthWest, T::Fade, D::SouthEast, "TransitionInFadeSE"},
    };
    for (const auto& [appear, type, act, event] : cases) {
        EXPECT_EQ(MapCharacterEvent::TransitionInEvent(appear, type, act), event);
    }
}

TEST_F(CharactersTest, ThePriorityWinsWhereverTheCameraIsAndTheNearerMarkerBreaksATie) {
    StartOnTheMap();
    Characters().AddTemporaryMapCharacterEventDefinition(
        Row("Near", MapCharacterType::Grandma, MapCharacterPositionId::GrandmasHouseGrandma, 10));
    Characters().AddTemporaryMapCharacterEventDefinition(
        Row("FarButImportant", MapCharacterType::Grandma, MapCharacterPositionId::GarageEntrance, 100));
    Characters().AddTemporaryMapCharacterEventDefinition(
        Row("Nowhere", MapCharacterType::Grandma, MapCharacterPositionId::BeachRightTotemGrandma, 1000));
    Characters().AddTemporaryMapCharacterEventDefinition(
        Row("Dog", MapCharacterType::Dog, MapCharacterPositionId::DrivewayStatue, 1000));
    Step();
    EXPECT_EQ(Shown(MapCharacterType::Grandma), "FarButImportant") << "a row without a marker is never chosen";
    EXPECT_EQ(Characters().GetActiveMapCharacterEvent(MapCharacterType::Dog), nullptr);

    Characters().RemoveTemporaryMapCharacterEventDefinitionForCharacterType(MapCharacterType::Grandma);
    Characters().AddTemporaryMapCharacterEventDefinition(
        Row("House", MapCharacterType::Grandma, MapCharacterPositionId::GrandmasHouseGrandma, 10));
    Characters().AddTemporaryMapCharacterEventDefinition(
        Row("Garage", MapCharacterType::Grandma, MapCharacterPositionId::GarageEntrance, 10));
    Step();
    EXPECT_EQ(Shown(MapCharacterType::Grandma), "House");

    // Only a camera that has come to rest somewhere else chooses again.
    Press(Vector2(540, 900));
    MoveTo(Vector2(900, 700));
    Step();
    MapCamera::Instance()->MoveToWorldPosition({-6.2f, -8.7f});
    Step();
    EXPECT_EQ(Shown(MapCharacterType::Grandma), "House") << "the finger is still down";
    Release();
    MapCamera::Instance()->MoveToWorldPosition({-6.2f, -8.7f});
    Advance(1);
    EXPECT_EQ(Shown(MapCharacterType::Grandma), "Garage");
}

TEST_F(CharactersTest, ARowComesWithItsHotspotAndGoesWhenItsClosingHotspotIsDone) {
    StartOnTheMap();
    Advance(1);
    EXPECT_EQ(Shown(MapCharacterType::Olvyn), "Permanent");
    EXPECT_EQ(Shown(MapCharacterType::Grandma), "nobody");

    ASSERT_TRUE(Execute(MakeHotspotVisibleDebug(HotspotId::DrivewayRemoveTrash1)).IsSuccess());
    Advance(1);
    EXPECT_EQ(Shown(MapCharacterType::Olvyn), "OlvynOnTheDriveway");
    EXPECT_EQ(Shown(MapCharacterType::Grandma), "GrandmaAtTheHouse");

    ASSERT_TRUE(Execute(ForceCompleteCompleteHotspotDebug(HotspotId::VellmoorStairsRemoveTrash)).IsSuccess());
    Advance(1);
    EXPECT_EQ(Shown(MapCharacterType::Olvyn), "Permanent") << "the drive's row closed";
    EXPECT_EQ(Shown(MapCharacterType::Grandma), "GrandmaAtTheHouse");
}

// Grandma comes to the house as the story points at the first rubbish on the drive, where the camera stays until the
// goal's popup opens, and stays there while the house view opens on the house. On a phone and on a tablet she stands
// in sight in both: clear of the title bar, the buttons and the screen's edges.
TEST_F(CharactersTest, GrandmaStandsInSightWhileTheStoryShowsTheFirstRubbishAndWhenTheHouseViewOpens) {
    StartOnTheMap();
    ASSERT_TRUE(Execute(MakeHotspotVisibleDebug(HotspotId::DrivewayRemoveTrash1)).IsSuccess());
    const Vector2 house = FindInScene<ICameraTargets>()->GetCameraTargetPosition(CameraTargetName::GrandmasHouse);
    const std::function<void()> looks[] = {
        [] { MapCamera::Instance()->ScrollToHotspot(HotspotId::DrivewayRemoveTrash1, nullptr); },
        [&] { MapCamera::Instance()->MoveToWorldPosition(house); },
    };
    const char* buttons[] = {"Settings", "InboxButtonGroup", "CodexButtonGroup", "DailyTasks", "Decoration",
                             "ToDo",     "Garage",           "EstatePlanButton"};
    for (const int width : {432, 540, 720}) {
        ResizeWindow(width, 960);
        for (int look = 0; look < 2; ++look) {
            looks[look]();
            Advance(2);
            ASSERT_EQ(Shown(MapCharacterType::Grandma), "GrandmaAtTheHouse");
            const MapCharacterEvent* grandma = Characters().GetActiveMapCharacterEvent(MapCharacterType::Grandma);
            ASSERT_NE(grandma, nullptr);
            const Rect figure = WorldRect(FindChild(grandma->GameObject(), "Figure"));
            const std::string where = "look " + std::to_string(look) + ", width " + std::to_string(width);
            EXPECT_LE(figure.Max().y(), WorldRect(Find("TitleBar")).Y) << where << ": her head at " << figure.Max().y();
            EXPECT_GE(figure.X, 0) << where;
            EXPECT_LE(figure.Max().x(), Screen::Width()) << where;
            for (const char* button : buttons) {
                if (IsActive(Find(button)))
                    EXPECT_FALSE(figure.Overlaps(WorldRect(Find(button)))) << where << ", " << button;
            }
        }
    }
}

TEST_F(CharactersTest, AFinishTaskPlayedDuringTheWalkWaitsForItsEnd) {
    StartOnTheMap();
    Characters().AddTemporaryMapCharacterEventDefinition(Row("Walking", MapCharacterType::Olvyn,
                                                             MapCharacterPositionId::DrivewayUpperHalf, 50,
                                                             MapCharacterTransitionType::Walk));
    Advance(1);
    MapCharacterEvent* olvyn = Characters().GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
    ASSERT_NE(olvyn, nullptr);
    ASSERT_TRUE(olvyn->IsBlockingAnimation());

    olvyn->PlayFinishTask();
    EXPECT_EQ(olvyn->QueuedAnimation(), std::optional<QString>("FinishTaskSE"));
    Advance(2.5);
    EXPECT_FALSE(olvyn->IsBlockingAnimation());
    EXPECT_EQ(olvyn->QueuedAnimation(), std::nullopt);
    Screenshot("map_characters");
}

TEST_F(CharactersTest, AForcedTextShowsAfterItsDelayForFiveSecondsAndReturnsTenSecondsLater) {
    StartOnTheMap();
    Advance(1);
    ASSERT_NE(Characters().GetActiveMapCharacterEvent(MapCharacterType::Olvyn), nullptr);

    Characters().ForceSpeechBubbleText(MapCharacterType::Grandma, "DialogText_Olvyn_DustRemover", 1200);
    Advance(1);
    EXPECT_FALSE(BubbleShows());
    Advance(0.4);
    ASSERT_TRUE(BubbleShows());
    EXPECT_EQ(Characters().BubbleState(), SpeechBubbleState::Visible);
    EXPECT_EQ(Find<Label>("SpeechBubbleText")->Text().toStdString(),
              "Drag it onto an item in cobwebs, and that item is as good as new.");
    Screenshot("speech_bubble");

    Advance(5.2);
    EXPECT_EQ(Characters().BubbleState(), SpeechBubbleState::OnCooldown);
    Advance(9.5);
    EXPECT_EQ(Characters().BubbleState(), SpeechBubbleState::OnCooldown);
    Advance(1);
    EXPECT_EQ(Characters().BubbleState(), SpeechBubbleState::Visible) << "the text is still forced";

    // Any change of a shown character takes the forced text away.
    Characters().AddTemporaryMapCharacterEventDefinition(
        Row("Elsewhere", MapCharacterType::Olvyn, MapCharacterPositionId::GrandmasHouseOlvyn, 50));
    Step(2);
    EXPECT_EQ(Characters().ForcedTextId(), std::nullopt);
    Step();
    EXPECT_EQ(Characters().BubbleState(), SpeechBubbleState::OnCooldown);
}

TEST_F(CharactersTest, WhileHerBubbleWaitsNothingMeasuresWhereTheHeroineStands) {
    StartOnTheMap();
    Advance(1);
    ASSERT_NE(Characters().GetActiveMapCharacterEvent(MapCharacterType::Olvyn), nullptr);
    const int measured = Characters().DistancesMeasured();
    Advance(5);
    EXPECT_EQ(Characters().DistancesMeasured(), measured) << "no text is forced";

    Characters().ForceSpeechBubbleText(MapCharacterType::Olvyn, "DialogText_Olvyn_DustRemover", 3000);
    Advance(2.5);
    EXPECT_EQ(Characters().DistancesMeasured(), measured) << "the text's delay runs";
    Advance(1);
    ASSERT_TRUE(BubbleShows());
    EXPECT_GT(Characters().DistancesMeasured(), measured);
}

TEST_F(CharactersTest, TheHeroinesBubbleStaysWhollyOnTheScreenWhereverTheCameraStands) {
    StartOnTheMap();
    Advance(1);
    MapCharacterEvent* olvyn = Characters().GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
    ASSERT_NE(olvyn, nullptr);
    MapCamera& camera = *MapCamera::Instance();
    const Vector2 home = camera.MapPositionOf(olvyn->GameObject());

    const auto expectOnTheScreen = [&](const char* when) {
        const Rect screen{0, 0, Screen::Width(), Screen::Height()};
        const Rect plate = WorldRect(Find("SpeechBubbleText")->parentItem());
        const Vector2 heroine = camera.WorldToScreen(home);
        EXPECT_TRUE(screen.Contains(plate.Min()) && screen.Contains(plate.Max()))
            << when << ": screen " << screen.Width << " by " << screen.Height << ", size " << camera.OrthographicSize()
            << ", heroine at " << heroine.x() << ", " << heroine.y() << ", bubble from " << plate.X << ", " << plate.Y
            << " to " << plate.Max().x() << ", " << plate.Max().y();
    };
    const auto lookAt = [&](Vector2 position) {
        camera.MoveToWorldPosition(position);
        // The characters are chosen again for a camera that has come to rest elsewhere, which takes a forced text away.
        Step(2);
    };
    const auto say = [&] {
        // A bubble that has been up for its five seconds goes meanwhile; the text is forced again to bring it back.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!BubbleShows())
                Characters().ForceSpeechBubbleText(MapCharacterType::Olvyn, "DialogText_Olvyn_DustRemover", 0);
            Advance(0.6);
            // A heroine out of sight is first brought into it by a gentle pan.
            for (int frame = 0; frame < 60 && (IsTweening(&camera) || camera.KeepsSpeakerClearOfHud()); ++frame) Step();
            Step();
            if (BubbleShows()) return true;
        }
        return false;
    };

    // On a tall phone, a tablet and an ordinary phone, each taking the place of the last while the bubble shows,
    // zoomed in and out as far as the wheel goes, with the heroine towards each edge and corner, as far from the
    // camera as she may be and still have her bubble. The camera keeps within the map's bounds.
    for (const auto& [width, notches] : {std::pair(432, 0), std::pair(720, 60), std::pair(540, -30),
                                         std::pair(432, -60), std::pair(720, 0), std::pair(540, 60)}) {
        SCOPED_TRACE(width);
        lookAt(home);
        ASSERT_TRUE(say()) << "size " << camera.OrthographicSize() << ", state " << int(Characters().BubbleState());
        ResizeWindow(width, 960);
        Step(2);
        expectOnTheScreen("as the window took its shape");

        if (notches != 0) TurnWheel(Vector2(Screen::Width(), Screen::Height()) / 2, notches);
        int shown = 0;
        for (const float dx : {-3.4f, -1.7f, 0.0f, 1.7f, 3.4f}) {
            for (const float dy : {-3.4f, -1.7f, 0.0f, 1.7f, 3.4f}) {
                lookAt(home + Vector2(dx, dy));
                if (!say()) continue;
                ++shown;
                expectOnTheScreen("looking away");
            }
        }
        EXPECT_GT(shown, 5) << camera.OrthographicSize();
    }
}

TEST_F(CharactersTest, TheHeroinesBubbleCoversNoMarkerOfTheTasksAroundHer) {
    const HotspotId gate[] = {HotspotId::DrivewayGateRemoveLongGrass, HotspotId::DrivewayGateRemoveFallenTree,
                              HotspotId::DrivewayGateRemoveGroundDirt, HotspotId::DrivewayGateClearVellmoorSign};
    StartOnTheMap([&](PlayerModel& player) {
        for (const HotspotId id : gate) player.ProgressState->AddVisibleHotspot(id);
    });
    Advance(1);
    MapCamera& camera = *MapCamera::Instance();
    std::vector<std::pair<HotspotId, QQuickItem*>> markers;
    for (const HotspotId id : gate) {
        const HotspotMarker* anchor = HotspotController::Instance()->GetHotspot(id);
        ASSERT_NE(anchor, nullptr) << ToString(id);
        markers.emplace_back(id, anchor->Object()->findChild<QQuickItem*>("HotspotTapArea"));
        ASSERT_NE(markers.back().second, nullptr) << ToString(id);
    }

    // Where the story scrolls to each task, at the zoom that it opens with. A heroine beside the screen has her bubble
    // held at its edge, over whatever lies there; only one in sight is asked to keep clear of the markers.
    const Rect screen{0, 0, Screen::Width(), Screen::Height()};
    int shown = 0;
    for (const auto& [looked, target] : markers) {
        camera.MoveToWorldPosition(camera.MapPositionOf(target) - Vector2(0, 1));
        Step(2);
        Characters().ForceSpeechBubbleText(MapCharacterType::Olvyn, "DialogText_Olvyn_DustRemover", 0);
        Advance(0.6 + MapCamera::ClearOfHudSeconds);
        const MapCharacterEvent* olvyn = Characters().GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
        ASSERT_NE(olvyn, nullptr);
        if (!screen.Contains(camera.WorldToScreen(camera.MapPositionOf(olvyn->GameObject())))) continue;
        ASSERT_TRUE(BubbleShows()) << "looking at " << ToString(looked);
        ++shown;
        const Rect plate = WorldRect(Find("SpeechBubbleText")->parentItem());
        for (const auto& [covered, marker] : markers) {
            EXPECT_FALSE(plate.Overlaps(WorldRect(marker)))
                << "looking at " << ToString(looked) << ", the bubble covers " << ToString(covered);
        }
    }
    EXPECT_GE(shown, 2);
}

// The to-do list's Go to the mud and to the tree on an ordinary phone, each with the other goal open beside it: the
// hint that the heroine gives stands beside the marker shown, not over it, and stays clear of every marker while the
// camera looks about. It is given only where she stands in sight, in the part of the screen that the HUD leaves free.
TEST_F(CharactersTest, TheHeroinesBubbleMovesOffTheMarkerThatTheCameraCentres) {
    const HotspotId open[] = {HotspotId::DrivewayGateRemoveFallenTree, HotspotId::DrivewayGateRemoveGroundDirt};
    StartOnTheMap([&](PlayerModel& player) {
        player.ProgressState->AddCompletedHotspot(HotspotId::DrivewayGateRemoveLongGrass);
        for (const HotspotId id : open) player.ProgressState->AddVisibleHotspot(id);
    });
    ResizeWindow(456, 810);
    Advance(1);
    MapCamera& camera = *MapCamera::Instance();
    const auto markers = [] { return HotspotController::Instance()->ShownMarkerAreas(); };
    ASSERT_EQ(markers().size(), 2u);

    const auto inSight = [&](HotspotId id) {
        return Hiding(WorldRect(HotspotController::Instance()->GetHotspot(id)->Object()->findChild<QQuickItem*>(
                          "HotspotTapArea")))
            .empty();
    };
    int shown = 0;
    for (const HotspotId goal : open) {
        for (const Vector2 away : {Vector2(0, 0), Vector2(0.4f, 0), Vector2(-0.4f, 0.3f), Vector2(0, -0.5f)}) {
            camera.MoveToHotspot(goal);
            camera.MoveToWorldPosition(camera.GetCameraPosition() + away);
            Step(2);
            const bool goalInSight = inSight(goal);
            Characters().ForceSpeechBubbleText(MapCharacterType::Olvyn, "DialogText_Olvyn_DrivewayGateRemoveFallenTree",
                                               0);
            Advance(0.6 + MapCamera::ClearOfHudSeconds);
            // A pan that brings her in leaves the task that the camera looks at clear of the HUD.
            if (goalInSight)
                EXPECT_TRUE(inSight(goal))
                    << ToString(goal) << ", looking " << away.x() << ", " << away.y() << " off it";
            const MapCharacterEvent* olvyn = Characters().GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
            if (!BubbleShows()) {
                // She waits where she could not come into the free part.
                EXPECT_FALSE(camera.FreeArea().Contains(WorldPosition(FindChild(olvyn->GameObject(), "BubbleAnchor"))))
                    << ToString(goal) << ", looking " << away.x() << ", " << away.y() << " off it";
                continue;
            }
            ++shown;
            const Rect plate = WorldRect(Find("SpeechBubbleText")->parentItem());
            for (const Rect& marker : markers())
                EXPECT_FALSE(plate.Overlaps(marker))
                    << ToString(goal) << ", looking " << away.x() << ", " << away.y() << " off it";
            EXPECT_TRUE(camera.FreeArea().Contains(WorldPosition(FindChild(olvyn->GameObject(), "BubbleAnchor"))))
                << ToString(goal) << ", looking " << away.x() << ", " << away.y() << " off it";
        }
    }
    EXPECT_GE(shown, 3);
}

// The heroine speaks only where the player sees her. The to-do list's Go may leave her under the mail button, and the
// story's own move of the camera may leave her off the screen's side, farther than a bubble of her own would come at.
// Her hint waits until a gentle pan has brought her and its room clear of the HUD, and stays while it is read. A move
// of the camera that takes her off the screen ends it; once a player has moved away from her, the camera does not
// follow her.
TEST_F(CharactersTest, TheHeroineSpeaksOnlyInSightAndTheCameraBringsHerIn) {
    StartOnTheMap();
    ResizeWindow(456, 810);
    Advance(1);
    MapCamera& camera = *MapCamera::Instance();
    const MapCharacterEvent* olvyn = Characters().GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
    ASSERT_NE(olvyn, nullptr);
    QQuickItem* figure = FindChild(olvyn->GameObject(), "Figure");
    QQuickItem* point = FindChild(olvyn->GameObject(), "BubbleAnchor");
    ASSERT_TRUE(figure && point);
    const Vector2 home = camera.MapPositionOf(olvyn->GameObject());

    struct Case {
        const char* Name;
        /// Where the camera stands as her line comes.
        std::function<Vector2()> Looking;
        /// Whether she stands partly on the screen, whence a short pan brings her in.
        bool UnderAButton;
        /// Where the camera goes once her line shows.
        std::function<Vector2()> Leaving;
    };
    const Case cases[] = {
        // Her figure on the mail button's middle; then just off the screen, within her distance for speaking.
        {"under the mail button",
         [&] {
             const Vector2 mail = WorldRect(Find("InboxButtonGroup")).Center();
             return camera.GetCameraPosition() + camera.ScreenToWorld(WorldRect(figure).Center()) -
                    camera.ScreenToWorld(mail);
         },
         true, [&] { return home + Vector2(camera.HalfExtents().x() + 0.6f, 0); }},
        {"off the screen's side", [&] { return home + Vector2(camera.HalfExtents().x() + 1.2f, -3.5f); }, false,
         [&] { return home + Vector2(camera.HalfExtents().x() + 1.2f, -3.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Characters().ResetSpeechBubbleText();
        camera.MoveToWorldPosition(home);
        Advance(1);
        const Vector2 looking = c.Looking();
        camera.MoveToWorldPosition(looking);
        Step(2);
        ASSERT_FALSE(camera.FreeArea().Contains(WorldPosition(point)));
        ASSERT_EQ(WorldRect(figure).Overlaps(camera.View()), c.UnderAButton);
        if (!c.UnderAButton)
            ASSERT_GT((home - camera.GetCameraPosition()).length(), MapCharacterController::SpeechBubbleDistance);

        Characters().ForceSpeechBubbleText(MapCharacterType::Olvyn, "DialogText_Olvyn_DustRemover", 0);
        Step(3);
        EXPECT_FALSE(BubbleShows()) << "the camera is still on its way";
        Advance(MapCamera::ClearOfHudSeconds + 0.3);
        ASSERT_TRUE(BubbleShows()) << "her line is never read where she stays out of sight";
        const Rect body = WorldRect(figure);
        EXPECT_EQ(Hiding(body), "") << "her figure " << Where(body);
        const Rect plate = WorldRect(Find("SpeechBubbleText")->parentItem());
        EXPECT_EQ(Hiding(plate), "") << "the words on the screen";
        if (c.UnderAButton) {
            EXPECT_LT(camera.GetCameraPosition().distanceToPoint(looking), 2) << "a gentle pan, not a new view";
            const Vector2 head = WorldPosition(point);
            EXPECT_TRUE(plate.X <= head.x() && head.x() <= plate.Max().x() && plate.Y > head.y())
                << "the bubble over her";
            ScreenshotEachShape("heroine_clear_of_the_hud");
        }
        Advance(2);
        EXPECT_TRUE(BubbleShows()) << "her line stays while it is read";

        camera.MoveToWorldPosition(c.Leaving());
        Step(2);
        ASSERT_TRUE(Characters().ForcedTextId().has_value()) << "the characters were chosen anew";
        EXPECT_FALSE(camera.View().Contains(WorldPosition(point)));
        EXPECT_FALSE(BubbleShows()) << "a bubble without its speaker";
        if (c.UnderAButton) continue;
        Advance(12);
        EXPECT_FALSE(WorldRect(figure).Overlaps(camera.View())) << "the player went elsewhere";
        EXPECT_FALSE(BubbleShows());
    }
}

// The stairs' goal opens as the tree falls, and on an ordinary phone the camera that went to the tree leaves the
// heroine off the screen. Her line about the gloves brings her in, clear of the mail button that once covered her,
// beside the stairs' marker, which stays in sight; her bubble stands clear of the buttons too. A spot that a dialogue
// sends her to under the button is looked at as she comes.
TEST_F(CharactersTest, TheHeroineWhoseLineFollowsTheTreeIsBroughtInClearOfTheMailBesideTheStairs) {
    const HotspotId stairs = HotspotId::VellmoorStairsRemoveTrash;
    StartOnTheMap([&](PlayerModel& player) {
        player.ProgressState->AddCompletedHotspot(HotspotId::DrivewayRemoveTrash1);
        player.ProgressState->AddVisibleHotspot(HotspotId::DrivewayRemoveTree);
    });
    ResizeWindow(405, 720);
    Advance(1);
    MapCamera& camera = *MapCamera::Instance();
    ASSERT_EQ(Shown(MapCharacterType::Olvyn), "OlvynOnTheDriveway");
    QQuickItem* figure =
        FindChild(Characters().GetActiveMapCharacterEvent(MapCharacterType::Olvyn)->GameObject(), "Figure");
    ASSERT_NE(figure, nullptr);
    const auto marker = [&] {
        return WorldRect(
            HotspotController::Instance()->GetHotspot(stairs)->Object()->findChild<QQuickItem*>("HotspotTapArea"));
    };

    ASSERT_TRUE(HotspotController::Instance()->ForceCompleteHotspot(HotspotId::DrivewayRemoveTree, true));
    Advance(4);
    ASSERT_EQ(HotspotController::Instance()->ShownMarkerAreas().size(), 1u) << "the stairs' marker";
    ASSERT_FALSE(WorldRect(figure).Overlaps(camera.View())) << "she stands off the screen";
    Characters().ForceSpeechBubbleText(MapCharacterType::Olvyn, "DialogText_Olvyn7_0", 400);
    Advance(0.4 + MapCamera::ClearOfHudSeconds + 0.3);
    ASSERT_TRUE(BubbleShows());
    EXPECT_EQ(Hiding(WorldRect(figure)), "") << "her figure " << Where(WorldRect(figure));
    EXPECT_EQ(Hiding(marker()), "") << "the stairs' marker " << Where(marker());
    const Rect plate = WorldRect(Find("SpeechBubbleText")->parentItem());
    EXPECT_EQ(Hiding(plate), "") << "her bubble " << Where(plate);
    ScreenshotEachShape("heroine_beside_the_stairs");

    // A dialogue sends her to the house's door, a spot that the camera leaves under the mail button: she is brought
    // clear as she comes.
    const MapCharacterPositionMarker* door =
        Characters().GetMapCharacterPosition(MapCharacterPositionId::GrandmasHouseOlvyn);
    ASSERT_NE(door, nullptr);
    const Vector2 mail = WorldRect(Find("InboxButtonGroup")).Center();
    const Vector2 under = camera.GetCameraPosition() + camera.ScreenToWorld(WorldPosition(door->Object())) -
                          camera.ScreenToWorld(mail) + Vector2(0, 0.4f);
    camera.MoveToWorldPosition(under);
    Advance(1);
    Characters().AddTemporaryMapCharacterEventDefinition(Row("ToTheDoor", MapCharacterType::Olvyn,
                                                             MapCharacterPositionId::GrandmasHouseOlvyn, 50,
                                                             MapCharacterTransitionType::Walk));
    Step();
    ASSERT_EQ(Shown(MapCharacterType::Olvyn), "ToTheDoor");
    QQuickItem* walker =
        FindChild(Characters().GetActiveMapCharacterEvent(MapCharacterType::Olvyn)->GameObject(), "Figure");
    ASSERT_EQ(Hiding(WorldRect(walker)), "InboxButtonGroup") << "where she comes to stand";
    Advance(MapCamera::ClearOfHudSeconds + 0.3);
    EXPECT_EQ(Hiding(WorldRect(walker)), "") << "where she stands, " << Where(WorldRect(walker));
    EXPECT_LT(camera.GetCameraPosition().distanceToPoint(under), 2) << "a gentle pan, not a new view";
}

// Back from a board, the estate scrolls to a task that is off the screen; where that view would leave a character under
// the mail button, the camera brings it into sight as well, with the task's marker kept in sight.
TEST_F(CharactersTest, ACharacterThatTheScrollBackFromABoardLeavesUnderAButtonIsBroughtIntoSight) {
    const HotspotId trash = HotspotId::DrivewayRemoveTrash1;
    StartOnTheMap([&](PlayerModel& player) { player.ProgressState->AddVisibleHotspot(trash); });
    ResizeWindow(405, 720);
    Advance(1);
    MapCamera& camera = *MapCamera::Instance();
    const auto marker = [&] {
        return WorldRect(
            HotspotController::Instance()->GetHotspot(trash)->Object()->findChild<QQuickItem*>("HotspotTapArea"));
    };
    ASSERT_EQ(HotspotController::Instance()->ShownMarkerAreas().size(), 1u);
    // Where the scroll ends, and the point of the estate that the mail button's middle covers there.
    camera.MoveToHotspot(trash);
    const Vector2 arrival = camera.GetCameraPosition();
    const Vector2 underTheMail = camera.ScreenToWorld(WorldRect(Find("InboxButtonGroup")).Center());
    const Vector2 away = arrival + Vector2(2 * camera.HalfExtents().x() + 2, 3);
    camera.MoveToWorldPosition(away);
    Advance(1);

    // Kestin comes to a spot of the drive, which is then moved to stand there; the player sees none of it.
    Characters().AddTemporaryMapCharacterEventDefinition(
        Row("ByTheMail", MapCharacterType::Kestin, MapCharacterPositionId::DrivewayUpperHalf, 50));
    Advance(2);
    ASSERT_EQ(Shown(MapCharacterType::Kestin), "ByTheMail");
    QQuickItem* figure =
        FindChild(Characters().GetActiveMapCharacterEvent(MapCharacterType::Kestin)->GameObject(), "Figure");
    ASSERT_NE(figure, nullptr);
    QQuickItem* spot = Characters().GetMapCharacterPosition(MapCharacterPositionId::DrivewayUpperHalf)->Object();
    const Vector2 offset = underTheMail - camera.ScreenToWorld(WorldRect(figure).Center());
    SetWorldPosition(spot, camera.WorldToScreen(camera.ScreenToWorld(WorldPosition(spot)) + offset));
    ASSERT_FALSE(WorldRect(figure).Overlaps(camera.View()));
    ASSERT_FALSE(marker().Overlaps(camera.View()));

    camera.DisableInputMergeBoard();
    Step(2);
    camera.AllowInputMergeBoard();
    Advance(MapCamera::ScrollSeconds + 2 * MapCamera::ClearOfHudSeconds + 1);
    EXPECT_EQ(Hiding(WorldRect(figure)), "") << "Kestin " << Where(WorldRect(figure));
    EXPECT_EQ(Hiding(marker()), "") << "the task's marker " << Where(marker());
    EXPECT_LT(camera.GetCameraPosition().distanceToPoint(arrival), 2) << "a gentle pan after the scroll";
}

// A view that the game shows anew, with Kestin under the mail button and grandma's head under the title bar: the look
// brings Kestin, nearer the middle, in beside the button, which leaves one fewer half hidden, so that another look
// follows for grandma.
TEST_F(CharactersTest, ALookThatBringsOneCharacterIntoSightIsFollowedByOneForTheNext) {
    PutKestinAndGrandmaOnTheDriveway();
    MapCamera& camera = *MapCamera::Instance();
    const auto figureOf = [&](MapCharacterType type) {
        const MapCharacterEvent* character = Characters().GetActiveMapCharacterEvent(type);
        return character ? FindChild(character->GameObject(), "Figure") : nullptr;
    };
    QQuickItem* kestin = figureOf(MapCharacterType::Kestin);
    QQuickItem* grandma = figureOf(MapCharacterType::Grandma);
    ASSERT_NE(kestin, nullptr);
    ASSERT_NE(grandma, nullptr);
    const Rect bar = WorldRect(Find("TitleBar"));
    PutFigureAt(kestin, KestinsSpot, WorldRect(Find("InboxButtonGroup")).Center());
    PutFigureAt(grandma, GrandmasSpot, {camera.View().Center().x(), bar.Y});
    Step(2);
    ASSERT_EQ(Hiding(WorldRect(kestin)), "InboxButtonGroup") << "Kestin " << Where(WorldRect(kestin));
    ASSERT_EQ(Hiding(WorldRect(grandma)), "TitleBar") << "grandma " << Where(WorldRect(grandma));

    camera.KeepMarkersAndCharactersClearOfHud();
    Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
    ASSERT_FALSE(IsTweening(&camera));
    EXPECT_EQ(Hiding(WorldRect(kestin)), "") << "Kestin " << Where(WorldRect(kestin));
    EXPECT_EQ(Hiding(WorldRect(grandma)), "") << "grandma " << Where(WorldRect(grandma));
}

// A character who comes to her spot where no more than a sliver of her shows at the screen's edge is off the screen,
// as she is to every look, and is not looked for; one who comes further in, across the edge, is.
TEST_F(CharactersTest, ACharacterWhoComesWithASliverAtTheScreensEdgeIsNotLookedFor) {
    StartOnTheMap();
    ResizeWindow(405, 720);
    Advance(1);
    MapCamera& camera = *MapCamera::Instance();
    QQuickItem* spot = Characters().GetMapCharacterPosition(MapCharacterPositionId::DrivewayUpperHalf)->Object();
    const auto comeWith = [&](float showing) {
        Characters().AddTemporaryMapCharacterEventDefinition(
            Row("AtTheEdge", MapCharacterType::Kestin, MapCharacterPositionId::DrivewayUpperHalf, 50));
        Advance(2);
        QQuickItem* figure =
            FindChild(Characters().GetActiveMapCharacterEvent(MapCharacterType::Kestin)->GameObject(), "Figure");
        // Her right side `showing` units into the screen from its left edge, and she comes there anew.
        const Rect shown = WorldRect(figure);
        const Vector2 offset = camera.ScreenToWorld({camera.View().X + showing, shown.Center().y()}) -
                               camera.ScreenToWorld({shown.Max().x(), shown.Center().y()});
        SetWorldPosition(spot, camera.WorldToScreen(camera.ScreenToWorld(WorldPosition(spot)) + offset));
        Characters().RemoveTemporaryMapCharacterEventDefinitionForCharacterType(MapCharacterType::Kestin);
        Advance(2);
        ASSERT_EQ(Shown(MapCharacterType::Kestin), "nobody");
        // The camera holds its looks, so that the one asked for stays to be seen.
        camera.DisableInputCheck();
        Characters().AddTemporaryMapCharacterEventDefinition(
            Row("AtTheEdge", MapCharacterType::Kestin, MapCharacterPositionId::DrivewayUpperHalf, 50));
        Step(2);
        ASSERT_EQ(Shown(MapCharacterType::Kestin), "AtTheEdge");
        const Rect arrived = WorldRect(
            FindChild(Characters().GetActiveMapCharacterEvent(MapCharacterType::Kestin)->GameObject(), "Figure"));
        ASSERT_NEAR(arrived.Max().x(), camera.View().X + showing, 0.5f);
    };
    comeWith(MapCamera::EdgeSliver / 2);
    EXPECT_FALSE(camera.KeepsSpeakerClearOfHud()) << "a sliver";
    camera.AllowInputCheck();
    Characters().RemoveTemporaryMapCharacterEventDefinitionForCharacterType(MapCharacterType::Kestin);
    Advance(2);
    comeWith(20);
    EXPECT_TRUE(camera.KeepsSpeakerClearOfHud()) << "across the edge";
}

// The view that the decorating leaves shows Kestin under the mail button, with a task's marker just beyond the screen's
// left edge: a pan that brought him in would drag the marker in across the edge. It stays off the screen.
TEST_F(CharactersTest, ACharacterIsNotBroughtInWhereThePanWouldDragAMarkerAcrossTheEdge) {
    const HotspotId trash = HotspotId::DrivewayRemoveTrash1;
    StartOnTheMap([&](PlayerModel& player) { player.ProgressState->AddVisibleHotspot(trash); });
    ResizeWindow(405, 720);
    Advance(1);
    MapCamera& camera = *MapCamera::Instance();
    const auto marker = [&] {
        return WorldRect(
            HotspotController::Instance()->GetHotspot(trash)->Object()->findChild<QQuickItem*>("HotspotTapArea"));
    };
    Characters().AddTemporaryMapCharacterEventDefinition(
        Row("ByTheMail", MapCharacterType::Kestin, MapCharacterPositionId::DrivewayUpperHalf, 50));
    Advance(2);
    ASSERT_EQ(Shown(MapCharacterType::Kestin), "ByTheMail");
    QQuickItem* figure =
        FindChild(Characters().GetActiveMapCharacterEvent(MapCharacterType::Kestin)->GameObject(), "Figure");
    ASSERT_NE(figure, nullptr);

    // The marker's right edge a little left of the screen's, level with the mail button; Kestin on the button.
    const Rect mail = WorldRect(Find("InboxButtonGroup"));
    const Rect shown = marker();
    const Vector2 offLeft(-2 - shown.Width / 2, mail.Center().y());
    camera.MoveToWorldPosition(camera.GetCameraPosition() + camera.ScreenToWorld(shown.Center()) -
                               camera.ScreenToWorld(offLeft));
    Step(2);
    QQuickItem* spot = Characters().GetMapCharacterPosition(MapCharacterPositionId::DrivewayUpperHalf)->Object();
    const Vector2 offset = camera.ScreenToWorld(mail.Center()) - camera.ScreenToWorld(WorldRect(figure).Center());
    SetWorldPosition(spot, camera.WorldToScreen(camera.ScreenToWorld(WorldPosition(spot)) + offset));
    Step(2);
    ASSERT_EQ(Hiding(WorldRect(figure)), "InboxButtonGroup") << "Kestin " << Where(WorldRect(figure));
    ASSERT_FALSE(marker().Overlaps(camera.View())) << "the marker " << Where(marker());

    camera.KeepMarkersAndCharactersClearOfHud();
    Advance(2 * MapCamera::ClearOfHudSeconds + 0.5);
    EXPECT_TRUE(!marker().Overlaps(camera.View()) || Hiding(marker()).empty()) << "the marker " << Where(marker());
}

// Where the camera may not move to bring her in, a line not yet shown is said where she stands, in a corner of the
// screen farther from its middle than a bubble of her own would come at, and stays for its time.
TEST_F(CharactersTest, ALineThatTheStoryGivesHerInACornerOfTheScreenIsSaidWhereSheStands) {
    StartOnTheMap();
    ResizeWindow(456, 810);
    Advance(1);
    MapCamera& camera = *MapCamera::Instance();
    const MapCharacterEvent* olvyn = Characters().GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
    ASSERT_NE(olvyn, nullptr);
    QQuickItem* point = FindChild(olvyn->GameObject(), "BubbleAnchor");
    ASSERT_NE(point, nullptr);
    camera.MoveToWorldPosition(camera.MapPositionOf(olvyn->GameObject()) +
                               Vector2(camera.HalfExtents().x() - 0.4f, camera.HalfExtents().y() - 0.3f));
    Step(2);
    ASSERT_TRUE(camera.View().Contains(WorldPosition(point)));
    ASSERT_GT((camera.MapPositionOf(olvyn->GameObject()) - camera.GetCameraPosition()).length(),
              MapCharacterController::SpeechBubbleDistance);
    camera.SetInputCheckDisabled(true);

    Characters().ForceSpeechBubbleText(MapCharacterType::Olvyn, "DialogText_Olvyn_DustRemover", 0);
    Advance(0.5);
    ASSERT_TRUE(BubbleShows());
    Advance(3);
    EXPECT_TRUE(BubbleShows()) << "her line stays while it is read";
    const Rect screen = camera.View();
    const Rect plate = WorldRect(Find("SpeechBubbleText")->parentItem());
    EXPECT_TRUE(screen.Contains(plate.Min()) && screen.Contains(plate.Max())) << "the words on the screen";
    camera.SetInputCheckDisabled(false);
}

TEST_F(CharactersTest, ATappedCharacterTalksAndSaysItsLinesInTurnButAPanAcrossItDoesNot) {
    StartOnTheMap();
    Advance(1);
    MapCharacterEvent* olvyn = Characters().GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
    ASSERT_NE(olvyn, nullptr);
    QQuickItem* body = ChildAt(olvyn->GameObject(), 1);
    const auto tappedBubble = [] {
        const SpeechBubbleFollower* bubble =
            SpeechBubbleManager::Singleton()->Find(MapCharacterController::TappedBubbleId);
        if (!bubble || !IsActive(bubble)) return std::string();
        return RequireComponent<Label>(FindChild(bubble, "SpeechBubbleText"))->Text().toStdString();
    };

    for (const char* line :
         {"Grandma's estate will shine again, I just know it.", "One more task and this corner looks like new."}) {
        Click(body);
        Step(2);
        EXPECT_TRUE(olvyn->IsTalking());
        EXPECT_EQ(tappedBubble(), line);
        Advance(2.7);
        EXPECT_FALSE(olvyn->IsTalking());
        EXPECT_EQ(tappedBubble(), "");
    }

    const Vector2 at = WorldPosition(body);
    Drag(at, at + Vector2(300, 0), 3);
    Step(3);
    EXPECT_FALSE(olvyn->IsTalking());
}

// The story may hold the camera at a task's view, whose looks still run then. The speaker whom a look has brought in to
// speak stays in sight through the look for a half hidden character that follows it, as it does while the camera is
// free: Kestin comes up from the screen's foot, which leaves grandma's head under the title bar, and the pan that would
// bring her down to speak, her bubble's room over her, would take him off the screen.
TEST_F(CharactersTest, TheSpeakerThatALookBroughtInStaysInSightThroughTheNextLookWhileTheStoryHoldsTheCamera) {
    PutKestinAndGrandmaOnTheDriveway();
    MapCamera& camera = *MapCamera::Instance();
    const MapCharacterEvent* kestinsEvent = Characters().GetActiveMapCharacterEvent(MapCharacterType::Kestin);
    const MapCharacterEvent* grandmasEvent = Characters().GetActiveMapCharacterEvent(MapCharacterType::Grandma);
    ASSERT_NE(kestinsEvent, nullptr);
    ASSERT_NE(grandmasEvent, nullptr);
    QQuickItem* kestin = MapCharacterController::FigureOf(*kestinsEvent);
    QQuickItem* grandma = MapCharacterController::FigureOf(*grandmasEvent);
    const Rect view = camera.View();
    PutFigureAt(kestin, KestinsSpot, {view.Center().x(), view.Y + 10});
    PutFigureAt(grandma, GrandmasSpot, {view.Center().x(), view.Y + 0.8f * view.Height});
    Step(2);
    ASSERT_EQ(Hiding(WorldRect(kestin)), "the screen's edge") << "Kestin " << Where(WorldRect(kestin));
    ASSERT_EQ(Hiding(WorldRect(grandma)), "") << "grandma " << Where(WorldRect(grandma));

    // The move to a task, and Kestin's line; the story holds the camera once the look at him has begun.
    camera.LookAtTask(HotspotId::None);
    camera.KeepSpeakerClearOfHud(kestin, MapCharacterController::BubbleAnchorOf(*kestinsEvent));
    ASSERT_TRUE(StepUntil([&] { return IsTweening(&camera); }));
    camera.SetInputCheckDisabled(true);
    ASSERT_TRUE(StepUntil([&] { return !IsTweening(&camera); }));
    ASSERT_EQ(Hiding(WorldRect(kestin)), "") << "Kestin " << Where(WorldRect(kestin));
    ASSERT_EQ(Hiding(WorldRect(grandma)), "TitleBar") << "grandma " << Where(WorldRect(grandma));

    Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
    ASSERT_TRUE(camera.IsInputDisabled());
    ASSERT_FALSE(IsTweening(&camera));
    EXPECT_EQ(Hiding(WorldRect(kestin)), "") << "Kestin " << Where(WorldRect(kestin));
    EXPECT_TRUE(MapCamera::OnTheScreen(WorldRect(kestin), camera.View())) << "Kestin " << Where(WorldRect(kestin));
}

} // namespace
} // namespace Client
