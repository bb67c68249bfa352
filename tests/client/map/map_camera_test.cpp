// The map camera: who may block it, where it may go, and how fingers and requests move it.
#include "client/map/camera/camera_sources.h"
#include "client/map/characters/map_character_controller.h"
#include "client/map/scene/countryside.h"
#include "client/shop/offers/offers_popups.h"
#include "client/story/dialogue/map_dialogue_stage.h"
#include "client/story/dialogue_runner.h"
#include "client/ui/buttons/tweened_button.h"
#include "engine/app/screen.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/story/dc_group_id.h"
#include "logic/player/story/dialog_item_info.h"
#include "logic/player/wallet/wallet.h"
#include "tests/client/map/hidden_by.h"
#include "tests/client/map/map_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class MapCameraTest : public MapTest {
protected:
    static Vector2 Middle() { return {Screen::Width() / 2, Screen::Height() / 2}; }
    static Vector2 Where() { return Camera().GetCameraPosition(); }
    /// What the screen's edge leaves of an area, and the button over that part, if any.
    static std::string ButtonOver(const Rect& area) {
        const Rect screen{0, 0, Screen::Width(), Screen::Height()};
        const Rect shown =
            Rect::FromCorners({std::max(area.X, screen.X), std::max(area.Y, screen.Y)},
                              {std::min(area.Max().x(), screen.Max().x()), std::min(area.Max().y(), screen.Max().y())});
        return shown.Width > 2 && shown.Height > 2 ? HiddenBy(shown) : std::string();
    }
    /// Every character on the screen stands wholly on it and under no button, and the camera rests.
    static void ExpectNoCharacterHalfHidden(const std::string& where) {
        ASSERT_FALSE(IsTweening(&Camera())) << where;
        const Rect view = Camera().View();
        for (const MapCharacterType type :
             {MapCharacterType::Olvyn, MapCharacterType::Grandma, MapCharacterType::Kestin}) {
            const MapCharacterEvent* character = MapCharacterController::Singleton()->GetActiveMapCharacterEvent(type);
            QQuickItem* shown = character ? MapCharacterController::FigureOf(*character) : nullptr;
            if (!shown || !IsActive(shown)) continue;
            const Rect figure = WorldRect(shown);
            if (!MapCamera::OnTheScreen(figure, view)) continue;
            const bool whole = figure.X >= view.X - 1 && figure.Max().x() <= view.Max().x() + 1 &&
                               figure.Y >= view.Y - 1 && figure.Max().y() <= view.Max().y() + 1;
            EXPECT_TRUE(whole && ButtonOver(figure).empty())
                << where << ": " << ToString(type) << " under " << (whole ? ButtonOver(figure) : "the screen's edge")
                << " from " << figure.X << ", " << figure.Y << " to " << figure.Max().x() << ", " << figure.Max().y();
        }
    }
};

TEST_F(MapCameraTest, StaysBlockedWhileAnyReasonHoldsAndTheDirectorMayOverrule) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    Camera().DisableInputMergeBoard();
    Camera().DisableInputMenus();
    Camera().AllowInputMenus();
    EXPECT_TRUE(Camera().IsInputDisabled());
    const Vector2 before = Where();
    Drag(Middle(), Middle() + Vector2(300, 0));
    EXPECT_EQ(Where(), before);

    Camera().AllowInputMergeBoard();
    EXPECT_FALSE(Camera().IsInputDisabled());
    Camera().DisableInputDialogueRunner();
    Camera().SetInputCheckDisabled(false);
    EXPECT_FALSE(Camera().IsInputDisabled());
    EXPECT_TRUE(Camera().IsDisabledFor(MapCamera::Holder::DialogueRunner));
    Drag(Middle(), Middle() + Vector2(300, 0));
    EXPECT_NE(Where(), before);
}

TEST_F(MapCameraTest, CoastsAfterAQuickDragAndSlowsToAStop) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    // Let go while moving, as a flick does.
    Press(Middle());
    Step();
    for (const float x : {80, 160}) {
        MoveTo(Middle() + Vector2(x, 0));
        Step();
    }
    MoveTo(Middle() + Vector2(240, 0));
    Release();
    Step();
    EXPECT_TRUE(Camera().IsVelocityPanning());
    EXPECT_FALSE(Camera().IsCameraStill());
    const Vector2 released = Where();
    Step();
    EXPECT_LT(Where().x(), released.x());
    ASSERT_TRUE(StepUntil([] { return Camera().IsCameraStill(); }, 3));
    const Vector2 stopped = Where();
    Step(5);
    EXPECT_EQ(Where(), stopped);
}

TEST_F(MapCameraTest, PinchesToZoomAndPansWithTwoFingersThatMoveAlike) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    const float size = Camera().OrthographicSize();
    TouchDown(0, Middle() - Vector2(100, 0));
    TouchDown(1, Middle() + Vector2(100, 0));
    Step();
    TouchMove(0, Middle() - Vector2(120, 0));
    TouchMove(1, Middle() + Vector2(120, 0));
    Step();
    EXPECT_NEAR(Camera().OrthographicSize(), size - 40 * MapCamera::ZoomSpeedTouch, 1e-4);

    const Vector2 before = Where();
    TouchMove(0, Middle() + Vector2(-120, 80));
    TouchMove(1, Middle() + Vector2(120, 80));
    Step();
    EXPECT_NEAR(Camera().OrthographicSize(), size - 40 * MapCamera::ZoomSpeedTouch, 1e-4);
    EXPECT_LT(Where().y(), before.y());
    TouchUp(0);
    TouchUp(1);
    Step();

    // Both fingers left the map together; the next two that touch it begin a gesture of their own, whose first frame
    // moves nothing, rather than zooming by how far they stand from where the last two were lifted.
    Step();
    const float lifted = Camera().OrthographicSize();
    const Vector2 there = Where();
    TouchDown(0, Middle() - Vector2(50, 0));
    TouchDown(1, Middle() + Vector2(50, 0));
    Step();
    EXPECT_EQ(Camera().OrthographicSize(), lifted);
    EXPECT_EQ(Where(), there);
    TouchUp(0);
    TouchUp(1);
    Step();
}

TEST_F(MapCameraTest, ClampsToTheLowerLimitFirstAndLeavesRequestedMovesUnclamped) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    MapCamera::SetBounds(-10, 5, -4, -18);
    Camera().MoveToWorldPosition({40, 40});
    EXPECT_EQ(Where(), Vector2(40, 40));

    // A pan clamps: into [-10 + w, 5 - w] and [-18 + h, -4 - h].
    Drag(Middle(), Middle() + Vector2(1, 0), 2);
    Step(3);
    const Vector2 half = Camera().HalfExtents();
    EXPECT_FLOAT_EQ(Where().x(), 5 - half.x());
    EXPECT_FLOAT_EQ(Where().y(), -4 - half.y());

    // Bounds narrower than the view: a camera above them ends at the upper limit, one below at the lower.
    MapCamera::SetBounds(-1, 1, -4, -18);
    Camera().MoveToWorldPosition({4, -11});
    TurnWheel(Middle(), -1);
    Step();
    EXPECT_FLOAT_EQ(Where().x(), 1 - Camera().HalfExtents().x());
    Camera().MoveToWorldPosition({-4, -11});
    TurnWheel(Middle(), -1);
    Step();
    EXPECT_FLOAT_EQ(Where().x(), -1 + Camera().HalfExtents().x());
}

TEST_F(MapCameraTest, ZoomsToATargetAndScrollsToAHotspotBelowItsMarker) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    Camera().TweenZoomTo(CameraZoomTarget::Wide);
    Advance(0.8);
    EXPECT_FLOAT_EQ(Camera().OrthographicSize(), 10.1f);
    EXPECT_FLOAT_EQ(Camera().XSpeedFactor(), 0.11f + (10.1f - 4) / 7 * (0.313f - 0.11f));

    Camera().MoveToWorldPosition({0, -5});
    bool arrived = false;
    Camera().ScrollToHotspot(HotspotId::DrivewayRemoveTrash1, [&] { arrived = true; });
    Advance(0.5);
    EXPECT_FALSE(arrived);
    Advance(0.6);
    EXPECT_TRUE(arrived);
    const Vector2 centre = MarkerOf(HotspotId::DrivewayRemoveTrash1)->GetCenterPosition();
    EXPECT_LT(Where().distanceToPoint(centre - Vector2(0, 1)), 1e-3);
    const std::optional<QVector3D> onScreen = Camera().GetHotspotScreenPosition(HotspotId::DrivewayRemoveTrash1);
    ASSERT_TRUE(onScreen);
    EXPECT_LT(Vector2(onScreen->x(), onScreen->y()).distanceToPoint(Camera().WorldToScreen(centre)), 1e-2);

    // A hidden hotspot is scrolled to at its anchor; one without an anchor neither moves nor calls back.
    EXPECT_FALSE(Camera().GetHotspotScreenPosition(HotspotId::DrivewayFixPavement));
    const Vector2 here = Where();
    arrived = false;
    Camera().ScrollToHotspot(HotspotId::DrivewayPlaceLamps1, [&] { arrived = true; });
    Advance(1.5);
    EXPECT_FALSE(arrived);
    EXPECT_EQ(Where(), here);
}

// A scroll to a named place ends on it even where the view then reaches past the bounds (the garage in the estate's
// corner), and the countryside drawn around the estate fills whatever such a view shows.
// A line that jumps to a place, as the opening's first one does to the house, shows it at the default zoom with
// nothing beyond the estate in view, on a tall phone, an ordinary one and a tablet.
TEST_F(MapCameraTest, ALineThatJumpsToAPlaceSeesOnlyTheEstate) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    const auto* targets = FindInScene<ICameraTargets>();
    ASSERT_TRUE(targets);
    int jumps = 0;
    for (const int width : {432, 540, 720}) {
        ResizeWindow(width, 960);
        for (const auto& [id, line] : Player().Config().DialogItems) {
            if (line.MoveToCameraTarget == CameraTargetName::None) continue;
            ++jumps;
            Camera().ZoomToDefault();
            Camera().MoveToWorldPosition(targets->GetCameraTargetPosition(line.MoveToCameraTarget));
            Step();
            const Vector2 half = Camera().HalfExtents();
            const std::string what = id.Value() + " at width " + std::to_string(width);
            EXPECT_GE(Where().x() - half.x(), MapCamera::BoundsX()[0]) << what;
            EXPECT_LE(Where().x() + half.x(), MapCamera::BoundsX()[1]) << what;
            EXPECT_GE(Where().y() - half.y(), MapCamera::BoundsY()[0]) << what;
            EXPECT_LE(Where().y() + half.y(), MapCamera::BoundsY()[1]) << what;
        }
    }
    EXPECT_GT(jumps, 0);
}

