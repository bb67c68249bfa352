// The hotspots of the map scene: what opens, what each marker shows, and a completion to its end, also where the
// scene or the config lacks a part.
#include "client/analytics/analytics_collector.h"
#include "client/map/debris/debris_controller.h"
#include "client/map/hotspots/hotspot_analytics.h"
#include "engine/graphics/graphic.h"
#include "engine/scene/object.h"
#include "logic/board/item_type.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/wallet/wallet.h"
#include "tests/client/map/map_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

using HotspotControllerTest = MapTest;

/// A hotspot that the sample game names but does not define.
constexpr HotspotId Undefined = HotspotId::DrivewayPlaceLamps1;

// Covers three different refusals: a completed hotspot, one that is already open, and one that is
// neither but whose parent is not completed.
TEST_F(HotspotControllerTest, RefusesToOpenWhatTheSharedRuleRefuses) {
    StartOnMap({HotspotId::DrivewayRemoveTree}, {HotspotId::DrivewayRemoveTrash1});
    std::vector<HotspotId> opened;
    // The handler writes to the vector by reference, so the vector is declared first and outlives
    // the subscription.
    const auto subscription = Hotspots().HotspotBecameVisible.Subscribe([&](HotspotId id) { opened.push_back(id); });

    const struct {
        HotspotId Id;
        const char* Answer;
    } refusals[] = {
        {HotspotId::DrivewayRemoveTrash1, "AlreadyCompleted"},
        {HotspotId::DrivewayRemoveTree, "AlreadyVisible"},
        {HotspotId::VellmoorStairsRemoveTrash, "ParentNotCompleted"},
    };
    for (const auto& refusal : refusals) {
        // The cases share the same lines, so the trace tells which one failed.
        SCOPED_TRACE(refusal.Answer);
        EXPECT_FALSE(Hotspots().TryToActivateHotspot(refusal.Id, true));
        EXPECT_TRUE(Logged(refusal.Answer));
    }
    // A refusal must leave no trace: no event for any of the three, and no change in the stored
    // progress. Only the stairs can show the latter, since the tree was visible from the start and
    // the trash already completed.
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(Player().ProgressState->IsHotspotVisible(HotspotId::VellmoorStairsRemoveTrash));
}

// Opening and marking are separate steps: the second argument decides on the marker, while the
// event, the visible state and the wanted items come either way.
TEST_F(HotspotControllerTest, OpensWithoutItsMarkerForALaterStep) {
    StartOnMap({});
    std::vector<HotspotId> opened;
    const auto subscription = Hotspots().HotspotBecameVisible.Subscribe([&](HotspotId id) { opened.push_back(id); });

    // Checked before the opening too, so that the change to true below can only come from it.
    EXPECT_FALSE(Hotspots().IsActiveMergeGoalItem(ItemType::GardenGloves_03));
    ASSERT_TRUE(Hotspots().TryToActivateHotspot(HotspotId::DrivewayRemoveTrash1, false));
    EXPECT_EQ(opened, std::vector{HotspotId::DrivewayRemoveTrash1});
    EXPECT_TRUE(Hotspots().IsHotspotVisible(HotspotId::DrivewayRemoveTrash1));
    EXPECT_TRUE(Hotspots().IsActiveMergeGoalItem(ItemType::GardenGloves_03));
    // Only the exact item asked for counts, not the lower step that merges into it.
    EXPECT_FALSE(Hotspots().IsActiveMergeGoalItem(ItemType::GardenGloves_02));
    EXPECT_EQ(MarkerOf(HotspotId::DrivewayRemoveTrash1), nullptr);

    // Fetching gives a marker to a hotspot that is already visible but has none.
    Hotspots().FetchAllHotspots();
    EXPECT_NE(MarkerOf(HotspotId::DrivewayRemoveTrash1), nullptr);
}

