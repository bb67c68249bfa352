// The tutorial hand on the real garage board: where it points, when it animates, and how it steps aside.
#include "client/story/dialogue_runner.h"
#include "client/story/tutorial/tutorial_hand_controller.h"
#include "client/ui/hud/navigation_controller.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/openers/message_openers.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/config/shared_game_config.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace Engine;
using GameLogic::ItemType;
using GameLogic::ItemVisibility;

class TutorialHandTest : public BoardTest {
protected:
    static TutorialHandController& Hand() { return *TutorialHandController::Instance(); }
    QQuickItem* HandObject() const { return Find("TutorialHand"); }

    /// The animation that the hand plays, or empty.
    QString Playing() const {
        const TrackEntry* entry = Find<Skeleton>("TutorialHand")->CurrentEntry(0);
        return entry && entry->Animation ? entry->Animation->Name : QString();
    }

    testing::AssertionResult IsAt(Vector2 point) const {
        const Vector2 at = WorldPosition(HandObject());
        if ((at - point).length() < 2) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the hand is at " << at.x() << ", " << at.y();
    }

    /// The finger's tip is on the cell, so that a tap there is a tap on its item; below the item's middle, where the
    /// hand, which lies below and to the side of its tip, leaves most of the item in sight; and clear of the cell's
    /// lower edge, so that the finger is seen to point at this item and not at the one below.
    testing::AssertionResult IsOn(Coordinate cell) const {
        const BoardGeometry grid = Controller().ScreenGeometry();
        const Vector2 tip = WorldPosition(HandObject());
        const Vector2 fromCentre = (tip - PointOf(cell)) / grid.CellSize();
        if (grid.CalculateCoordinateFromScreenPoint(tip) != cell)
            return testing::AssertionFailure() << "the finger is off the cell";
        if (fromCentre.y() > -0.2f) return testing::AssertionFailure() << "the hand covers the item";
        if (fromCentre.y() < -0.3f) return testing::AssertionFailure() << "the finger points at the cell below";
        return testing::AssertionSuccess();
    }

    void StartOnPlanks() {
        StartOnBoard({{{1, 2}, ItemType::GardenToolBarrel_01},
                      {{4, 2}, ItemType::GardenToolBarrel_01},
                      {{3, 4}, ItemType::GardenToolBarrel_02},
                      {{2, 6}, ItemType::GardenToolBarrel_02, ItemVisibility::PartiallyVisible}});
    }
};

TEST_F(TutorialHandTest, ADragIsShownBetweenTheFirstTwoItemsAndFollowedByThePlayer) {
    StartOnPlanks();
    // As the garage's first step has it: the hint in the banner, the hand on the board.
    DialogueRunner::Instance()->StartPlaybackOf(
        Player().Config().StoryElements[GameLogic::StoryDefinitionId::FromString("MergeIntroFirstMerge")], 0.5f);
    Hand().StartDragging(ItemType::GardenToolBarrel_01, ItemVisibility::Visible, ItemType::GardenToolBarrel_01,
                         ItemVisibility::Visible, 1);
    Step();
    EXPECT_TRUE(IsActive(HandObject()));
    EXPECT_TRUE(IsOn({1, 2}));
    EXPECT_EQ(Playing(), "Idle");

    Advance(1.1);
    EXPECT_EQ(Playing(), "Drag");
    Advance(0.9); // it has pressed, and moved across
    EXPECT_TRUE(IsOn({4, 2}));
    Screenshot("tutorial_hand");
    Advance(0.8); // back at the start of the next pass
    EXPECT_TRUE(IsOn({1, 2}));

    // The player does what the hand shows; meanwhile it steps aside, and it comes back for no one.
    Carry({1, 2}, PointOf({4, 2}));
    Advance(0.3);
    EXPECT_EQ(Playing(), "Hidden");
    Release();
    EXPECT_TRUE(SettlesOnModel());
    EXPECT_EQ(TypeAt({4, 2}), ItemType::GardenToolBarrel_02);
    Hand().StopDrag(false);
    Advance(0.5);
    EXPECT_EQ(Playing(), "Hidden");
    Advance(2);
    EXPECT_EQ(Playing(), "Hidden");
}