TEST_F(MapCameraTest, ScrollsToANamedPlaceUnclampedAndTheCountrysideFillsTheView) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    const auto* targets = FindInScene<ICameraTargets>();
    ASSERT_TRUE(targets);
    const Vector2 outerTopLeft = Camera().MapPositionOf(Find("SurroundingsTopLeft"));
    const Vector2 outerBottomRight = Camera().MapPositionOf(Find("SurroundingsBottomRight"));
    bool pastTheBounds = false;
    for (const CameraZoomTarget zoom : {CameraZoomTarget::Default, CameraZoomTarget::Garage, CameraZoomTarget::Wide}) {
        Camera().TweenZoomTo(zoom);
        Advance(1);
        for (const CameraTargetName place : {CameraTargetName::Garage, CameraTargetName::GardenRightFountain,
                                             CameraTargetName::KestinSecondAppearance, CameraTargetName::Gate}) {
            Camera().ScrollToCameraTarget(place, nullptr);
            Advance(1.2);
            const std::string what =
                std::to_string(static_cast<int>(place)) + " at " + std::to_string(Camera().OrthographicSize());
            EXPECT_LT(Where().distanceToPoint(targets->GetCameraTargetPosition(place)), 1e-3) << what;
            const Vector2 half = Camera().HalfExtents();
            pastTheBounds |=
                Where().x() - half.x() < MapCamera::BoundsX()[0] || Where().y() + half.y() > MapCamera::BoundsY()[1];
            EXPECT_GE(Where().x() - half.x(), outerTopLeft.x()) << what;
            EXPECT_LE(Where().x() + half.x(), outerBottomRight.x()) << what;
            EXPECT_LE(Where().y() + half.y(), outerTopLeft.y()) << what;
            EXPECT_GE(Where().y() - half.y(), outerBottomRight.y()) << what;
        }
    }
    EXPECT_TRUE(pastTheBounds);

    // The fields and meadows take turns, and the two tiles that the estate's ground hides whole are left out.
    const auto* countryside = qobject_cast<Countryside*>(Find("Surroundings"));
    ASSERT_TRUE(countryside);
    const auto tiles = countryside->Tiles();
    ASSERT_EQ(tiles.size(), 6u * 6 - 2);
    EXPECT_EQ(tiles[0].second, "map/countryside_meadow");
    EXPECT_EQ(tiles[1].second, "map/countryside_fields");
    EXPECT_EQ(tiles[6].second, "map/countryside_fields");
}

// Which marker a gentle pan brings out from under the HUD, and how far: on a screen of 100 by 200 whose free part
// starts 30 from the left and 40 from the top.
TEST(MarkersClearOfHudTest, BringsTheMarkerNearestTheMiddleInWithoutTakingAnotherOut) {
    const Rect screen{0, 0, 100, 200};
    const Rect free{30, 0, 70, 160};
    struct Case {
        const char* Name;
        std::vector<Rect> Markers;
        std::optional<Vector2> Shift;
        std::optional<float> Reach;
    };
    const Case cases[] = {
        {"all clear", {{40, 50, 10, 10}, {80, 140, 10, 10}}, std::nullopt},
        {"off the screen", {{-30, 50, 10, 10}, {40, 230, 10, 10}}, std::nullopt},
        {"under the left column", {{10, 50, 10, 10}}, Vector2(20, 0)},
        {"under the title bar, at the right edge", {{95, 155, 10, 10}}, Vector2(-5, -5)},
        {"the nearer of two", {{25, 80, 10, 10}, {0, 10, 10, 10}}, Vector2(5, 0)},
        {"the farther where the nearer's pan would take a clear one out",
         {{25, 80, 10, 10}, {92, 120, 8, 10}, {40, 165, 10, 10}},
         Vector2(0, -15)},
        {"none where every pan would", {{25, 80, 10, 10}, {92, 120, 8, 10}}, std::nullopt},
        {"larger than the free part", {{0, 0, 90, 190}}, std::nullopt},
        {"across the edge, where bringing it in would take a clear one out: left as it is without a reach",
         {{-5, 50, 10, 10}, {92, 120, 8, 10}},
         std::nullopt},
        {"and taken wholly off the screen with one", {{-5, 50, 10, 10}, {92, 120, 8, 10}}, Vector2(-5, 0), 20},
        {"nor taken off where that would take another clear one out",
         {{-5, 50, 10, 10}, {92, 120, 8, 10}, {30.2f, 60, 10, 10}},
         std::nullopt,
         20},
        {"under a button, it stays on the screen", {{10, 50, 10, 10}, {92, 120, 8, 10}}, std::nullopt, 20},
    };
    for (const Case& c : cases) {
        const std::optional<Vector2> shift =
            MapCamera::ShiftClearOfHud(c.Markers, MapCamera::HudLayout::FreePartOnly(screen, free), c.Reach);
        ASSERT_EQ(shift.has_value(), c.Shift.has_value()) << c.Name;
        if (shift) EXPECT_LT(shift->distanceToPoint(*c.Shift), 1e-4) << c.Name;
    }
}

// On the same screen, where the HUD is told its buttons: a mail button down the left side at 20 to 50, the settings at
// 150 and the title bar above 160 leave a gap between the two buttons beside the free part, in which a marker or a
// figure may stand in sight as well.
TEST(HudLayoutTest, AMarkerOrAFigureUnderAButtonComesIntoTheNearestPartInSight) {
    const Rect screen{0, 0, 100, 200};
    const Rect free{30, 0, 70, 160};
    const std::vector<Rect> buttons{{0, 20, 25, 30}, {0, 150, 25, 10}, {0, 160, 100, 40}};
    const MapCamera::HudLayout layout{screen, free, screen, buttons};
    const MapCamera::HudLayout freePartOnly = MapCamera::HudLayout::FreePartOnly(screen, free);

    const std::vector<Rect> rooms = MapCamera::RoomsBetween(screen, buttons);
    const auto holding = [&rooms](Vector2 spot) {
        return std::ranges::count_if(rooms, [spot](const Rect& room) { return room.Contains(spot); });
    };
    EXPECT_GE(holding({10, 100}), 1) << "the gap between the buttons";
    EXPECT_GE(holding({10, 10}), 1) << "below the mail button";
    EXPECT_EQ(holding({10, 35}), 0) << "on the mail button";
    EXPECT_EQ(holding({50, 180}), 0) << "on the title bar";
    for (const Rect& room : rooms) {
        for (const Rect& button : buttons) EXPECT_FALSE(room.Overlaps(button));
        EXPECT_TRUE(room.X >= 0 && room.Y >= 0 && room.Max().x() <= 100 && room.Max().y() <= 200);
    }

    // Just over the mail button's top, and not across into the free part.
    const std::vector<Rect> underTheMail{{5, 40, 10, 8}};
    const std::optional<Vector2> up = MapCamera::ShiftClearOfHud(underTheMail, layout);
    ASSERT_TRUE(up.has_value());
    EXPECT_LT(up->distanceToPoint(Vector2(0, 10)), 1e-4) << up->x() << ", " << up->y();
    const std::optional<Vector2> across = MapCamera::ShiftClearOfHud(underTheMail, freePartOnly);
    ASSERT_TRUE(across.has_value());
    EXPECT_LT(across->distanceToPoint(Vector2(25, 0)), 1e-4) << across->x() << ", " << across->y();
    EXPECT_FALSE(MapCamera::ShiftClearOfHud({{5, 100, 10, 10}}, layout)) << "in the gap it is in sight already";

    // A figure under the mail button, too far from the marker looked at to come into the free part beside it, comes
    // up over the button instead; without the gap it could not come in at all.
    const Rect figure{5, 30, 10, 15};
    const Vector2 point(10, 47);
    const std::vector<Rect> looked{{85, 100, 10, 10}};
    const std::optional<Vector2> over = MapCamera::ShiftToShowSpeaker(figure, point, screen, looked, layout);
    ASSERT_TRUE(over.has_value());
    EXPECT_LT(over->distanceToPoint(Vector2(0, 20)), 1e-4) << over->x() << ", " << over->y();
    EXPECT_FALSE(MapCamera::ShiftToShowSpeaker(figure, point, screen, looked, freePartOnly));
    EXPECT_FALSE(MapCamera::ShiftToShowSpeaker({5, 60, 10, 15}, {10, 77}, screen, looked, layout))
        << "standing in the gap, she is in sight";
}

// Which task a look on the way back from a board goes to: none while a marker is on the screen, else the nearest that
// can be done now, else the nearest.
TEST(TaskToLookForTest, NoneWhileAMarkerShowsElseTheNearestReadyOneElseTheNearest) {
    using TaskMarker = MapCamera::TaskMarker;
    const Rect screen{0, 0, 100, 200};
    const TaskMarker near{HotspotId::DrivewayGateRemoveLongGrass, {150, 50, 10, 10}, {3, 0}, false};
    const TaskMarker farReady{HotspotId::DrivewayGateRemoveGroundDirt, {-90, 50, 10, 10}, {-8, 0}, true};
    const TaskMarker fartherReady{HotspotId::DrivewayGateRemoveFallenTree, {300, 50, 10, 10}, {12, 0}, true};
    const TaskMarker shown{HotspotId::DrivewayRemoveTrash1, {95, 50, 10, 10}, {1, 0}, false};
    const TaskMarker sliver{HotspotId::DrivewayRemoveTrash1, {-9, 50, 10, 10}, {-1, 0}, false};
    struct Case {
        const char* Name;
        std::vector<TaskMarker> Markers;
        std::optional<HotspotId> Task;
    };
    const Case cases[] = {
        {"none open", {}, std::nullopt},
        {"the nearest", {near}, near.Id},
        {"a ready one before a nearer one", {near, fartherReady, farReady}, farReady.Id},
        {"none while one is on the screen, even at its edge", {near, farReady, shown}, std::nullopt},
        {"one that shows no more than a sliver at the edge is off the screen", {near, sliver}, sliver.Id},
    };
    for (const Case& c : cases) EXPECT_EQ(MapCamera::TaskToLookFor(c.Markers, screen, {0, 0}), c.Task) << c.Name;
}

// What a move to a task brings into sight, on a screen with a tall button on the left, a column on the right and a
// title bar: the marker first, then its picture, then the characters, then the other markers, each within reach.
TEST(TaskClearOfHudTest, BringsTheMarkerInFirstAndTheRestOnlyWhereAllBeforeStaysInSight) {
    MapCamera::HudLayout layout{{0, 0, 100, 200}, {30, 0, 40, 160}, {0, 0, 100, 200}, {}};
    layout.Buttons = {{0, 60, 30, 100}, {70, 0, 30, 160}, {0, 160, 100, 40}};
    struct Case {
        const char* Name;
        MapCamera::TaskView Task;
        std::optional<Vector2> Shift;
    };
    const Case cases[] = {
        {"the marker in sight", {{40, 50, 10, 10}, {}, {}, {}}, std::nullopt},
        {"the marker under the button", {{20, 90, 10, 10}, {}, {}, {}}, Vector2(9.5f, 0)},
        {"its picture under the button", {{35, 90, 10, 10}, Rect{20, 80, 30, 20}, {}, {}}, Vector2(9.5f, 0)},
        {"a picture larger than any part in sight", {{35, 90, 10, 10}, Rect{0, 0, 90, 20}, {}, {}}, std::nullopt},
        {"a character under the column before a marker in sight, which goes off the screen rather than under the "
         "button",
         {{40, 50, 10, 10}, {}, {{63, 30, 10, 20}}, {{31, 100, 10, 10}}},
         Vector2(-2.5f, 100)},
        {"a character under the column within reach and her own length comes in",
         {{40, 50, 10, 10}, {}, {{63, 30, 10, 20}}, {}, 2},
         Vector2(-2.5f, 0)},

        {"a character that the screen's edge cuts comes wholly in",
         {{40, 50, 10, 10}, {}, {{-5, 20, 10, 10}}, {}},
         Vector2(4.5f, 0)},
        {"another marker off the screen comes wholly in rather than half",
         {{72, 20, 10, 10}, {}, {}, {{105, 20, 10, 10}}},
         Vector2(-44.5f, 0)},
        {"another marker at the column, where the character allows it",
         {{40, 50, 10, 10}, {}, {{45, 20, 10, 20}}, {{65, 100, 10, 10}}},
         Vector2(-4.5f, 0)},
        {"another marker at the screen's edge beyond the pan's reach goes off the screen",
         {{40, 50, 10, 10}, {}, {}, {{95, 100, 10, 10}}, 10},
         Vector2(5, 0)},
        {"a character under the title bar beyond the pan's reach goes off the screen",
         {{40, 50, 10, 10}, {}, {{45, 185, 10, 20}}, {}, 20},
         Vector2(0, 15)},
        {"a marker across the edge comes in, and the character under the button leaves the screen for it",
         {{40, 50, 10, 10}, {}, {{-5, 100, 10, 20}}, {{95, 100, 10, 10}}, 20},
         Vector2(-34.5f, 0)},
        {"a character that shows no more than a sliver at the screen's edge is off it, and leaves it wholly rather "
         "than coming in",
         {{40, 50, 10, 10}, {}, {{-9, 20, 10, 10}}, {}},
         Vector2(-1, 0)},
        {"a character off the screen is not brought half in: the marker comes in below the button",
         {{20, 90, 10, 10}, {}, {{-12, 90, 10, 20}}, {}, 50},
         Vector2(0, -39.5f)},
    };
    for (const Case& c : cases) {
        const std::optional<Vector2> shift = MapCamera::ShiftToShowTask(c.Task, layout);
        ASSERT_EQ(shift.has_value(), c.Shift.has_value()) << c.Name;
        if (shift)
            EXPECT_LT(shift->distanceToPoint(*c.Shift), 1e-4) << c.Name << ": " << shift->x() << ", " << shift->y();
    }
}

