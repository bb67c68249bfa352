// A marker on the map: its cues, and what a press and a release on it do.
#include "client/map/hotspots/hotspot_clickable.h"
#include "client/map/map_popups.h"
#include "client/story/director.h"
#include "client/story/director/story_table.h"
#include "client/tasks_inbox/merge_goals/merge_goals_popup.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/hud/hud_popups.h"
#include "engine/skeleton/skeleton.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/wallet/wallet.h"
#include "tests/client/map/map_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

using HotspotMarkerTest = MapTest;

TEST_F(HotspotMarkerTest, ShowsEachCueOnceAndForgetsTheUnlockOfAnotherAreaWhenReused) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    HotspotMapIdentifier& marker = *MarkerOf(HotspotId::DrivewayRemoveTrash1);
    EXPECT_FALSE(marker.CanBeCompleted());
    marker.MergeGoalCanBeCompleted();
    marker.MergeGoalCanBeCompleted();
    EXPECT_TRUE(marker.CanBeCompleted());
    marker.MergeGoalCanNotBeCompleted();
    EXPECT_FALSE(marker.CanBeCompleted());

    // As if the pooled marker had stood on an unlock area whose level was reached.
    marker.AreaCanBeUnlocked();
    EXPECT_TRUE(marker.CanBeUnlocked());
    marker.SetupWithTransition(HotspotType::UnlockArea);
    EXPECT_FALSE(marker.CanBeUnlocked());
    EXPECT_TRUE(marker.ColliderEnabled());

    marker.CompleteMergeGoal();
    EXPECT_FALSE(marker.ColliderEnabled());
}

TEST_F(HotspotMarkerTest, TakesAPressThatTheCameraCarriedAwayForADrag) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    QQuickItem* visual = ChildrenOf(Hotspots().GetHotspot(HotspotId::DrivewayRemoveTrash1)->Object()).front();
    const Vector2 scale = LocalScale(visual);

    Press(ScreenPointOf(HotspotId::DrivewayRemoveTrash1));
    Step();
    EXPECT_FLOAT_EQ(LocalScale(visual).y(), scale.y() * 0.9f);
    Camera().MoveToWorldPosition(Camera().GetCameraPosition() + Vector2(0.2f, 0));
    Release();
    Step(3);
    EXPECT_TRUE(Logged("Move instead of click"));
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());
    EXPECT_EQ(LocalScale(visual), scale);

    // Nor does a click count while the popups have switched taps off.
    Press(ScreenPointOf(HotspotId::DrivewayRemoveTrash1));
    HotspotClickable::DisableHotspotClicks();
    Release();
    Step(3);
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());
    HotspotClickable::EnableHotspotClicks();
}

TEST_F(HotspotMarkerTest, AMarkerStillOpensItsGoalAfterThePopupsOverTheMapWereForceClosed) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    ClickMarker(HotspotId::DrivewayRemoveTrash1);
    ASSERT_TRUE(AwaitPopup(MenuTags::mergeGoalsPopupMenuTag));

    // As a story scene does when it takes the screen from whatever popup was open.
    MenuController::Instance()->ForceCloseAllPopups();
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->IsInTransition(); }));
    Advance(1);
    ASSERT_FALSE(MenuController::Instance()->HasMenuOpen());

    ClickMarker(HotspotId::DrivewayRemoveTrash1);
    EXPECT_TRUE(AwaitPopup(MenuTags::mergeGoalsPopupMenuTag));
}

TEST_F(HotspotMarkerTest, ATapWhereTheStorysHandPointsOpensTheGoalAtEveryZoom) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    QQuickItem* hand = Find("TutorialHand");
    // As the story leaves the camera, then zoomed in and out as far as the wheel goes.
    for (const int notches : {0, 30, -30}) {
        Camera().SetInputCheckDisabled(false);
        if (notches != 0) TurnWheel(ScreenPointOf(HotspotId::DrivewayRemoveTrash1), notches);
        Step();
        SCOPED_TRACE(Camera().OrthographicSize());
        StoryTable::ScrollToHotspotAndTap(*Director::Instance(), HotspotId::DrivewayRemoveTrash1);
        ASSERT_TRUE(StepUntil([&] { return IsActive(hand); }));
        Advance(1.5);
        // The finger's tip stands on the marker's pin, below the picture of what the goal asks and below its check:
        // the hand, which lies below its tip, hides neither.
        const Rect marker = MarkerOf(HotspotId::DrivewayRemoveTrash1)->TapArea();
        const Vector2 tip = WorldPosition(hand);
        EXPECT_TRUE(marker.Contains(tip)) << tip.x() << ", " << tip.y();
        EXPECT_LT(tip.y(), marker.Center().y() - 0.25f * marker.Height)
            << tip.y() << " in " << marker.Y << " to " << marker.Max().y();

        Click(WorldPosition(hand));
        ASSERT_TRUE(AwaitPopup(MenuTags::mergeGoalsPopupMenuTag));
        Click("CloseButton");
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
        Advance(1);
        SetActive(hand, false);
    }
}

// At the second level the leaves' goal and the flowerbed's stand side by side at the drive: a tap at the middle of
// either marker opens that goal, not the other's, which once lay half over it.
TEST_F(HotspotMarkerTest, ATapAtTheMiddleOfEitherMarkerBesideTheFlowerbedOpensItsOwnGoal) {
    const std::vector<HotspotId> beside{HotspotId::DrivewayRemoveLeaves1, HotspotId::DrivewayPrepareFlowerbed1};
    StartOnMap(beside,
               {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree, HotspotId::VellmoorStairsRemoveTrash,
                HotspotId::DrivewayGateRemoveLongGrass, HotspotId::DrivewayGateRemoveFallenTree,
                HotspotId::DrivewayGateRemoveGroundDirt, HotspotId::DrivewayGateClearVellmoorSign,
                HotspotId::DrivewayRemoveGrass},
               [](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(2); });
    Advance(3 * MapCamera::ClearOfHudSeconds);
    for (const HotspotId goal : beside) {
        Click(MarkerOf(goal)->TapArea().Center());
        ASSERT_TRUE(AwaitPopup(MenuTags::mergeGoalsPopupMenuTag)) << ToString(goal);
        EXPECT_EQ(ToString(GetCurrentlyShownHotspotId()), ToString(goal));
        Click("CloseButton");
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
        Advance(1);
    }
}