// The story names the kinds of a drag; where the board holds several of them, the hand shows the two that lie
// together ("there is its partner"), not a far one that comes first row by row.
TEST_F(TutorialHandTest, ADragShowsThePairThatLiesClosestTogether) {
    StartOnBoard({{{1, 3}, ItemType::GardenGloves_02, ItemVisibility::PartiallyVisible},
                  {{1, 5}, ItemType::GardenGloves_02, ItemVisibility::PartiallyVisible},
                  {{2, 5}, ItemType::GardenGloves_02},
                  {{0, 7}, ItemType::GardenToolBarrel_01},
                  {{5, 7}, ItemType::GardenToolBarrel_01},
                  {{4, 8}, ItemType::GardenToolBarrel_01}});
    struct Case {
        const char* Name;
        ItemType Type;
        ItemVisibility Target;
        Coordinate From, To;
    };
    const Case cases[] = {
        {"gloves beside their partner in cobwebs, with other ones in cobwebs further up",
         ItemType::GardenGloves_02,
         ItemVisibility::PartiallyVisible,
         {2, 5},
         {1, 5}},
        {"three planks: the two that lie together",
         ItemType::GardenToolBarrel_01,
         ItemVisibility::Visible,
         {5, 7},
         {4, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Hand().StartDragging(c.Type, ItemVisibility::Visible, c.Type, c.Target, 0);
        Step();
        EXPECT_TRUE(IsOn(c.From));
        Advance(1.25); // it has pressed, and moved across
        EXPECT_TRUE(IsOn(c.To));
        Hand().StopDrag(false);
        Advance(0.5);
    }
}

// An item in a bubble takes no drop: the drag goes to the nearest partner that does, as the scissors' lesson needs an
// item that they can take down a level.
TEST_F(TutorialHandTest, ADragNeverEndsOnAnItemInABubble) {
    StartOnBoard({{{3, 3}, ItemType::LevelDownBoosterScissors_01}, {{5, 7}, ItemType::Wood_02}});
    ASSERT_TRUE(Execute(GameLogic::AddItemToBoardDebug(GameLogic::MergeBoardId::Garage, {3, 4}, ItemType::Wood_02,
                                                       ItemVisibility::Visible, true))
                    .IsSuccess());
    Step();
    Hand().StartDragging(ItemType::LevelDownBoosterScissors_01, ItemVisibility::Visible, ItemType::Wood_02,
                         ItemVisibility::Visible, 0);
    Step();
    EXPECT_TRUE(IsOn({3, 3}));
    Advance(1.25); // it has pressed, and moved across
    EXPECT_TRUE(IsOn({5, 7}));
    Hand().StopDrag(false);
}

// A drag lies down to the right of its finger, whichever side the tap before it lay on: the finger rests on the right
// of the items, where the hand leaves them in sight, not on their left with the hand over them.
TEST_F(TutorialHandTest, ADragAfterATapThatLayToTheLeftRestsItsFingerWhereItsHandLies) {
    StartOnBoard({{{3, 3}, ItemType::GardenToolBarrel_04},
                  {{4, 4}, ItemType::GardenTools_01},
                  {{5, 6}, ItemType::Wood_02},
                  {{1, 7}, ItemType::Wood_02}});
    Hand().StartTapAtItem(ItemType::GardenToolBarrel_04, ItemVisibility::Visible, 0.5f);
    Advance(1);
    ASSERT_TRUE(Hand().IsMirrored());

    Hand().StartDragging(ItemType::Wood_02, ItemVisibility::Visible, ItemType::Wood_02, ItemVisibility::Visible, 0);
    Step();
    EXPECT_FALSE(Hand().IsMirrored());
    const float right =
        (WorldPosition(HandObject()) - PointOf({5, 6})).x() / Controller().ScreenGeometry().CellSize().x();
    EXPECT_GT(right, 0.1f);
    EXPECT_TRUE(IsOn({5, 6}));
    Hand().StopDrag(false);
}

// The hand lies down and to one side of its finger. Resting on a drag's first item and at the end of its path, it
// leaves the item that the drag ends on in sight: it lies on the side away from that item, here the left for the
// cobwebbed item on the right that the garage's lesson asks the player to merge onto.
TEST_F(TutorialHandTest, ADragsHandLeavesTheItemThatItEndsOnInSight) {
    struct Case {
        const char* Name;
        Coordinate From, To;
    };
    const Case cases[] = {
        {"onto the item to the right", {3, 3}, {4, 3}},
        {"onto the item to the left", {4, 3}, {3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartOnBoard({{c.From, ItemType::GardenToolBarrel_01},
                      {c.To, ItemType::GardenToolBarrel_01, ItemVisibility::PartiallyVisible}});
        Hand().StartDragging(ItemType::GardenToolBarrel_01, ItemVisibility::Visible, ItemType::GardenToolBarrel_01,
                             ItemVisibility::PartiallyVisible, 0);
        const BoardGeometry grid = Controller().ScreenGeometry();
        // The finger's tip is the middle of the hand's object; the hand's knuckles lie a little below it and most of a
        // cell to the side that the object, flipped or not, turns its picture to.
        const auto bodyCell = [&] {
            const QQuickItem& hand = *HandObject();
            const Vector2 tip = ItemToWorld(&hand, QPointF(hand.width() / 2, hand.height() / 2));
            const float side = ItemToWorld(&hand, QPointF(hand.width() / 2 + 1, hand.height() / 2)).x() - tip.x();
            const Vector2 knuckles =
                tip + Vector2((side > 0 ? 0.6f : -0.6f) * grid.CellSize().x(), -0.15f * grid.CellSize().y());
            return grid.CalculateCoordinateFromScreenPoint(knuckles);
        };
        Step();
        EXPECT_TRUE(IsOn(c.From));
        EXPECT_NE(bodyCell(), c.To) << "resting on the first item";
        Advance(0.1 + 0.9); // it has pressed, and moved across
        EXPECT_TRUE(IsOn(c.To));
        EXPECT_NE(bodyCell(), c.To) << "at the end of its path";
        Hand().StopDrag(false);
    }
}

TEST_F(TutorialHandTest, AStopBeforeTheResumesFrameLeavesNoHandBehind) {
    StartOnPlanks();
    Hand().StartDragging(ItemType::GardenToolBarrel_01, ItemVisibility::Visible, ItemType::GardenToolBarrel_01,
                         ItemVisibility::Visible, 0);
    Advance(0.5);
    EXPECT_EQ(Playing(), "Drag");

    // The player merges what the hand shows, and the story stops the drag before the resume has had its frame.
    Carry({1, 2}, PointOf({4, 2}));
    Advance(0.3);
    Release();
    Hand().StopDrag(false);
    EXPECT_TRUE(SettlesOnModel());
    Advance(2);
    EXPECT_EQ(Hand().Mode(), HandMode::DragItem);
    EXPECT_EQ(Playing(), "Hidden");
}

TEST_F(TutorialHandTest, APopupPausesTheGestureAndItsClosingBringsItBack) {
    StartOnPlanks();
    Hand().StartTapAtItem(ItemType::GardenToolBarrel_02, ItemVisibility::Visible, 0.5f);
    Advance(1);
    EXPECT_EQ(Playing(), "Tap");
    EXPECT_TRUE(IsOn({3, 4}));

    ShowMaintenanceModeUpcomingPopupMenu(*MenuController::Instance());
    Advance(0.5);
    EXPECT_EQ(Playing(), "Hidden");
    MenuController::Instance()->ForceCloseAllPopups();
    // One frame, and the resume's delay.
    Advance(1);
    EXPECT_EQ(Playing(), "Hidden");
    Advance(0.5);
    EXPECT_EQ(Playing(), "Tap");
    EXPECT_TRUE(IsOn({3, 4}));
}

TEST_F(TutorialHandTest, AStopForAnotherGestureAndADragWithoutAPartnerChangeNothing) {
    StartOnPlanks();
    Hand().StartTapAtItem(ItemType::GardenToolBarrel_02, ItemVisibility::Visible, 0);
    Advance(0.2);
    const int command = Hand().CommandId();
    Hand().StopUITap(false);
    Hand().StartDragging(ItemType::GardenToolBarrel_02, ItemVisibility::Visible, ItemType::GardenToolBarrel_02,
                         ItemVisibility::Visible, 0);
    EXPECT_EQ(Hand().CommandId(), command + 1);
    EXPECT_EQ(Hand().Mode(), HandMode::TapItem);
    Advance(0.2);
    EXPECT_EQ(Playing(), "Tap");
}

// A first tap only selects an item. The hand asks for the tap that makes the barrel give tools, so it selects the
// barrel that it points at, also after the player has selected something else; it leaves a chest, whose selection is
// the step that the story waits for.
TEST_F(TutorialHandTest, TheItemThatTheHandTapsIsSelectedSoThatTheFirstTapDoesWhatItShows) {
    StartOnBoard(
        {{{1, 2}, ItemType::GardenToolBarrel_04}, {{4, 2}, ItemType::Wood_01}, {{3, 4}, ItemType::BrownChest_01}});
    Tap({4, 2});
    Step();
    ASSERT_EQ(Controller().SelectedCoordinate(), Coordinate(4, 2));

    Hand().StartTapAtItem(ItemType::GardenToolBarrel_04, ItemVisibility::Visible, 0.5f);
    Step();
    EXPECT_EQ(Controller().SelectedCoordinate(), Coordinate(1, 2));
    EXPECT_TRUE(IsOn({1, 2}));
    const int itemsBefore =
        std::ranges::count_if(AllCells, [](Coordinate cell) { return TypeAt(cell) != ItemType::None; });
    Click(WorldPosition(HandObject()));
    EXPECT_TRUE(SettlesOnModel());
    const int itemsAfter =
        std::ranges::count_if(AllCells, [](Coordinate cell) { return TypeAt(cell) != ItemType::None; });
    EXPECT_EQ(itemsAfter, itemsBefore + 1) << "one tap where the finger rests gave a tool";

    Hand().StartTapAtItem(ItemType::BrownChest_01, ItemVisibility::Visible, 0.5f);
    Advance(0.2);
    EXPECT_EQ(Controller().SelectedCoordinate(), Coordinate(1, 2));
}

// The hand lies down and to the right of its finger, where a tap on a producer often puts what the story then speaks
// of: it turns to the left when an item lies there and none lies down to the left. A crate shows nothing to hide.
TEST_F(TutorialHandTest, TheHandLiesWhereItHidesNoItemBesideTheOneThatItTaps) {
    StartOnBoard({{{3, 3}, ItemType::GardenToolBarrel_04},
                  {{5, 4}, ItemType::Wood_01, ItemVisibility::HiddenWithPartiallyVisibleInside}});
    struct Case {
        const char* Name;
        std::optional<Placed> Added;
        Coordinate Tapped;
        bool Mirrored;
    };
    const Case cases[] = {
        {"nothing around", std::nullopt, {3, 3}, false},
        {"a trowel down to the right", Placed{{4, 4}, ItemType::GardenTools_01}, {3, 3}, true},
        {"items down on both sides", Placed{{2, 4}, ItemType::Wood_01}, {3, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Added)
            ASSERT_TRUE(Execute(GameLogic::AddItemToBoardDebug(GameLogic::MergeBoardId::Garage, c.Added->Cell,
                                                               c.Added->Type, c.Added->Visibility, false))
                            .IsSuccess());
        Controller().ReconstructBoard();
        Step();
        Hand().StartTapAtItem(ItemType::GardenToolBarrel_04, ItemVisibility::Visible, 0.5f);
        Advance(1);
        EXPECT_EQ(Hand().IsMirrored(), c.Mirrored);
        EXPECT_TRUE(IsOn(c.Tapped));
        // The finger's tip is the middle of the hand's object; its picture lies down and to one side of it.
        const QQuickItem& hand = *HandObject();
        const QPointF tip = hand.mapToScene(QPointF(hand.width() / 2, hand.height() / 2));
        const QPointF body = hand.mapToScene(QPointF(hand.width() / 2 + 80, hand.height() / 2 + 80));
        EXPECT_EQ(body.x() < tip.x(), c.Mirrored);
    }
    // Any other gesture lies to the right again.
    Hand().StartTapAtUIPosition(0, 0, 0);
    EXPECT_FALSE(Hand().IsMirrored());
}

// A tap on the barrel puts a tool beside it, often where the hand lies, and the story then speaks of the tool: the
// hand turns away from each new item, also onto an item that was there before.
TEST_F(TutorialHandTest, AnItemThatComesUnderTheTappingHandTurnsItToTheOtherSide) {
    StartOnBoard({{{3, 3}, ItemType::GardenToolBarrel_04}});
    Hand().StartTapAtItem(ItemType::GardenToolBarrel_04, ItemVisibility::Visible, 0.5f);
    Advance(1);
    ASSERT_FALSE(Hand().IsMirrored());
    struct Case {
        const char* Name;
        Coordinate Cell;
        bool Mirrored;
    };
    const Case cases[] = {
        {"a trowel under the hand, down to the right", {4, 4}, true},
        {"a glove under the turned hand, down to the left", {2, 4}, false},
        {"an item on neither side", {3, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(Execute(GameLogic::AddItemToBoardDebug(GameLogic::MergeBoardId::Garage, c.Cell,
                                                           ItemType::GardenTools_01, ItemVisibility::Visible, false))
                        .IsSuccess());
        Advance(0.2);
        EXPECT_EQ(Hand().IsMirrored(), c.Mirrored);
        EXPECT_TRUE(IsOn({3, 3}));
    }
}

TEST_F(TutorialHandTest, TheHudCanDarkenEverythingButTheButtonThatTheHandTaps) {
    StartGame();
    Advance(0.5);
    NavigationController& navigation = *NavigationController::Instance();
    const Vector2 garage = WorldPosition(Find("Garage"));
    navigation.ShowFocusShade(garage);
    Hand().StartTapAtWorldPosition(garage, 0);
    Advance(0.6);
    EXPECT_THAT(WorldPosition(Find("UIMask")), IsNear(garage.x(), garage.y()));
    EXPECT_TRUE(IsAt(garage));
    Screenshot("focus_shade_on_garage");

    // The shade takes no taps: the button in its window still answers.
    Click("Garage");
    navigation.HideFocusShade();
    EXPECT_FALSE(IsActive(Find("UIMask")));
    EXPECT_TRUE(StepUntil([] { return Controller().VisualStatus() == MenuStatus::Visible; }));
}

} // namespace
} // namespace Client