// How far the look at a character whom a button covers pans, where she cannot come in to speak, on the same screen as
// the look at a task: into another part in sight, or else wholly off the screen, under a button as across its edge,
// with what is in sight kept so and nothing brought half in.
TEST(CoveredCharacterClearOfHudTest, BringsHerIntoAnyPartInSightOrOffTheScreenKeepingAllElse) {
    MapCamera::HudLayout layout{{0, 0, 100, 200}, {30, 0, 40, 160}, {0, 0, 100, 200}, {}};
    layout.Buttons = {{0, 60, 30, 100}, {70, 0, 30, 160}, {0, 160, 100, 40}};
    struct Case {
        const char* Name;
        Rect Figure;
        std::vector<Rect> Markers;
        std::vector<Rect> Others;
        float Reach;
        std::optional<Vector2> Shift;
    };
    const Case cases[] = {
        {"under the left button, into the free part", {20, 90, 10, 20}, {}, {}, 20, Vector2(10, 0)},
        {"kept from the free part by a marker in sight, below the button",
         {20, 90, 10, 20},
         {{65, 100, 5, 10}},
         {},
         60,
         Vector2(0, -50)},
        {"nor there beyond the reach: off the screen, as far beyond it as she is long",
         {20, 90, 10, 20},
         {{65, 100, 5, 10}},
         {},
         20,
         Vector2(-30, 0)},
        {"nor off it beyond that", {20, 90, 10, 20}, {{65, 100, 5, 10}}, {}, 5, std::nullopt},
        {"a marker off the screen is not brought half in",
         {20, 90, 10, 20},
         {{-15, 120, 10, 10}},
         {},
         60,
         Vector2(0, -50)},
        {"where another figure in sight would go under the column or across the screen's edge, off the screen, the "
         "other going below the button",
         {20, 90, 10, 20},
         {},
         {{45, 20, 24, 60}},
         60,
         Vector2(-30, -19.5f)},
        {"none where that is beyond the reach and her length",
         {20, 90, 10, 20},
         {},
         {{45, 20, 24, 60}},
         10,
         std::nullopt},
        {"across the screen's edge, off it", {-5, 100, 10, 20}, {}, {}, 20, Vector2(-5, 0)},
        {"none where that would take a marker out of sight",
         {-5, 100, 10, 20},
         {{30.2f, 100, 10, 10}},
         {},
         20,
         std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Vector2> shift =
            MapCamera::ShiftToShowCovered(c.Figure, c.Markers, c.Others, layout, c.Reach);
        ASSERT_EQ(shift.has_value(), c.Shift.has_value()) << c.Name;
        if (!shift) continue;
        EXPECT_LT(shift->distanceToPoint(*c.Shift), 1e-4) << c.Name << ": " << shift->x() << ", " << shift->y();
        // One brought into sight stays there where the pan's last step falls a little short of it.
        const Rect moved{c.Figure.X + shift->x(), c.Figure.Y + shift->y(), c.Figure.Width, c.Figure.Height};
        if (!layout.Clear(moved)) continue;
        const Vector2 shortOf = *shift - shift->normalized() * 0.3f;
        EXPECT_TRUE(layout.Clear({c.Figure.X + shortOf.x(), c.Figure.Y + shortOf.y(), c.Figure.Width, c.Figure.Height}))
            << c.Name;
    }
}

// How far a gentle pan moves a character who is to speak, on the same screen: its figure into the free part, and the
// point that its bubble follows into the room where the bubble stands right over it.
TEST(SpeakerClearOfHudTest, BringsTheFigureAndItsBubblesPointInWithoutLosingTheMarkerLookedAt) {
    const Rect screen{0, 0, 100, 200};
    const Rect free{30, 0, 70, 160};
    const Rect room{20, 0, 80, 150};
    struct Case {
        const char* Name;
        Rect Figure;
        Rect Room;
        std::vector<Rect> Markers;
        std::optional<Vector2> Shift;
    };
    const Case cases[] = {
        {"in the clear", {50, 50, 10, 10}, room, {}, std::nullopt},
        {"under the left column", {10, 50, 10, 10}, room, {}, Vector2(20, 0)},
        {"across the screen's edge", {-5, 50, 10, 10}, room, {}, Vector2(35, 0)},
        {"off the screen, where the player does not see it", {-40, 50, 10, 10}, room, {}, std::nullopt},
        {"no more than a sliver at the screen's edge, which the player does not see either",
         {-9, 50, 10, 10},
         room,
         {},
         std::nullopt},
        {"too high for the bubble over it", {50, 140, 10, 10}, {0, 0, 100, 130}, {}, Vector2(0, -22)},
        {"under the column and too high", {10, 50, 10, 10}, {0, 0, 100, 40}, {}, Vector2(20, -22)},
        {"the figure alone where the bubble's room is out of its reach",
         {10, 10, 10, 10},
         {0, 175, 100, 10},
         {},
         Vector2(20, 0)},
        {"the marker looked at stays in the free part", {10, 50, 10, 10}, room, {{60, 60, 10, 10}}, Vector2(20, 0)},
        {"none where it would leave the screen",
         {10, 50, 10, 10},
         room,
         {{85, 60, 10, 10}, {40, 20, 10, 10}},
         std::nullopt},
        {"her bubble's point alone where her figure would take the marker under the HUD",
         {95, 50, 20, 10},
         room,
         {{35, 60, 10, 10}},
         Vector2(-5, 0)},
        {"none where even that would", {96, 50, 10, 10}, room, {{30.2f, 60, 10, 10}}, std::nullopt},
        {"only the one nearest the middle counts",
         {10, 50, 10, 10},
         room,
         {{60, 100, 10, 10}, {85, 10, 10, 10}},
         Vector2(20, 0)},
        {"a marker under the HUD does not count", {10, 50, 10, 10}, room, {{95, 60, 10, 10}}, Vector2(20, 0)},
        {"larger than the free part", {0, 0, 80, 10}, room, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const Vector2 point(c.Figure.Center().x(), c.Figure.Max().y() + 2);
        const std::optional<Vector2> shift =
            MapCamera::ShiftToShowSpeaker(c.Figure, point, c.Room, c.Markers, screen, free);
        ASSERT_EQ(shift.has_value(), c.Shift.has_value()) << c.Name;
        if (shift)
            EXPECT_LT(shift->distanceToPoint(*c.Shift), 1e-4) << c.Name << ": " << shift->x() << ", " << shift->y();
    }

    // A line to say: she is looked for off the screen too, as far as the marker looked at allows.
    const std::optional<Vector2> sought =
        MapCamera::ShiftToShowSpeaker({-40, 50, 10, 10}, {-35, 62}, room, {}, screen, free, true);
    ASSERT_TRUE(sought.has_value());
    EXPECT_LT(sought->distanceToPoint(Vector2(70, 0)), 1e-4) << sought->x() << ", " << sought->y();
    EXPECT_FALSE(
        MapCamera::ShiftToShowSpeaker({-40, 50, 10, 10}, {-35, 62}, room, {{50, 60, 10, 10}}, screen, free, true))
        << "it would take the marker out of the free part";
}

// The estate at the size of an ordinary phone, with two of the gate's goals open. The moves to a hotspot and the
// story's moves in its scenes ask for a look at the markers when they end, and other moves do not; a look that finds a
// marker under the mail button pans gently on until it lies clear of the buttons, and finds nothing to do where every
// marker is clear. A finger on the map gives the look up.
TEST_F(MapCameraTest, AMarkerLeftUnderAButtonIsPannedGentlyIntoTheFreePart) {
    const HotspotId gate[] = {HotspotId::DrivewayGateRemoveFallenTree, HotspotId::DrivewayGateRemoveGroundDirt};
    StartOnMap({gate[0], gate[1]});
    ResizeWindow(456, 810);
    Step(2);
    // Clear of the HUD's buttons and the screen's edges, as is the free part between them.
    const auto inSight = [&](HotspotId id) { return HiddenBy(MarkerOf(id)->TapArea()).empty(); };
    // Where the camera stands for the tree's marker to lie on the mail button's middle.
    const auto underTheMail = [&] {
        const Vector2 mail = WorldRect(Find("InboxButtonGroup")).Center();
        const Vector2 marker = MarkerOf(gate[0])->TapArea().Center();
        return Where() + Camera().ScreenToWorld(marker) - Camera().ScreenToWorld(mail);
    };

    // Each request is looked at on the frame after it.
    bool arrived = false;
    Camera().ScrollToHotspot(gate[1], [&] { arrived = true; });
    ASSERT_TRUE(StepUntil([&] { return arrived; }));
    EXPECT_TRUE(Camera().KeepsMarkersClearOfHud());
    Advance(1);
    const Rect screen = WorldRect(Camera().Object());
    for (const Rect& marker : Hotspots().ShownMarkerAreas()) {
        if (!marker.Overlaps(screen)) continue;
        EXPECT_EQ(HiddenBy(marker), "") << "a marker at " << marker.X << ", " << marker.Y;
    }
    const Vector2 atTheMud = Where();

    bool scrolled = false;
    MapDialogueStage stage;
    stage.ScrollCameraToTarget(CameraTargetName::Gate, [&] { scrolled = true; });
    ASSERT_TRUE(StepUntil([&] { return scrolled; }));
    EXPECT_TRUE(Camera().KeepsMarkersClearOfHud());
    scrolled = false;
    Camera().ScrollToWorldPosition(atTheMud, [&] { scrolled = true; });
    ASSERT_TRUE(StepUntil([&] { return scrolled; }));
    EXPECT_FALSE(Camera().KeepsMarkersClearOfHud());

    const Vector2 hidden = underTheMail();
    Camera().MoveToWorldPosition(hidden);
    Camera().KeepMarkersClearOfHud();
    Step(2);
    EXPECT_FALSE(inSight(gate[0]));
    Advance(MapCamera::ClearOfHudSeconds + 0.2);
    EXPECT_TRUE(inSight(gate[0]));
    EXPECT_TRUE(inSight(gate[1]));
    EXPECT_LT(Where().distanceToPoint(hidden), 2) << "a gentle pan, not a new view";

    // A finger put on the map is the player's: the look still to come is given up, and the marker left where it is.
    Camera().MoveToWorldPosition(hidden);
    Camera().KeepMarkersClearOfHud();
    Drag(Middle(), Middle());
    Advance(2);
    EXPECT_EQ(Where(), hidden);
    EXPECT_FALSE(inSight(gate[0]));
}

// A zoom of the player's own, by the wheel or by two fingers, is the player's look, as a finger put on the map is: the
// look that a scroll asked for is given up, the marker left under the mail button, and the camera no longer rests where
// the game's scroll put it, so that the characters chosen anew where the zoom leaves it are not looked for either. Two
// fingers put on the map together are the player's as soon as they touch it, whether they zoom or not.
TEST_F(MapCameraTest, AZoomOfThePlayersOwnGivesUpTheLooksAsAFingerOnTheMapDoes) {
    const HotspotId tree = HotspotId::DrivewayGateRemoveFallenTree;
    StartOnMap({tree, HotspotId::DrivewayGateRemoveGroundDirt});
    ResizeWindow(456, 810);
    Step(2);
    const auto underTheMail = [&] {
        const Vector2 mail = WorldRect(Find("InboxButtonGroup")).Center();
        const Vector2 marker = MarkerOf(tree)->TapArea().Center();
        return Where() + Camera().ScreenToWorld(marker) - Camera().ScreenToWorld(mail);
    };
    const auto scrollUnderTheMail = [&] {
        bool scrolled = false;
        Camera().ScrollToWorldPosition(underTheMail(), [&] {
            Camera().KeepMarkersClearOfHud();
            scrolled = true;
        });
        return StepUntil([&] { return scrolled; });
    };
    const auto twoFingers = [&](float spread) {
        TouchDown(0, Middle() - Vector2(100, 0));
        TouchDown(1, Middle() + Vector2(100, 0));
        Step();
        if (spread != 0) {
            TouchMove(0, Middle() - Vector2(100 + spread, 0));
            TouchMove(1, Middle() + Vector2(100 + spread, 0));
            Step();
        }
        TouchUp(0);
        TouchUp(1);
        Step();
    };
    struct Move {
        const char* By;
        std::function<void()> Make;
        bool Zooms;
    };
    const Move moves[] = {
        {"by the wheel",
         [&] {
             TurnWheel(Middle(), 1);
             Step();
         },
         true},
        {"by two fingers", [&] { twoFingers(20); }, true},
        {"by two fingers put on the map together and lifted without a zoom", [&] { twoFingers(0); }, false},
    };
    for (const Move& move : moves) {
        Camera().ZoomToDefault();
        ASSERT_TRUE(scrollUnderTheMail()) << move.By;
        ASSERT_TRUE(Camera().RestsWhereItLooked());
        ASSERT_NE(HiddenBy(MarkerOf(tree)->TapArea()), "");
        const float size = Camera().OrthographicSize();
        move.Make();
        if (move.Zooms)
            ASSERT_LT(Camera().OrthographicSize(), size) << move.By;
        else
            ASSERT_EQ(Camera().OrthographicSize(), size) << move.By;
        EXPECT_FALSE(Camera().RestsWhereItLooked()) << move.By;
        const Vector2 zoomed = Where();
        Advance(MapCamera::ClearOfHudSeconds + 1);
        EXPECT_EQ(Where(), zoomed) << move.By;
    }

    // The jump off the estate at a map start is a move of its own, not one that rests where a scroll left the camera.
    ASSERT_TRUE(scrollUnderTheMail());
    ASSERT_TRUE(Camera().RestsWhereItLooked());
    Camera().MoveToDefault();
    EXPECT_FALSE(Camera().RestsWhereItLooked());
}

// More timed events than one column of buttons holds on an ordinary phone begin a second column, further into the
// screen than the garage's button reaches: the free part ends before it, and a marker that a move to a hotspot leaves
// under that column is brought out.
TEST_F(MapCameraTest, TheFreePartKeepsClearOfASecondColumnOfEventButtons) {
    const HotspotId trash = HotspotId::DrivewayRemoveTrash1;
    StartOnMap({trash});
    ResizeWindow(405, 720);
    QQuickItem* column = Find("EventButtons");
    // Three tall buttons, of which the last starts the second column.
    std::vector<QQuickItem*> extra;
    for (int i = 0; i < 3; ++i) {
        auto* button = new QQuickItem(column);
        button->setParentItem(column);
        button->setSize({196, column->height() / 2.5});
        extra.push_back(button);
    }
    Step(2);
    ASSERT_LT(extra[2]->x() + 1, extra[0]->x()) << "the last button starts a column of its own";
    const Rect free = WorldRect(Find("FreeArea"));
    const Rect second = WorldRect(extra[2]);
    EXPECT_LE(free.Max().x(), second.X);
    EXPECT_GE(free.X, WorldRect(Find("InboxButtonGroup")).Max().x());

    // The camera stands where the marker's middle lies on the second column's button, and a move's look follows.
    const Vector2 marker = MarkerOf(trash)->TapArea().Center();
    Camera().MoveToWorldPosition(Where() + Camera().ScreenToWorld(marker) - Camera().ScreenToWorld(second.Center()));
    Camera().KeepMarkersClearOfHud();
    Step(2);
    ASSERT_TRUE(MarkerOf(trash)->TapArea().Overlaps(second));
    Advance(MapCamera::ClearOfHudSeconds + 0.2);
    const Rect moved = MarkerOf(trash)->TapArea();
    EXPECT_FALSE(moved.Overlaps(WorldRect(extra[2])));
    EXPECT_LE(moved.Max().x(), WorldRect(Find("FreeArea")).Max().x() + 0.5f);
}

// The offers down the house view's left side stand over the map as the HUD's buttons do, between the settings and the
// mail: a marker that the game's own move leaves under one is brought clear of it, not left there as if in a gap.
TEST_F(MapCameraTest, AMarkerLeftUnderAnOffersSideButtonIsBroughtClearOfIt) {
    const HotspotId tree = HotspotId::DrivewayGateRemoveFallenTree;
    StartOnMap({tree}, {}, [](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(3); });
    ResizeWindow(405, 720);
    Step(2);
    QQuickItem* offer = Find("OfferSideButton");
    ASSERT_TRUE(IsActive(offer));
    const Vector2 side = WorldRect(offer).Center();
    const Vector2 marker = MarkerOf(tree)->TapArea().Center();
    Camera().MoveToWorldPosition(Where() + Camera().ScreenToWorld(marker) - Camera().ScreenToWorld(side));
    Step(2);
    ASSERT_EQ(HiddenBy(MarkerOf(tree)->TapArea()), "OfferSideButton");

    Camera().KeepMarkersClearOfHud();
    Advance(MapCamera::ClearOfHudSeconds + 0.3);
    const Rect shown = MarkerOf(tree)->TapArea();
    EXPECT_EQ(HiddenBy(shown), "") << "the marker at " << shown.X << ", " << shown.Y;
}

// A goal whose items come while its marker lies cut by the screen's edge would show its check cut in half: the camera
// brings it in once it rests, as after its own moves.
TEST_F(MapCameraTest, AMarkerThatComesReadyAtTheScreensEdgeIsPannedIntoTheFreePart) {
    const HotspotId trash = HotspotId::DrivewayRemoveTrash1;
    StartOnMap({trash});
    ResizeWindow(456, 810);
    Step(2);
    const auto inSight = [&] { return HiddenBy(MarkerOf(trash)->TapArea()).empty(); };
    // The marker's middle on the screen's right edge.
    const Vector2 marker = MarkerOf(trash)->TapArea().Center();
    const Vector2 edge(WorldRect(Camera().Object()).Max().x(), marker.y());
    Camera().MoveToWorldPosition(Where() + Camera().ScreenToWorld(marker) - Camera().ScreenToWorld(edge));
    Advance(1);
    ASSERT_FALSE(inSight());
    ASSERT_FALSE(MarkerOf(trash)->CanBeCompleted());

    ASSERT_TRUE(Execute(GameLogic::AddItemToBoardDebug(GameLogic::MergeBoardId::Garage, {0, 0},
                                                       GameLogic::ItemType::GardenGloves_03,
                                                       GameLogic::ItemVisibility::Visible, false))
                    .IsSuccess());
    Hotspots().RecheckIfVisibleHotspotsCanBeCompleted();
    Advance(MapCamera::ClearOfHudSeconds + 0.5);
    EXPECT_TRUE(MarkerOf(trash)->CanBeCompleted());
    EXPECT_TRUE(inSight());
}

// The player at level three, with the first bed to dig and the crates to chop up open, the heroine at the statue and
// grandma at the house beside it. The to-do list's Go to the bed, from the estate and from a board, at the shapes of a
// phone, a tall phone, a tablet and a wide window: where the camera comes to rest, the bed's marker and the bed, and
// the two of them where they are on the screen, lie clear of every button, the offers down the side among them.
TEST_F(MapCameraTest, AMoveToATaskShowsItsMarkerItsPictureAndTheCharactersThereClearOfTheButtons) {
    const HotspotId bed = HotspotId::DrivewayPrepareFlowerbed1;
    StartOnMap({bed, HotspotId::DrivewayStatueRemoveWoodClutter},
               {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree, HotspotId::VellmoorStairsRemoveTrash,
                HotspotId::DrivewayGateRemoveLongGrass, HotspotId::DrivewayGateRemoveFallenTree,
                HotspotId::DrivewayGateRemoveGroundDirt, HotspotId::DrivewayGateClearVellmoorSign,
                HotspotId::DrivewayRemoveLeaves1, HotspotId::DrivewayRemoveGrass, HotspotId::DrivewayRemoveLeaves2,
                HotspotId::DrivewayStatueRemoveBranches},
               [](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(3); });
    QQuickItem* soil = Find("Flowerbed1Weeds");
    const std::function<void()> goes[] = {
        [&] { Camera().ScrollToHotspot(bed, {}); },
        [&] {
            Camera().DisableInputMergeBoard();
            Camera().MoveToHotspot(bed);
            Step(2);
            Camera().AllowInputMergeBoard();
        },
    };
    for (const auto& [width, height] :
         {std::pair(405, 720), std::pair(456, 810), std::pair(720, 960), std::pair(1280, 720)}) {
        ResizeWindow(width, height);
        for (int go = 0; go < 2; ++go) {
            const std::string where =
                std::to_string(width) + "x" + std::to_string(height) + (go ? ", from a board" : "");
            Camera().MoveToWorldPosition({-2.2f, -11});
            Advance(1);
            goes[go]();
            Advance(MapCamera::ScrollSeconds + 2 * MapCamera::ClearOfHudSeconds + 1);
            ASSERT_FALSE(IsTweening(&Camera())) << where;
            EXPECT_EQ(HiddenBy(MarkerOf(bed)->TapArea()), "") << where << ": the bed's marker";
            EXPECT_EQ(HiddenBy(WorldRect(soil)), "") << where << ": the bed";
            int characters = 0;
            for (const MapCharacterType type : {MapCharacterType::Olvyn, MapCharacterType::Grandma}) {
                const MapCharacterEvent* character =
                    MapCharacterController::Singleton()->GetActiveMapCharacterEvent(type);
                ASSERT_NE(character, nullptr) << where;
                const Rect figure = WorldRect(MapCharacterController::FigureOf(*character));
                if (!figure.Overlaps(Camera().View())) continue;
                ++characters;
                EXPECT_EQ(ButtonOver(figure), "") << where << ": " << ToString(type) << " from " << figure.X << ", "
                                                  << figure.Y << " to " << figure.Max().x() << ", " << figure.Max().y();
            }
            EXPECT_GE(characters, 1) << where;
        }
    }
}

// The player at the gate's long grass, the first of its goals. The to-do list's Go there, at the shapes of a phone and
// of a wide window, leaves no character on the screen half seen at its top, where the title bar would cover what the
// screen's edge leaves of her: one that the pan cannot bring into sight leaves the screen.
TEST_F(MapCameraTest, AMoveToATaskLeavesNoCharacterUnderTheTitleBarAtTheScreensEdge) {
    const HotspotId grass = HotspotId::DrivewayGateRemoveLongGrass;
    StartOnMap({grass},
               {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree, HotspotId::VellmoorStairsRemoveTrash},
               [](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(3); });
    for (const auto& [width, height] : {std::pair(405, 720), std::pair(1280, 720)}) {
        ResizeWindow(width, height);
        const std::string where = std::to_string(width) + "x" + std::to_string(height);
        Camera().MoveToWorldPosition({-2.2f, -11});
        Advance(1);
        Camera().ScrollToHotspot(grass, {});
        Advance(MapCamera::ScrollSeconds + 2 * MapCamera::ClearOfHudSeconds + 1);
        ASSERT_FALSE(IsTweening(&Camera())) << where;
        EXPECT_EQ(HiddenBy(MarkerOf(grass)->TapArea()), "") << where;
        for (const MapCharacterType type : {MapCharacterType::Olvyn, MapCharacterType::Grandma}) {
            const MapCharacterEvent* character = MapCharacterController::Singleton()->GetActiveMapCharacterEvent(type);
            ASSERT_NE(character, nullptr) << where;
            const Rect figure = WorldRect(MapCharacterController::FigureOf(*character));
            EXPECT_EQ(ButtonOver(figure), "") << where << ": " << ToString(type) << " from " << figure.X << ", "
                                              << figure.Y << " to " << figure.Max().x() << ", " << figure.Max().y();
        }
    }
}

// The to-do list's Go, from the estate and from a board, on a phone and in a wide window, at the tasks where players
// found someone or something half hidden: the first saw's tree, with grandma beside the house; the tree on the gate's
// wall, with grandma under the title bar and the mud's marker at the screen's side; the mud; the statue's crates, where
// the look's own pan brings Kestin from the gate to the garage's door, at the screen's corner. Whatever the look cannot
// bring into sight with the task leaves the screen: every marker and character on it is clear of the HUD and of the
// screen's edge.
TEST_F(MapCameraTest, GoToATaskLeavesEveryMarkerAndCharacterOnTheScreenInSight) {
    constexpr HotspotId Gate[] = {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree,
                                  HotspotId::VellmoorStairsRemoveTrash, HotspotId::DrivewayGateRemoveLongGrass};
    constexpr HotspotId Level3[] = {HotspotId::DrivewayRemoveTrash1,          HotspotId::DrivewayRemoveTree,
                                    HotspotId::VellmoorStairsRemoveTrash,     HotspotId::DrivewayGateRemoveLongGrass,
                                    HotspotId::DrivewayGateRemoveFallenTree,  HotspotId::DrivewayGateRemoveGroundDirt,
                                    HotspotId::DrivewayGateClearVellmoorSign, HotspotId::DrivewayRemoveLeaves1,
                                    HotspotId::DrivewayRemoveGrass,           HotspotId::DrivewayRemoveLeaves2,
                                    HotspotId::DrivewayStatueRemoveBranches};
    struct Case {
        HotspotId Go;
        std::vector<HotspotId> Visible;
        std::vector<HotspotId> Completed;
        int Level = 1;
        std::vector<std::pair<int, int>> Sizes{{405, 720}, {1280, 720}};
    };
    const Case cases[] = {
        {HotspotId::DrivewayRemoveTree, {HotspotId::DrivewayRemoveTree}, {HotspotId::DrivewayRemoveTrash1}},
        {HotspotId::DrivewayGateRemoveFallenTree,
         {HotspotId::DrivewayGateRemoveFallenTree, HotspotId::DrivewayGateRemoveGroundDirt},
         {std::begin(Gate), std::end(Gate)}},
        {HotspotId::DrivewayGateRemoveGroundDirt,
         {HotspotId::DrivewayGateRemoveFallenTree, HotspotId::DrivewayGateRemoveGroundDirt},
         {std::begin(Gate), std::end(Gate)}},
        {HotspotId::DrivewayStatueRemoveWoodClutter,
         {HotspotId::DrivewayPrepareFlowerbed1, HotspotId::DrivewayStatueRemoveWoodClutter},
         {std::begin(Level3), std::end(Level3)},
         3,
         // On the phone no pan within the look's reach keeps the heroine, grandma and the crates' debris in sight
         // and the first bed's marker, a sliver at the screen's side, off it.
         {{1280, 720}}},
    };
    // Off the screen by less than a pixel is off.
    const auto onTheScreen = [](const Rect& area) {
        return Rect{area.X + 1, area.Y + 1, area.Width - 2, area.Height - 2}.Overlaps(Camera().View());
    };
    StartGame();
    for (const Case& c : cases) {
        RestartWith([&](PlayerModel& player) {
            for (const HotspotId id : c.Completed) player.ProgressState->AddCompletedHotspot(id);
            for (const HotspotId id : c.Visible) player.ProgressState->AddVisibleHotspot(id);
            player.ProgressState->SetCurrentPlayerLevel(c.Level);
        });
        if (GameLogic::GameEventExtensions::GameEventsUnlocked(Player())) SeeTheStartsOfBeginningEvents();
        Camera().AllowInputDialogueRunner();
        for (const auto& [width, height] : c.Sizes) {
            ResizeWindow(width, height);
            for (const bool fromABoard : {false, true}) {
                const std::string where = ToString(c.Go) + " at " + std::to_string(width) + "x" +
                                          std::to_string(height) + (fromABoard ? ", from a board" : "");
                Camera().MoveToWorldPosition({-2.2f, -11});
                Advance(1);
                if (fromABoard) {
                    Camera().DisableInputMergeBoard();
                    Camera().MoveToHotspot(c.Go);
                    Step(2);
                    Camera().AllowInputMergeBoard();
                } else {
                    Camera().ScrollToHotspot(c.Go, {});
                }
                Advance(MapCamera::ScrollSeconds + 2 * MapCamera::ClearOfHudSeconds + 1);
                ASSERT_FALSE(IsTweening(&Camera())) << where;
                EXPECT_EQ(HiddenBy(MarkerOf(c.Go)->TapArea()), "") << where;
                for (const HotspotId id : c.Visible) {
                    const Rect marker = MarkerOf(id)->TapArea();
                    if (onTheScreen(marker))
                        EXPECT_EQ(HiddenBy(marker), "")
                            << where << ": " << ToString(id) << " at " << marker.X << ", " << marker.Y;
                }
                for (const MapCharacterEvent* character : MapCharacterController::Singleton()->ShownCharacters()) {
                    const Rect figure = WorldRect(MapCharacterController::FigureOf(*character));
                    if (!onTheScreen(figure)) continue;
                    EXPECT_EQ(HiddenBy(figure), "")
                        << where << ": " << character->GameObject()->objectName().toStdString() << " from " << figure.X
                        << ", " << figure.Y << " to " << figure.Max().x() << ", " << figure.Max().y();
                }
            }
        }
    }
}

// A player at level three who has done the tasks up to the gate's long grass, in a wide window, goes by the to-do list
// to the gate's fallen tree and then to its dirt, from the estate and from a board. The look at the dirt's task leaves
// a character under the mail button; the look for a character that follows it brings her clear.
TEST_F(MapCameraTest, GoToATaskIsFollowedByALookForACharacterThatItLeavesHalfHidden) {
    StartGame();
    OpenWindowsAt(1280, 720);
    RestartWith([](PlayerModel& player) {
        player.ProgressState->AddVisibleHotspot(HotspotId::DrivewayRemoveTrash1);
        player.ProgressState->SetCurrentPlayerLevel(3);
    });
    if (GameLogic::GameEventExtensions::GameEventsUnlocked(Player())) SeeTheStartsOfBeginningEvents();
    Camera().AllowInputDialogueRunner();
    Advance(2);
    for (const HotspotId done : {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree,
                                 HotspotId::VellmoorStairsRemoveTrash, HotspotId::DrivewayGateRemoveLongGrass}) {
        ASSERT_TRUE(Hotspots().ForceCompleteHotspot(done, false)) << ToString(done);
        Advance(3);
    }
    for (const HotspotId go : {HotspotId::DrivewayGateRemoveFallenTree, HotspotId::DrivewayGateRemoveGroundDirt}) {
        for (const bool fromABoard : {false, true}) {
            const std::string where = ToString(go) + (fromABoard ? ", from a board" : "");
            Camera().MoveToWorldPosition({-2.2f, -11});
            Advance(1);
            if (fromABoard) {
                Camera().DisableInputMergeBoard();
                Camera().MoveToHotspot(go);
                Step(2);
                Camera().AllowInputMergeBoard();
            } else {
                Camera().ScrollToHotspot(go, {});
            }
            Advance(MapCamera::ScrollSeconds + 3 * MapCamera::ClearOfHudSeconds + 1);
            ASSERT_FALSE(IsTweening(&Camera())) << where;
            for (const MapCharacterEvent* character : MapCharacterController::Singleton()->ShownCharacters()) {
                const Rect figure = WorldRect(MapCharacterController::FigureOf(*character));
                if (!MapCamera::OnTheScreen(figure, Camera().View())) continue;
                EXPECT_EQ(HiddenBy(figure), "") << where << ": from " << figure.X << ", " << figure.Y << " to "
                                                << figure.Max().x() << ", " << figure.Max().y();
            }
        }
    }
}

// The player at level three with the first bed and the statue's crates open, whose special offers and timed events
// fill the right side with five buttons, on an ordinary phone: the heroine waits at the statue and grandma at the
// house. The estate opens with both of them in sight, clear of every button, and so does the to-do list's Go to the
// crates, which leaves little room on a phone between the crates' marker at the middle and the buttons down the left
// side: neither stands under a button or half off the screen beside one.
TEST_F(MapCameraTest, TheHeroineAtTheStatueStandsClearOfTheButtonsAsTheEstateOpensAndAfterGoToTheCrates) {
    const HotspotId crates = HotspotId::DrivewayStatueRemoveWoodClutter;
    ShowsSpecialOffersAtStart = true;
    StartGame();
    OpenWindowsAt(405, 720);
    RestartWith([&](PlayerModel& player) {
        for (const HotspotId id :
             {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree, HotspotId::VellmoorStairsRemoveTrash,
              HotspotId::DrivewayGateRemoveLongGrass, HotspotId::DrivewayGateRemoveFallenTree,
              HotspotId::DrivewayGateRemoveGroundDirt, HotspotId::DrivewayGateClearVellmoorSign,
              HotspotId::DrivewayRemoveLeaves1, HotspotId::DrivewayRemoveGrass, HotspotId::DrivewayRemoveLeaves2,
              HotspotId::DrivewayStatueRemoveBranches})
            player.ProgressState->AddCompletedHotspot(id);
        for (const HotspotId id : {HotspotId::DrivewayPrepareFlowerbed1, crates})
            player.ProgressState->AddVisibleHotspot(id);
        player.ProgressState->SetCurrentPlayerLevel(3);
    });
    SeeTheStartsOfBeginningEvents();
    const MenuController& menus = *MenuController::Instance();
    ASSERT_TRUE(StepUntil([&] { return menus.OpenMenuTag() == MenuTags::shopOffersPopupMenuTag; }, 10));
    ASSERT_TRUE(CloseAPopup());
    ASSERT_TRUE(StepUntil([&] { return !menus.HasMenuOpen() && !menus.IsInTransition(); }));
    Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
    ASSERT_EQ(GetComponentsInChildren<TweenedButton>(Find("EventButtons")).size(), 5u);

    const auto expectClear = [&](const std::string& when) {
        ASSERT_FALSE(IsTweening(&Camera())) << when;
        for (const MapCharacterType type : {MapCharacterType::Olvyn, MapCharacterType::Grandma}) {
            const MapCharacterEvent* character = MapCharacterController::Singleton()->GetActiveMapCharacterEvent(type);
            ASSERT_NE(character, nullptr) << when;
            const Rect figure = WorldRect(MapCharacterController::FigureOf(*character));
            if (type == MapCharacterType::Olvyn) ASSERT_TRUE(figure.Overlaps(Camera().View())) << when;
            if (!figure.Overlaps(Camera().View())) continue;
            EXPECT_EQ(HiddenBy(figure), "") << when << ": " << ToString(type) << " from " << figure.X << ", "
                                            << figure.Y << " to " << figure.Max().x() << ", " << figure.Max().y();
        }
    };
    expectClear("as the estate opens");
    Camera().ScrollToHotspot(crates, {});
    Advance(MapCamera::ScrollSeconds + 2 * MapCamera::ClearOfHudSeconds + 1);
    expectClear("after Go to the crates");
}

// A player at the gate, whose two goals there lie below the house that a map start shows: one across the screen's
// bottom edge, the other where the garage's button grows in as the HUD shows. Each comes into sight once the HUD has
// settled, on a phone and in a wide window.
TEST_F(MapCameraTest, TheEstateOpensWithTheMarkersBelowTheHouseInSight) {
    const HotspotId gate[] = {HotspotId::DrivewayGateRemoveLongGrass, HotspotId::DrivewayGateRemoveFallenTree};
    StartGame();
    for (const auto& [width, height] : {std::pair(405, 720), std::pair(1280, 720)}) {
        OpenWindowsAt(width, height);
        RestartWith([&](PlayerModel& player) {
            for (const HotspotId id :
                 {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree, HotspotId::VellmoorStairsRemoveTrash})
                player.ProgressState->AddCompletedHotspot(id);
            for (const HotspotId id : gate) player.ProgressState->AddVisibleHotspot(id);
        });
        Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
        for (const HotspotId id : gate) {
            const Rect marker = MarkerOf(id)->TapArea();
            EXPECT_EQ(HiddenBy(marker), "")
                << width << "x" << height << ": " << ToString(id) << " at " << marker.X << ", " << marker.Y;
        }
    }
}

// The player at the crates and the second bed, with Kestin at the garage's door, in a window that turns from a phone's
// shape to a wide one at the house: Kestin then stands across the screen's left edge under the settings' button, where
// no gentle pan brings him in with the markers in sight. The look at that view takes him off the screen instead.
TEST_F(MapCameraTest, ALookTakesACharacterAcrossTheScreensEdgeUnderAButtonOffTheScreen) {
    const HotspotId open[] = {HotspotId::DrivewayStatueRemoveWoodClutter, HotspotId::DrivewayPrepareFlowerbed2};
    const HotspotId later[] = {HotspotId::DrivewayPlantFlower2,  HotspotId::DrivewayStatueRemoveTarpaulin,
                               HotspotId::DrivewayStatueCleanUp, HotspotId::DrivewayStatuePlantFlowers,
                               HotspotId::DrivewayFixPavement,   HotspotId::DrivewayUnlockGardenRight};
    StartGame();
    RestartWith([&](PlayerModel& player) {
        for (const HotspotId id : player.Config().HotspotDefinitions.Keys()) {
            if (std::ranges::find(open, id) == std::end(open) && std::ranges::find(later, id) == std::end(later))
                player.ProgressState->AddCompletedHotspot(id);
        }
        for (const HotspotId id : open) player.ProgressState->AddVisibleHotspot(id);
        player.ProgressState->SetCurrentPlayerLevel(3);
    });
    if (GameLogic::GameEventExtensions::GameEventsUnlocked(Player())) SeeTheStartsOfBeginningEvents();
    ResizeWindow(1280, 720);
    Step(2);
    const MapCharacterEvent* kestin =
        MapCharacterController::Singleton()->GetActiveMapCharacterEvent(MapCharacterType::Kestin);
    ASSERT_NE(kestin, nullptr);
    QQuickItem* figure = MapCharacterController::FigureOf(*kestin);

    Camera().KeepMarkersAndCharactersClearOfHud();
    Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
    ASSERT_FALSE(IsTweening(&Camera()));
    for (const HotspotId id : open) {
        const Rect marker = MarkerOf(id)->TapArea();
        if (marker.Overlaps(Camera().View())) EXPECT_EQ(HiddenBy(marker), "") << ToString(id);
    }
    const Rect shown = WorldRect(figure);
    EXPECT_EQ(ButtonOver(shown), "") << "Kestin from " << shown.X << ", " << shown.Y << " to " << shown.Max().x()
                                     << ", " << shown.Max().y();
}

// The scene at the gate's sign once its goal is done, in the full view, with the camera where the top banner would
// cut the heroine's head: each line's speaker on the estate stands whole between the banners, and the one who spoke
// before her stays there, on a phone and in a wide window.
TEST_F(MapCameraTest, WhoSpeaksInASceneStandsWholeBetweenItsBanners) {
    const HotspotId sign = HotspotId::DrivewayGateClearVellmoorSign;
    StartOnMap({sign},
               {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree, HotspotId::VellmoorStairsRemoveTrash,
                HotspotId::DrivewayGateRemoveLongGrass, HotspotId::DrivewayGateRemoveFallenTree,
                HotspotId::DrivewayGateRemoveGroundDirt},
               [](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(2); });
    ASSERT_TRUE(Hotspots().ForceCompleteHotspot(sign, false));
    Advance(2);
    const StoryElementInfo& scene =
        Player().Config().StoryElements[StoryDefinitionId::FromString("DrivewayGateClearedVellmoorSign")];
    QQuickItem* banners = Find("BlackOverlay");
    const auto figureOf = [](MapCharacterType type) {
        const MapCharacterEvent* character = MapCharacterController::Singleton()->GetActiveMapCharacterEvent(type);
        return character ? MapCharacterController::FigureOf(*character) : nullptr;
    };
    for (const auto& [width, height] : {std::pair(405, 720), std::pair(1280, 720)}) {
        ResizeWindow(width, height);
        Step(2);
        const std::string where = std::to_string(width) + "x" + std::to_string(height);
        QQuickItem* olvyn = figureOf(MapCharacterType::Olvyn);
        ASSERT_NE(olvyn, nullptr) << where;
        // Her head under the top banner's lower edge.
        const Rect top = WorldRect(banners->childItems().front());
        const Rect figure = WorldRect(olvyn);
        const Vector2 head(figure.Center().x(), figure.Max().y() - figure.Height / 4);
        Camera().MoveToWorldPosition(Where() + Camera().ScreenToWorld(head) -
                                     Camera().ScreenToWorld({head.x(), top.Y}));
        Step();
        ASSERT_TRUE(WorldRect(olvyn).Overlaps(top)) << where;

        DialogueRunner& runner = *DialogueRunner::Instance();
        runner.StartPlaybackOf(scene, 0);
        const auto between = [&](QQuickItem* item, const std::string& who) {
            const Rect shown = WorldRect(item);
            float bottom = 0;
            float ceiling = Screen::Height();
            for (QQuickItem* banner : banners->childItems()) {
                const Rect r = WorldRect(banner);
                if (r.Y > 0)
                    ceiling = std::min(ceiling, r.Y);
                else
                    bottom = std::max(bottom, r.Max().y());
            }
            EXPECT_GE(shown.Y, bottom - 1) << where << ": " << who;
            EXPECT_LE(shown.Max().y(), ceiling + 1) << where << ": " << who;
        };
        Advance(1 + MapCamera::ClearOfHudSeconds);
        ASSERT_TRUE(runner.IsCutSceneShown()) << where;
        between(olvyn, "the heroine saying the first line");
        // Grandma says the second, and the heroine is still in sight.
        Click("DialogueTextBox");
        Advance(1 + MapCamera::ClearOfHudSeconds);
        ASSERT_EQ(runner.DialogueIndex(), 1) << where;
        QQuickItem* grandma = figureOf(MapCharacterType::Grandma);
        ASSERT_NE(grandma, nullptr) << where;
        ASSERT_TRUE(MapCamera::OnTheScreen(WorldRect(grandma), Camera().View())) << where;
        between(grandma, "grandma saying the second");
        between(olvyn, "the heroine beside her");
        Click("DialogueTextBox");
        ASSERT_TRUE(StepUntil([&] { return !runner.IsDialogueShown(); })) << where;
    }
}

// The scene at the gate's sign in a wide window, once its goal is done and the two goals that follow have come: the
// look at who speaks leaves the camera where the leaves' goal lies across the screen's left edge and the grass's
// stands in sight at the right, too far apart for a pan to bring both in. Once the scene has ended the leaves' marker
// leaves the screen wholly rather than staying cut by its edge, and the grass's stays in sight.
TEST_F(MapCameraTest, AMarkerThatNoPanBringsInBesideAnotherLeavesTheScreenRatherThanStayCutByItsEdge) {
    const HotspotId sign = HotspotId::DrivewayGateClearVellmoorSign;
    StartGame();
    OpenWindowsAt(1280, 720);
    RestartWith([&](PlayerModel& player) {
        for (const HotspotId id : {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree,
                                   HotspotId::VellmoorStairsRemoveTrash, HotspotId::DrivewayGateRemoveLongGrass,
                                   HotspotId::DrivewayGateRemoveFallenTree, HotspotId::DrivewayGateRemoveGroundDirt})
            player.ProgressState->AddCompletedHotspot(id);
        player.ProgressState->AddVisibleHotspot(sign);
        player.ProgressState->SetCurrentPlayerLevel(2);
    });
    if (GameLogic::GameEventExtensions::GameEventsUnlocked(Player())) SeeTheStartsOfBeginningEvents();
    Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
    ASSERT_TRUE(Hotspots().ForceCompleteHotspot(sign, true));
    Advance(MapCamera::ScrollSeconds + 6);
    ASSERT_EQ(Hotspots().ShownMarkerAreas().size(), 2u) << "the leaves' and the grass's";

    DialogueRunner& runner = *DialogueRunner::Instance();
    runner.StartPlaybackOf(
        Player().Config().StoryElements[StoryDefinitionId::FromString("DrivewayGateClearedVellmoorSign")], 0);
    Advance(2);
    ASSERT_TRUE(runner.IsCutSceneShown());
    for (int line = 0; line < 4 && runner.IsDialogueShown(); ++line) {
        Click("DialogueTextBox");
        Advance(1.5);
    }
    ASSERT_FALSE(runner.IsDialogueShown());
    Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
    ASSERT_FALSE(IsTweening(&Camera()));
    int inSight = 0;
    for (const Rect& marker : Hotspots().ShownMarkerAreas()) {
        if (!MapCamera::OnTheScreen(marker, Camera().View())) continue;
        EXPECT_EQ(HiddenBy(marker), "") << "a marker from " << marker.X << ", " << marker.Y;
        ++inSight;
    }
    EXPECT_EQ(inSight, 1);
}

// The long grass at the gate done, whose completion scrolls there and has a character say her line, which the look at
// her brings in: on a phone that look used to leave grandma under the title bar. Once the camera has settled, no
// character on the screen stands partly under a button or cut by its edge, on a phone and in a wide window.
TEST_F(MapCameraTest, NoCharacterStaysHalfHiddenOnceACompletionHasSettled) {
    const HotspotId grass = HotspotId::DrivewayGateRemoveLongGrass;
    const std::vector<HotspotId> beforeTheGate{HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree,
                                               HotspotId::VellmoorStairsRemoveTrash};
    StartGame();
    for (const auto& [width, height] : {std::pair(405, 720), std::pair(1280, 720)}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        OpenWindowsAt(width, height);
        RestartWith([&](PlayerModel& player) {
            for (const HotspotId id : beforeTheGate) player.ProgressState->AddCompletedHotspot(id);
            player.ProgressState->AddVisibleHotspot(grass);
        });
        if (GameLogic::GameEventExtensions::GameEventsUnlocked(Player())) SeeTheStartsOfBeginningEvents();
        Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
        ASSERT_TRUE(Hotspots().ForceCompleteHotspot(grass, true)) << size;
        Advance(MapCamera::ScrollSeconds + 10);
        ExpectNoCharacterHalfHidden(size + ", the long grass done");
    }
}

// The long grass done on a phone, and the heroine's line about the next level standing as the completion's looks run:
// after the look that brought her in to speak, the look for the next character half hidden panned from the gate up to
// the house and took her off the screen, and her line with her, while the hand waited at the level's star.
TEST_F(MapCameraTest, TheLooksAfterACompletionKeepTheHeroineWhoseLineStandsInSight) {
    const HotspotId grass = HotspotId::DrivewayGateRemoveLongGrass;
    StartGame();
    OpenWindowsAt(405, 720);
    RestartWith([&](PlayerModel& player) {
        for (const HotspotId id :
             {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree, HotspotId::VellmoorStairsRemoveTrash})
            player.ProgressState->AddCompletedHotspot(id);
        player.ProgressState->AddVisibleHotspot(grass);
    });
    Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
    ASSERT_TRUE(Hotspots().ForceCompleteHotspot(grass, true));
    MapCharacterController& characters = *MapCharacterController::Singleton();
    const MapCharacterEvent* olvyn = characters.GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
    ASSERT_NE(olvyn, nullptr);
    bool spoke = false;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        // The story keeps the hand's line up, and says it again where something else took the bubble away.
        if (!characters.ForcedTextId()) {
            characters.ForceSpeechBubbleText(MapCharacterType::Olvyn, "DialogText_Olvyn_HighlightCanLevelUp", 0);
            characters.HoldSpeechBubbleText(true);
        }
        Step();
        const bool shown = characters.BubbleState() == SpeechBubbleState::Visible;
        if (spoke && !shown) {
            ADD_FAILURE() << "her line went after " << frame << " frames, the camera at " << Where().x() << ", "
                          << Where().y();
            break;
        }
        spoke = spoke || shown;
    }
    EXPECT_TRUE(spoke);
    EXPECT_TRUE(Camera().IsClearOfHud(WorldRect(MapCharacterController::FigureOf(*olvyn))));
}

// The looks at a task's view may run while the story holds the camera there with its hand on the marker; once they
// have run, a look asked later waits while the story holds the camera for a line of its own, and runs once it lets go.
TEST_F(MapCameraTest, NoLookMovesTheCameraWhileTheStoryHoldsItOnceTheTasksViewHasBeenLookedAt) {
    const HotspotId trash = HotspotId::DrivewayRemoveTrash1;
    StartOnMap({trash});
    Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
    ASSERT_FALSE(IsTweening(&Camera()));

    Camera().DisableInputDialogueRunner();
    // A marker comes to stand half off the top of the screen, under the title bar, and asks for a look.
    QQuickItem* anchor = Hotspots().GetHotspot(trash)->Object();
    SetWorldPosition(anchor, WorldPosition(anchor) - Vector2(0, MarkerOf(trash)->TapArea().Center().y()));
    Step();
    ASSERT_NE(HiddenBy(MarkerOf(trash)->TapArea()), "");
    Camera().KeepMarkersClearOfHud();
    const Vector2 held = Where();
    Advance(1 + 2 * MapCamera::ClearOfHudSeconds);
    EXPECT_EQ(Where(), held) << "the camera moved while the story held it";

    Camera().AllowInputDialogueRunner();
    Advance(1 + 2 * MapCamera::ClearOfHudSeconds);
    EXPECT_NE(Where(), held) << "the look waited for the story to let the camera go";
    EXPECT_EQ(HiddenBy(MarkerOf(trash)->TapArea()), "");
}

// A quit on the board once the saw is made: the restart opens on the house view with the saw's line and the hand at
// the log's marker, which the story's scroll to it leaves there while it holds the camera. On a phone that view used to
// leave grandma cut by the screen's left edge for as long as the line stood. The look at the log's view runs while
// the hand waits, the hand still pointing at the marker.
TEST_F(MapCameraTest, TheRestartAtTheSawsStepLeavesNoCharacterHalfHiddenBesideTheHand) {
    StartGame();
    ASSERT_TRUE(Execute(AddItemToBoardDebug(MergeBoardId::Garage, {0, 0}, ItemType::GardenTools_04,
                                            ItemVisibility::Visible, false))
                    .IsSuccess());
    for (const auto& [width, height] : {std::pair(405, 720), std::pair(1280, 720)}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        OpenWindowsAt(width, height);
        RestartWith([](PlayerModel& player) {
            for (const DCGroupId step : {DCGroupId::GetRidOfTheLog, DCGroupId::AnotherPairOfGlovesNeeded_01})
                player.ProgressState->ForgetDirectorEventGroup(step);
            player.ProgressState->AddCompletedHotspot(HotspotId::DrivewayRemoveTrash1);
            player.ProgressState->AddVisibleHotspot(HotspotId::DrivewayRemoveTree);
        });
        Advance(MapCamera::ScrollSeconds + 4 + 3 * MapCamera::ClearOfHudSeconds);
        const DialogueRunner& dialogue = *DialogueRunner::Instance();
        ASSERT_TRUE(dialogue.IsDialogueShown() && dialogue.StepToPlayback() &&
                    dialogue.StepToPlayback()->StoryDefinitionId == StoryDefinitionId::FromString("GetRidOfTheLog"))
            << size << ": the saw's line";
        ExpectNoCharacterHalfHidden(size);
        const Rect marker = MarkerOf(HotspotId::DrivewayRemoveTree)->TapArea();
        EXPECT_EQ(HiddenBy(marker), "") << size << ": the log's marker";
        EXPECT_LT((WorldPosition(Find("TutorialHand")) -
                   WorldPosition(Hotspots().GetHotspot(HotspotId::DrivewayRemoveTree)->Object()))
                      .length(),
                  150)
            << size << ": the hand";
    }
}

// The scene at the gate's sign tapped to its end, with the camera where its top banner cut the heroine's head as it
// began: its looks bring who speaks between the banners, and the characters then come to their spots where the scene
// leaves the camera. Once it has settled, none of them stands under the title bar, on a phone or in a wide window.
TEST_F(MapCameraTest, NoCharacterStaysHalfHiddenOnceASceneHasGivenTheCameraBack) {
    const HotspotId sign = HotspotId::DrivewayGateClearVellmoorSign;
    StartGame();
    for (const auto& [width, height] : {std::pair(405, 720), std::pair(1280, 720)}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        OpenWindowsAt(width, height);
        RestartWith([&](PlayerModel& player) {
            for (const HotspotId id :
                 {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree, HotspotId::VellmoorStairsRemoveTrash,
                  HotspotId::DrivewayGateRemoveLongGrass, HotspotId::DrivewayGateRemoveFallenTree,
                  HotspotId::DrivewayGateRemoveGroundDirt})
                player.ProgressState->AddCompletedHotspot(id);
            player.ProgressState->AddVisibleHotspot(sign);
            player.ProgressState->SetCurrentPlayerLevel(2);
        });
        if (GameLogic::GameEventExtensions::GameEventsUnlocked(Player())) SeeTheStartsOfBeginningEvents();
        Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
        const MapCharacterEvent* olvyn =
            MapCharacterController::Singleton()->GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
        ASSERT_NE(olvyn, nullptr) << size;
        const Rect top = WorldRect(Find("BlackOverlay")->childItems().front());
        const Rect figure = WorldRect(MapCharacterController::FigureOf(*olvyn));
        const Vector2 head(figure.Center().x(), figure.Max().y() - figure.Height / 4);
        Camera().MoveToWorldPosition(Where() + Camera().ScreenToWorld(head) -
                                     Camera().ScreenToWorld({head.x(), top.Y}));
        Step();
        DialogueRunner& runner = *DialogueRunner::Instance();
        runner.StartPlaybackOf(
            Player().Config().StoryElements[StoryDefinitionId::FromString("DrivewayGateClearedVellmoorSign")], 0);
        Advance(2);
        ASSERT_TRUE(runner.IsCutSceneShown()) << size;
        for (int line = 0; line < 6 && runner.IsDialogueShown(); ++line) {
            Click("DialogueTextBox");
            Advance(1.5);
        }
        ASSERT_FALSE(runner.IsDialogueShown()) << size;
        Advance(1 + 4 * MapCamera::ClearOfHudSeconds);
        ExpectNoCharacterHalfHidden(size + ", the scene ended");
    }
}

// A restart at the garage's step, the saw not yet made: the heroine's line stands with the hand at the garage's button.
// On a phone her figure and the log's marker beside her did not fit in together, and only the point of her bubble was
// brought in, leaving her cut by the screen's left edge for as long as the line stood. The line speaks of the button
// that the hand taps, not of the marker: she comes wholly into sight.
TEST_F(MapCameraTest, TheSpeakerOfALineWhoseHandTapsAHudButtonComesWhollyIntoSight) {
    StartGame();
    for (const auto& [width, height] : {std::pair(405, 720), std::pair(1280, 720)}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        OpenWindowsAt(width, height);
        RestartWith([](PlayerModel& player) {
            player.ProgressState->ForgetDirectorEventGroup(DCGroupId::GetSaw_01);
            player.ProgressState->AddCompletedHotspot(HotspotId::DrivewayRemoveTrash1);
            player.ProgressState->AddVisibleHotspot(HotspotId::DrivewayRemoveTree);
        });
        Advance(MapCamera::ScrollSeconds + 4 + 3 * MapCamera::ClearOfHudSeconds);
        MapCharacterController& characters = *MapCharacterController::Singleton();
        ASSERT_EQ(characters.ForcedTextId().value_or(""), "DialogText_Olvyn6_0") << size << ": the saw's line";
        ASSERT_EQ(characters.BubbleState(), SpeechBubbleState::Visible) << size;
        ExpectNoCharacterHalfHidden(size);
        EXPECT_LT((WorldPosition(Find("TutorialHand")) - WorldRect(Find("Garage")).Center()).length(), 300)
            << size << ": the hand";
    }
}

// A scene that leaves the camera where it stood hands back a view that it chose while the HUD was away: a character
// whole between its banners may stand under a side button once the HUD is back. After the strawberry fair's opening
// scene on a phone grandma stood behind the clean-up card's button from her face to her feet; she is looked for as the
// HUD comes back, whether or not the scene's own looks moved the camera.
TEST_F(MapCameraTest, ACharacterUnderASideButtonAsASceneEndsIsBroughtClearOfIt) {
    const HotspotId sign = HotspotId::DrivewayGateClearVellmoorSign;
    OpenWindowsAt(405, 720);
    StartGame();
    RestartWith([&](PlayerModel& player) {
        for (const HotspotId id : {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree,
                                   HotspotId::VellmoorStairsRemoveTrash, HotspotId::DrivewayGateRemoveLongGrass,
                                   HotspotId::DrivewayGateRemoveFallenTree, HotspotId::DrivewayGateRemoveGroundDirt})
            player.ProgressState->AddCompletedHotspot(id);
        player.ProgressState->AddVisibleHotspot(sign);
        player.ProgressState->SetCurrentPlayerLevel(2);
    });
    if (GameLogic::GameEventExtensions::GameEventsUnlocked(Player())) SeeTheStartsOfBeginningEvents();
    Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
    DialogueRunner& runner = *DialogueRunner::Instance();
    runner.StartPlaybackOf(Player().Config().StoryElements[StoryDefinitionId::FromString("FairOpens")], 0);
    Advance(2);
    ASSERT_TRUE(runner.IsCutSceneShown());
    // On to its last line, once its own moves of the camera have ended.
    const int lines = static_cast<int>(runner.StepToPlayback()->DialogItems.OrEmpty().size());
    for (int line = 0; line < lines && runner.DialogueIndex() < lines - 1; ++line) {
        Click("DialogueTextBox");
        Advance(1.5);
    }
    Advance(MapCamera::ScrollSeconds + 2 * MapCamera::ClearOfHudSeconds);
    ASSERT_TRUE(runner.IsCutSceneShown());

    // Grandma, who says nothing in it, between the banners where the inbox's button stands once the HUD is back.
    const MapCharacterEvent* grandma =
        MapCharacterController::Singleton()->GetActiveMapCharacterEvent(MapCharacterType::Grandma);
    ASSERT_NE(grandma, nullptr);
    QQuickItem* figure = MapCharacterController::FigureOf(*grandma);
    const Rect inbox = WorldRect(Find("InboxButtonGroup"));
    const Rect body = WorldRect(figure);
    Camera().MoveToWorldPosition(Where() + Camera().ScreenToWorld({body.X, body.Y}) -
                                 Camera().ScreenToWorld({inbox.X, inbox.Y}));
    Step();
    ASSERT_EQ(HiddenBy(WorldRect(figure)), "InboxButtonGroup");
    Click("DialogueTextBox");
    Advance(1.5);
    ASSERT_FALSE(runner.IsDialogueShown());
    Advance(1 + 4 * MapCamera::ClearOfHudSeconds);
    ExpectNoCharacterHalfHidden("the scene ended");
}

// The long grass done with the stars for the next level: the hand points at the level and the heroine says so, her
// bubble up as the completion's looks run. In a wide window the look for a character that a pan at the markers had
// left under the title bar took her herself off the screen, bubble and all, and on a phone her line waited off the
// screen for as long as the hand stood. She who speaks stays in sight, whole, through every look that follows, and
// Kestin beside her, whom that leaves behind the garage's button in a wide window, is brought clear of it.
TEST_F(MapCameraTest, TheHeroineWhoseBubbleShowsStaysInSightThroughTheLooksAfterACompletion) {
    const HotspotId grass = HotspotId::DrivewayGateRemoveLongGrass;
    StartGame();
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(405, 720)}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        OpenWindowsAt(width, height);
        RestartWith([&](PlayerModel& player) {
            for (const HotspotId id :
                 {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree, HotspotId::VellmoorStairsRemoveTrash})
                player.ProgressState->AddCompletedHotspot(id);
            player.ProgressState->AddVisibleHotspot(grass);
            player.ProgressState->SetCurrentPlayerLevel(1);
            player.Wallet->SetAmountOfExperience(100);
            for (const DCGroupId group : {DCGroupId::HighlightCanLevelUp, DCGroupId::DrivewayGateRemoveFallenTree})
                player.ProgressState->ForgetDirectorEventGroup(group);
        });
        if (GameLogic::GameEventExtensions::GameEventsUnlocked(Player())) SeeTheStartsOfBeginningEvents();
        Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
        ASSERT_TRUE(Hotspots().ForceCompleteHotspot(grass, true)) << size;
        MapCharacterController& characters = *MapCharacterController::Singleton();
        const MapCharacterEvent* olvyn = characters.GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
        ASSERT_NE(olvyn, nullptr) << size;
        QQuickItem* figure = MapCharacterController::FigureOf(*olvyn);
        Advance(MapCamera::ScrollSeconds + 6 * MapCamera::ClearOfHudSeconds);
        ASSERT_EQ(characters.ForcedTextId().value_or(""), "DialogText_Olvyn_HighlightCanLevelUp") << size;
        EXPECT_EQ(characters.BubbleState(), SpeechBubbleState::Visible) << size;
        const Rect body = WorldRect(figure);
        EXPECT_TRUE(Camera().IsClearOfHud(body))
            << size << ": she speaks from " << body.X << ", " << body.Y << " to " << body.Max().x() << ", "
            << body.Max().y() << ", under " << ButtonOver(body);
        ExpectNoCharacterHalfHidden(size);
    }
}