TEST_F(HotspotMarkerTest, TheStorysHandStaysOnItsMarkerWhenTheCameraMovesAway) {
    constexpr HotspotId Shown = HotspotId::DrivewayRemoveTrash1, Other = HotspotId::DrivewayRemoveTree;
    StartOnMap({Shown, Other});
    QQuickItem* hand = Find("TutorialHand");
    StoryTable::ScrollToHotspotAndTap(*Director::Instance(), Shown);
    ASSERT_TRUE(StepUntil([&] { return IsActive(hand); }));
    Advance(1.5);
    ASSERT_TRUE(MarkerOf(Shown)->TapArea().Contains(WorldPosition(hand)));

    // As the to-do list's "Go" sends the camera to another task's marker, and then a drag of the player's.
    const Vector2 before = ScreenPointOf(Shown);
    Camera().MoveToHotspot(Other);
    Step(2);
    ASSERT_GT((ScreenPointOf(Shown) - before).length(), 100);
    Camera().MoveToWorldPosition(Camera().GetCameraPosition() + Vector2(0.5f, 0.5f));
    Step();
    const Vector2 tip = WorldPosition(hand);
    EXPECT_TRUE(MarkerOf(Shown)->TapArea().Contains(tip)) << tip.x() << ", " << tip.y();
}

TEST_F(HotspotMarkerTest, AGoalsIconIsTheItemThatItAsksFor) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree});
    EXPECT_EQ(MarkerOf(HotspotId::DrivewayRemoveTrash1)->AskedItemSkin(), "GardenGloves_03");
    EXPECT_EQ(MarkerOf(HotspotId::DrivewayRemoveTree)->AskedItemSkin(), "GardenTools_04");

    // Every goal of the game has a picture of what it asks on its marker.
    const auto* icon =
        qobject_cast<Skeleton*>(FindChild(Hotspots().GetHotspot(HotspotId::DrivewayRemoveTrash1), "Icon"));
    ASSERT_TRUE(icon);
    for (const auto& [id, hotspot] : Player().Config().HotspotDefinitions) {
        for (const auto& requirement : hotspot.Requirements.OrEmpty()) {
            const auto* item = dynamic_cast<const PlayerItemRequirement*>(requirement.Get());
            if (!item) continue;
            EXPECT_TRUE(icon->Data().Skins.contains(QString::fromStdString(ToString(item->ItemRef.Key()))))
                << ToString(id);
            break;
        }
    }
}

TEST_F(HotspotMarkerTest, TellsTheLevelOfALockedAreaAndOpensItOnceItIsReached) {
    constexpr HotspotId Garden = HotspotId::DrivewayUnlockGardenRight;
    const int level = [&] {
        StartGame();
        return Player().Config().HotspotDefinitions[Garden].UnlockedAtLevel;
    }();
    StartOnMap({Garden});
    EXPECT_FALSE(MarkerOf(Garden)->CanBeUnlocked());

    ClickMarker(Garden);
    ASSERT_TRUE(AwaitPopup(MenuTags::lockedAreaPopupMenuTag));
    EXPECT_EQ(TextOf("UnlockLevel"), std::to_string(level));
    EXPECT_EQ(TextOf("UnlocksAt"), "This area opens at level");
    // The badge comes in, then idles.
    const auto playing = [this] {
        const TrackEntry* entry = Find<Skeleton>("LockedAreaBadge")->CurrentEntry(0);
        return entry ? entry->Animation->Name : QString();
    };
    EXPECT_EQ(playing(), "Appear");
    Advance(1.2);
    EXPECT_EQ(playing(), "Idle");
    Screenshot("locked_area_popup");
    Click("CloseButton");
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));

    StartOnMap({Garden}, {}, [&](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(level); });
    EXPECT_TRUE(MarkerOf(Garden)->CanBeUnlocked());
    ClickMarker(Garden);
    Step(3);
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());
    EXPECT_TRUE(Player().ProgressState->HasHotspotBeenCompleted(Garden));
}

TEST_F(HotspotMarkerTest, ShowsThatAnAreaCanBeOpenedAsSoonAsTheLevelIsReached) {
    constexpr HotspotId Garden = HotspotId::DrivewayUnlockGardenRight;
    StartOnMap({Garden}, {}, [&](PlayerModel& player) {
        const int level = player.Config().HotspotDefinitions[Garden].UnlockedAtLevel;
        player.ProgressState->SetCurrentPlayerLevel(level - 1);
        player.Wallet->SetAmountOfExperience(100000);
    });
    EXPECT_FALSE(MarkerOf(Garden)->CanBeUnlocked());
    EXPECT_EQ(Hotspots().GetCompletableMergeGoalsAmount(), 0);

    Click("Level");
    ASSERT_TRUE(AwaitPopup(MenuTags::playerLevelPopupMenuTag));
    Click("LevelUp");
    EXPECT_TRUE(MarkerOf(Garden)->CanBeUnlocked());
    EXPECT_EQ(Hotspots().GetCompletableMergeGoalsAmount(), 1);
    static_cast<void>(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }, 1));
}

} // namespace
} // namespace Client