// The stored player has completed the trash but has nothing open, so its one follow-up, the tree,
// is what the recovery finds missing.
TEST_F(HotspotControllerTest, OpensTheFollowUpsThatAStoredCompletionLeftClosed) {
    StartOnMap({}, {HotspotId::DrivewayRemoveTrash1});
    EXPECT_TRUE(Logged("Recovering 1 missing hotspots."));
    // The recovery comes before the anchors are found, so its marker waits for them.
    EXPECT_TRUE(TakeError("Trying to open a hotspot that does not exist: <color=white>DrivewayRemoveTree"));
    // The error above concerns the marker alone: the tree is open in the progress, and its marker
    // is there once the start is through.
    EXPECT_TRUE(Hotspots().IsHotspotVisible(HotspotId::DrivewayRemoveTree));
    EXPECT_NE(MarkerOf(HotspotId::DrivewayRemoveTree), nullptr);
}

TEST_F(HotspotControllerTest, KeepsTheFirstOfTwoAnchorsOfAHotspot) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    // Kept for comparison, as the second fetch could otherwise swap the anchor unnoticed.
    QQuickItem* first = Hotspots().GetHotspot(HotspotId::DrivewayRemoveTrash1)->Object();
    Make(R"(HotspotAnchor { objectName: "SecondTrash"; hotspot: "DrivewayRemoveTrash1"; x: 100; y: 100 })",
         Find("Hotspots"));

    // The new anchor is only met by another fetch, which finds the same hotspot ID for a second
    // time.
    Hotspots().FetchAllHotspots();
    EXPECT_TRUE(TakeError("but it has already been added for game object"));
    EXPECT_EQ(Hotspots().GetHotspot(HotspotId::DrivewayRemoveTrash1)->Object(), first);
    // Markers are children of their anchor, so an anchor without children was given none.
    EXPECT_TRUE(ChildrenOf(Find("SecondTrash")).empty());
}

TEST_F(HotspotControllerTest, LeavesOutAHotspotWithoutDefinitionAfterSayingSo) {
    // A stored player loses such hotspots at the session's start; the developers' tools can still open one.
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    // With an anchor in place, the missing marker below can only be due to the missing definition.
    Make(R"(HotspotAnchor { objectName: "Lamps"; hotspot: "DrivewayPlaceLamps1"; x: 300; y: 300 })", Find("Hotspots"));
    Hotspots().FetchAllHotspots();

    // One call reports three errors, because the needed items, the marker and the completable
    // count each miss the definition on their own.
    Hotspots().ForceActivateHotspotDebug(Undefined, true);
    EXPECT_TRUE(TakeError("Trying to add needed items into active hotspot but hotspot ID: DrivewayPlaceLamps1"));
    EXPECT_TRUE(TakeError("Trying to make hotspot visually visible but hotspot ID: DrivewayPlaceLamps1"));
    EXPECT_TRUE(TakeError("Trying to update completable merge goals amount but hotspot ID: DrivewayPlaceLamps1"));
    // The hotspot still counts as open in spite of the errors; what it lacks is the marker, and
    // the other hotspot keeps its own.
    EXPECT_TRUE(Hotspots().IsHotspotVisible(Undefined));
    EXPECT_EQ(MarkerOf(Undefined), nullptr);
    EXPECT_NE(MarkerOf(HotspotId::DrivewayRemoveTrash1), nullptr);
    EXPECT_EQ(Hotspots().GetCompletableMergeGoalsAmount(), 0);

    EXPECT_FALSE(Hotspots().ForceCompleteHotspot(Undefined, true));
    EXPECT_TRUE(TakeError("Trying to force complete hotspot ID: DrivewayPlaceLamps1 that does not have definition!"));
}