// An offer's button may come to the house view's side while the estate stands still, once the looks at the view that
// a scene or a move left have run: no look then brought out the character that it covered, as Kestin on a phone with
// only his cap showing above the gift offer's button. A button that comes to show is looked at as a view that the game
// chose: the marker or the character that it covers is brought clear of it.
TEST_F(MapCameraTest, ACharacterOverWhomASideButtonComesIsBroughtClearOfIt) {
    StartOnMap({HotspotId::DrivewayGateRemoveFallenTree}, {},
               [](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(3); });
    ResizeWindow(405, 720);
    Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
    QQuickItem* offer = Find("OfferSideButton");
    ASSERT_TRUE(IsActive(offer));
    const Rect side = WorldRect(offer);
    offer->setVisible(false);
    const std::vector<const MapCharacterEvent*> shown = MapCharacterController::Singleton()->ShownCharacters();
    ASSERT_FALSE(shown.empty());
    QQuickItem* figure = MapCharacterController::FigureOf(*shown.front());
    // Her figure where the button stands, in sight while it is away.
    const Rect body = WorldRect(figure);
    Camera().MoveToWorldPosition(Where() + Camera().ScreenToWorld(body.Center()) -
                                 Camera().ScreenToWorld(side.Center()));
    Advance(1 + 2 * MapCamera::ClearOfHudSeconds);
    ASSERT_EQ(HiddenBy(WorldRect(figure)), "");
    ASSERT_FALSE(IsTweening(&Camera()));

    offer->setVisible(true);
    Step();
    ASSERT_EQ(HiddenBy(WorldRect(figure)), "OfferSideButton");
    Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
    ExpectNoCharacterHalfHidden("the offer's button came");
}

