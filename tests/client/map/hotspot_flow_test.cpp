// The estate as a new player uses it once the opening has put the first task on the map: by pointer events alone,
// from the marker to the board and back, until the task is done and the next one appears.
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "engine/app/screen.h"
#include "engine/controls/slider.h"
#include "engine/graphics/graphic.h"
#include "tests/client/map/map_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class HotspotFlowTest : public MapTest {
protected:
    /// What the story's opening leaves: the first task open, and the camera free over the drive.
    void SkipTheOpening(const std::vector<Placed>& items) {
        StartOnBoard(items);
        LeaveBoard();
        Camera().AllowInputDialogueRunner();
        ASSERT_TRUE(Hotspots().TryToActivateHotspot(HotspotId::DrivewayRemoveTrash1, true));
        Camera().MoveToHotspot(HotspotId::DrivewayRemoveTrash1);
        Advance(1);
    }

    static Vector2 MiddleOfTheScreen() { return {Screen::Width() / 2, Screen::Height() / 2}; }
};

TEST_F(HotspotFlowTest, PansAndZoomsWithTheMouseWithinTheBounds) {
    SkipTheOpening({});
    const Vector2 start = Camera().GetCameraPosition();

    // The map follows the pointer: dragging it to the right shows what lies to the left.
    Drag(MiddleOfTheScreen(), MiddleOfTheScreen() + Vector2(300, 0));
    EXPECT_LT(Camera().GetCameraPosition().x(), start.x());

    for (int drag = 0; drag < 6; ++drag) Drag(MiddleOfTheScreen(), MiddleOfTheScreen() + Vector2(900, -900));
    Advance(2);
    const Vector2 half = Camera().HalfExtents();
    EXPECT_FLOAT_EQ(Camera().GetCameraPosition().x(), MapCamera::BoundsX()[0] + half.x());
    EXPECT_FLOAT_EQ(Camera().GetCameraPosition().y(), MapCamera::BoundsY()[1] - half.y());

    TurnWheel(MiddleOfTheScreen(), 2);
    Step();
    EXPECT_FLOAT_EQ(Camera().OrthographicSize(), 4.9f - 2 * 0.1f * 5 * MapCamera::ZoomSpeedMouse);
    TurnWheel(MiddleOfTheScreen(), 30);
    Step();
    EXPECT_FLOAT_EQ(Camera().OrthographicSize(), MapCamera::ZoomBounds[0]);
    TurnWheel(MiddleOfTheScreen(), -80);
    Step();
    EXPECT_FLOAT_EQ(Camera().OrthographicSize(), MapCamera::ZoomBounds[1]);
    // Zoomed out as far as it goes, the camera still sees nothing but the estate.
    const Vector2 wide = Camera().HalfExtents();
    EXPECT_GE(Camera().GetCameraPosition().x() - wide.x(), MapCamera::BoundsX()[0]);
    EXPECT_LE(Camera().GetCameraPosition().x() + wide.x(), MapCamera::BoundsX()[1]);
    EXPECT_GE(Camera().GetCameraPosition().y() - wide.y(), MapCamera::BoundsY()[0]);
    EXPECT_LE(Camera().GetCameraPosition().y() + wide.y(), MapCamera::BoundsY()[1]);
    Screenshot("map_wide");
}

TEST_F(HotspotFlowTest, GoesFromTheMarkerToTheBoardAndBackAndCompletesTheGoal) {
    SkipTheOpening({{{0, 0}, ItemType::GardenGloves_02}, {{1, 0}, ItemType::GardenGloves_02}});
    ASSERT_NE(MarkerOf(HotspotId::DrivewayRemoveTrash1), nullptr);
    EXPECT_FALSE(MarkerOf(HotspotId::DrivewayRemoveTrash1)->CanBeCompleted());
    EXPECT_EQ(MarkerOf(HotspotId::DrivewayRemoveTree), nullptr);
    ScreenshotEachShape("map_first_marker");

    ClickMarker(HotspotId::DrivewayRemoveTrash1);
    ASSERT_TRUE(AwaitPopup(MenuTags::mergeGoalsPopupMenuTag));
    EXPECT_EQ(TextOf("Description"), "Pick up the rubbish");
    EXPECT_EQ(LabelOf("ActionButton"), "Play");
    ScreenshotEachShape("merge_goal_popup");

    // What is missing is an item: the button leads to the board that makes it.
    Click("ActionButton");
    ASSERT_TRUE(StepUntil([] { return Controller().VisualStatus() == MenuStatus::Visible; }));
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());
    EXPECT_FALSE(IsActive(Find("Map")));
    DragItem({0, 0}, {1, 0});
    ASSERT_TRUE(SettlesOnModel());
    ASSERT_EQ(TypeAt({1, 0}), ItemType::GardenGloves_03);
    LeaveBoard();
    EXPECT_TRUE(IsActive(Find("Map")));
    EXPECT_TRUE(MarkerOf(HotspotId::DrivewayRemoveTrash1)->CanBeCompleted());
    EXPECT_EQ(Hotspots().GetCompletableMergeGoalsAmount(), 1);
    Advance(1);
    Screenshot("map_marker_ready");

    const float experienceShown = Find<Slider>("Experience")->Value();
    ClickMarker(HotspotId::DrivewayRemoveTrash1);
    ASSERT_TRUE(AwaitPopup(MenuTags::mergeGoalsPopupMenuTag));
    EXPECT_EQ(LabelOf("ActionButton"), "Complete");
    Click("ActionButton");
    Step(2);
    EXPECT_TRUE(Player().ProgressState->GetCompletedHotspots().Contains(HotspotId::DrivewayRemoveTrash1));
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());
    const Graphic& rubbish = *Find<Graphic>("Trash1Bags");
    EXPECT_EQ(rubbish.Alpha(), 1);

    // The camera comes over, the next task opens and the rubbish fades; the next marker waits for it to clear.
    Advance(1.5);
    EXPECT_TRUE(Hotspots().IsHotspotVisible(HotspotId::DrivewayRemoveTree));
    EXPECT_LT(rubbish.Alpha(), 1);
    EXPECT_EQ(MarkerOf(HotspotId::DrivewayRemoveTree), nullptr);
    ASSERT_TRUE(StepUntil([] { return MarkerOf(HotspotId::DrivewayRemoveTree) != nullptr; }, 3));
    EXPECT_EQ(rubbish.Alpha(), 0);
    EXPECT_GT(Find<Slider>("Experience")->Value(), experienceShown);
    // The finished marker goes back to its pool once its exit has played.
    EXPECT_TRUE(StepUntil(
        [] { return Hotspots().GetHotspot(HotspotId::DrivewayRemoveTrash1)->Object()->childItems().empty(); }, 2));
    Screenshot("map_next_marker");
}

} // namespace
} // namespace Client