TEST_F(HotspotControllerTest, CompletesAHotspotWhoseAnchorIsGoneWithoutMarkerOrCamera) {
    // The gloves that the goal asks for lie on the board, so the completion is not refused for
    // want of the item.
    StartOnBoard({{{0, 0}, ItemType::GardenGloves_03}},
                 [](PlayerModel& player) { player.ProgressState->AddVisibleHotspot(HotspotId::DrivewayRemoveTrash1); });
    LeaveBoard();
    DestroyObject(Hotspots().GetHotspot(HotspotId::DrivewayRemoveTrash1)->Object());
    Step();
    // Fetches again while the hotspot is still open in the progress but its anchor is gone.
    Hotspots().FetchAllHotspots();
    // The result is dropped, so this line asserts nothing about whether the error was logged.
    static_cast<void>(TakeError("Hotspot DrivewayRemoveTrash1 does not have a HotspotMarker"));
    // Taken after the setup, so that any later difference comes from the completion.
    const Vector2 camera = Camera().GetCameraPosition();
    std::vector<HotspotId> completed;
    const auto subscription = Hotspots().HotspotCompleted.Subscribe([&](HotspotId id) { completed.push_back(id); });

    ASSERT_TRUE(Hotspots().TryToCompleteHotspot(HotspotId::DrivewayRemoveTrash1));
    // The event and the follow-up's opening are there as soon as the call returns; only the tree's
    // marker needs time, hence the wait after them.
    EXPECT_EQ(completed, std::vector{HotspotId::DrivewayRemoveTrash1});
    EXPECT_TRUE(Hotspots().IsHotspotVisible(HotspotId::DrivewayRemoveTree));
    ASSERT_TRUE(StepUntil([] { return MarkerOf(HotspotId::DrivewayRemoveTree) != nullptr; }, 3));
    EXPECT_EQ(Camera().GetCameraPosition(), camera);
    // The rubbish is cleared from the map even though the hotspot's own anchor no longer exists.
    EXPECT_EQ(Find<Graphic>("Trash1Bags")->Alpha(), 0);
}

TEST_F(HotspotControllerTest, CountsWhatCanBeCompletedAndGivesTheItemsBackWhenAGoalIsDone) {
    // Two goals want the same gloves; the unlock area counts once its level is reached.
    StartOnBoard({{{0, 0}, ItemType::GardenGloves_03}, {{1, 0}, ItemType::GardenGloves_03}}, [](PlayerModel& player) {
        // Two merge goals and one unlock area, written straight into the progress instead of being
        // opened through the controller.
        for (const HotspotId id : {HotspotId::DrivewayRemoveTrash1, HotspotId::VellmoorStairsRemoveTrash,
                                   HotspotId::DrivewayUnlockGardenRight}) {
            player.ProgressState->AddVisibleHotspot(id);
        }
        player.ProgressState->SetCurrentPlayerLevel(5);
    });
    // The level has brought the events, whose start popups have opened over the board.
    Advance(1.5);
    while (CloseAPopup()) Advance(1);
    LeaveBoard();
    // Two goals with their gloves on the board plus the unlock area make 3.
    EXPECT_EQ(Hotspots().GetCompletableMergeGoalsAmount(), 3);
    // Each of the two goals asks for one pair, 1 + 1 = 2; the unlock area adds none. `at` throws
    // if the item is not listed, so a missing entry cannot pass as zero.
    EXPECT_EQ(Hotspots().ItemsInActiveHotspots().at(ItemType::GardenGloves_03), 2);
    EXPECT_TRUE(MarkerOf(HotspotId::DrivewayRemoveTrash1)->CanBeCompleted());
    EXPECT_TRUE(MarkerOf(HotspotId::DrivewayUnlockGardenRight)->CanBeUnlocked());

    ASSERT_TRUE(Hotspots().TryToCompleteHotspot(HotspotId::DrivewayRemoveTrash1));
    // The completed goal gives back its share, 2 - 1 = 1, and the item stays wanted because the
    // stairs still ask for it.
    EXPECT_EQ(Hotspots().ItemsInActiveHotspots().at(ItemType::GardenGloves_03), 1);
    EXPECT_TRUE(Hotspots().IsActiveMergeGoalItem(ItemType::GardenGloves_03));
    // The stairs and the unlock area remain, 3 - 1 = 2. The tree that opens next asks for garden
    // tools, which are not on the board, so it adds nothing.
    EXPECT_EQ(Hotspots().GetCompletableMergeGoalsAmount(), 2);
    // Completing the first goal used up one pair of gloves; the second still serves the stairs.
    EXPECT_TRUE(MarkerOf(HotspotId::VellmoorStairsRemoveTrash)->CanBeCompleted());
}