// A look at the markers pans the whole view: a character who stood in sight beside a button may come to stand under
// it. After the level-up on a phone the look at the gate's new markers left Kestin behind the garage's button, with
// only his cap showing, for as long as the heroine's line stood. The look for a covered character follows such a pan.
TEST_F(MapCameraTest, ALookAtTheMarkersWhosePanPutsACharacterUnderAButtonIsFollowedByALookForHer) {
    const HotspotId trash = HotspotId::DrivewayRemoveTrash1;
    StartOnMap({trash});
    Advance(1 + 3 * MapCamera::ClearOfHudSeconds);
    const MapCharacterEvent* olvyn =
        MapCharacterController::Singleton()->GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
    ASSERT_NE(olvyn, nullptr);
    QQuickItem* figure = MapCharacterController::FigureOf(*olvyn);
    const Rect inbox = WorldRect(Find("InboxButtonGroup"));
    const float margin = Find("FreeArea")->property("margin").toFloat();

    // The marker half under the title bar, whose look pans the view down; the heroine just above the inbox's button,
    // reaching a little beyond the buttons' column, in sight until that pan.
    QQuickItem* anchor = Hotspots().GetHotspot(trash)->Object();
    const Rect marker = MarkerOf(trash)->TapArea();
    SetWorldPosition(anchor, WorldPosition(anchor) +
                                 Vector2(Middle().x() - marker.Center().x(), Screen::Height() - marker.Center().y()));
    const Rect body = WorldRect(figure);
    SetWorldPosition(figure, WorldPosition(figure) + Vector2(inbox.Max().x() - body.Width / 2 - body.X,
                                                             inbox.Max().y() + 2 * margin - body.Y));
    Step();
    ASSERT_NE(HiddenBy(MarkerOf(trash)->TapArea()), "");
    ASSERT_EQ(HiddenBy(WorldRect(figure)), "");

    Camera().KeepMarkersClearOfHud();
    bool underTheButton = false;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Step();
        underTheButton = underTheButton || HiddenBy(WorldRect(figure)) == "InboxButtonGroup";
    }
    ASSERT_TRUE(underTheButton) << "the markers' pan took her under the inbox's button";
    EXPECT_EQ(HiddenBy(MarkerOf(trash)->TapArea()), "");
    ExpectNoCharacterHalfHidden("after the markers' look");
}