/// Keeps what the hotspots report.
struct RecordingCollector final : IAnalyticsCollector {
    void RegisterEvent(const CommonAnalyticsEventData& event) override { Events.push_back(event); }
    void UpdateProperties(const std::vector<UserProperty>& properties) override {
        // Appends instead of replacing, so the properties of successive reports pile up in call
        // order and the newest is at the back.
        Properties.insert(Properties.end(), properties.begin(), properties.end());
    }

    std::vector<CommonAnalyticsEventData> Events;
    std::vector<UserProperty> Properties;
};

// Calls the reporting functions directly with a collector of its own, so only these two reports
// are recorded.
TEST_F(HotspotControllerTest, ReportsAnOpenedAndACompletedGoalWithItsAreaAndTheCounts) {
    // Two hotspots are open and 17 are completed; the trash itself is still open, so completing it
    // would be the 18th.
    StartOnMap(
        {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayUnlockGardenRight},
        {HotspotId::DrivewayGateRemoveLongGrass, HotspotId::DrivewayGateRemoveFallenTree,
         HotspotId::DrivewayGateRemoveGroundDirt, HotspotId::DrivewayGateClearVellmoorSign,
         HotspotId::DrivewayRemoveLeaves1, HotspotId::DrivewayRemoveGrass, HotspotId::DrivewayRemoveLeaves2,
         HotspotId::DrivewayPrepareFlowerbed1, HotspotId::DrivewayPlantFlower1, HotspotId::DrivewayPrepareFlowerbed2,
         HotspotId::DrivewayPlantFlower2, HotspotId::DrivewayStatueRemoveBranches,
         HotspotId::DrivewayStatueRemoveWoodClutter, HotspotId::DrivewayStatueRemoveTarpaulin,
         HotspotId::DrivewayStatueCleanUp, HotspotId::DrivewayStatuePlantFlowers, HotspotId::DrivewayFixPavement});
    RecordingCollector collector;
    const HotspotDefinition& trash = Player().Config().HotspotDefinitions[HotspotId::DrivewayRemoveTrash1];

    HotspotAnalyticsExtensions::MergeGoalUnlocked(collector, Player(), trash);
    // An assertion that stops the test, since the next lines read the first event and must not do
    // so on an empty list.
    ASSERT_EQ(collector.Events.size(), 1u);
    EXPECT_EQ(collector.Events[0].EventType, AnalyticsEventType::MergeGoalUnlocked);
    EXPECT_EQ(collector.Events[0].EventName, "DrivewayRemoveTrash1");
    // Compares the whole set, so an additional parameter would fail as well.
    EXPECT_EQ(collector.Events[0].Parameters, (AnalyticsParameters{{"area_name", std::string("Driveway")}}));
    // The unlock area is visible too, but only merge goals count.
    EXPECT_EQ(collector.Properties, (std::vector<UserProperty>{{"merge_goals_open", "1"}}));

    // The completed count is handed in by the caller and sent on as text, here 18 as "18"; the
    // open count above is worked out from the player instead.
    HotspotAnalyticsExtensions::MergeGoalCompleted(collector, trash, 18);
    EXPECT_EQ(collector.Events.back().EventType, AnalyticsEventType::MergeGoalCompleted);
    // Read from the back because the open count of the first report is still in the list.
    EXPECT_EQ(collector.Properties.back(), (UserProperty{"merge_goals_completed", "18"}));
}

} // namespace
} // namespace Client