// The decorating hides the markers and the HUD; as it ends, a marker that the view chosen for it leaves across the
// screen's edge comes into sight.
TEST_F(MapCameraTest, AMarkerAtTheScreensEdgeAsTheDecoratingEndsComesIntoSight) {
    const HotspotId trash = HotspotId::DrivewayRemoveTrash1;
    StartOnMap({trash}, {}, [](PlayerModel& player) {
        player.ProgressState->AddNewDecoration(DecorationId::FromString("StrawberryCart"));
    });
    ResizeWindow(405, 720);
    Step(2);
    // The marker's middle, which the decorating hides, on the screen's right edge.
    const Vector2 marker = MarkerOf(trash)->TapArea().Center();
    const Vector2 edge(WorldRect(Camera().Object()).Max().x(), marker.y());
    const Vector2 there = Where() + Camera().ScreenToWorld(marker) - Camera().ScreenToWorld(edge);
    Click("Decoration");
    Advance(MapCamera::ScrollSeconds + 0.2);
    ASSERT_TRUE(MenuController::Instance()->HasMenuOpen());
    Camera().MoveToWorldPosition(there);
    Advance(1);

    Click("DecorationBack");
    Advance(1);
    ASSERT_FALSE(MenuController::Instance()->HasMenuOpen());
    ASSERT_TRUE(IsActive(Find("Garage")));
    Advance(2 * MapCamera::ClearOfHudSeconds);
    const Rect shown = MarkerOf(trash)->TapArea();
    EXPECT_EQ(HiddenBy(shown), "") << "the marker at " << shown.X << ", " << shown.Y;
}

// Back from a board with no marker on the screen, the estate scrolls to the open task, and once the scroll has ended
// the marker stands in sight; where a marker is on the screen, the camera stays where the player left it.
TEST_F(MapCameraTest, BackFromABoardTheEstateShowsAnOpenTaskThatIsOffTheScreen) {
    const HotspotId trash = HotspotId::DrivewayRemoveTrash1;
    StartOnMap({trash});
    ResizeWindow(405, 720);
    Step(2);
    const auto inSight = [&] { return HiddenBy(MarkerOf(trash)->TapArea()).empty(); };
    const auto comeBack = [&] {
        Camera().DisableInputMergeBoard();
        Step(2);
        Camera().AllowInputMergeBoard();
    };

    const Vector2 away = Where() + Vector2(2 * Camera().HalfExtents().x() + 2, 3);
    Camera().MoveToWorldPosition(away);
    Step(2);
    ASSERT_FALSE(MarkerOf(trash)->TapArea().Overlaps(Camera().View()));
    Advance(2);
    EXPECT_EQ(Where(), away) << "only a way back looks";
    comeBack();
    Advance(MapCamera::ScrollSeconds + MapCamera::ClearOfHudSeconds + 0.5);
    EXPECT_TRUE(inSight()) << "the marker at " << MarkerOf(trash)->TapArea().X << ", " << MarkerOf(trash)->TapArea().Y;

    // The marker near the screen's side, on it.
    const Rect marker = MarkerOf(trash)->TapArea();
    const Vector2 edge(WorldRect(Camera().Object()).Max().x() - marker.Width, marker.Center().y());
    const Vector2 aside = Where() + Camera().ScreenToWorld(marker.Center()) - Camera().ScreenToWorld(edge);
    Camera().MoveToWorldPosition(aside);
    Step(2);
    ASSERT_TRUE(inSight());
    comeBack();
    Advance(MapCamera::ScrollSeconds + MapCamera::ClearOfHudSeconds + 0.5);
    EXPECT_EQ(Where(), aside);

    // A finger on the map before the look is the player's.
    Camera().MoveToWorldPosition(away);
    comeBack();
    Drag(Middle(), Middle());
    Advance(MapCamera::ScrollSeconds + 0.5);
    EXPECT_EQ(Where(), away);

    // The story's own move, made while the look's scroll is on its way, takes over from it.
    comeBack();
    Advance(MapCamera::ScrollSeconds / 4);
    ASSERT_NE(Where(), away) << "the look has begun its scroll";
    const Vector2 storys = away + Vector2(0, 1);
    Camera().MoveToWorldPosition(storys);
    Advance(MapCamera::ScrollSeconds + MapCamera::ClearOfHudSeconds + 0.5);
    EXPECT_EQ(Where(), storys);
}

} // namespace
} // namespace Client
