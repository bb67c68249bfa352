// The board actions on the board of a timed event, which has a pocket of its own and exists only while the event runs.
#include "logic/actions/board/item_actions.h"
#include "logic/actions/board/storage_actions.h"
#include "logic/actions/progress/hotspot_actions.h"
#include "logic/board/merge_board.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_extensions.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/wallet/wallet.h"
#include "tests/support/logic/action_checks.h"
#include "tests/support/logic/event_game.h"

namespace GameLogic {
namespace {

// The event is added in the constructor but is not yet running. A test has to run the clock to its
// hour before it uses the board.
class EventBoardActions : public ActionChecks<EventTest> {
protected:
    /// The event's board starts with a Bottle_02 here.
    static constexpr Coordinate Corner{0, 0};
    static constexpr int32_t FairIsRunning = 24;

    EventBoardActions() { AddFair(); }

    // Valid only while the event runs, since the result of the lookup is dereferenced without a
    // check.
    MergeBoard& Board() { return *Player().TryGetMergeBoard(FairBoard); }

    const MergeBoardId FairBoard = MergeBoardId::FromString("FairBoard");
};

TEST_F(EventBoardActions, ItemsMoveThroughTheEventsOwnPocket) {
    // Before the event starts its board does not exist, so the id is refused just like an unknown
    // one.
    EXPECT_TRUE(Refuses(TryMasterFunctionsSellItemFromBoard(FairBoard, Corner), ActionResult::InvalidMergeBoardId));
    RunToHour(FairIsRunning);
    EXPECT_TRUE(Succeeds(TryMasterFunctionsSellItemFromBoard(FairBoard, Corner)));

    BoardEventModel* fair = PlayerExtensions::FindActiveEventOfBoard(Player(), FairBoard);
    // The empty cells are listed once, before the loop fills them, and they include the corner
    // whose bottle was just sold. Afterwards the board is full, with a drawer in the corner.
    for (const Coordinate cell : Board().GetAllEmptySlots()) {
        Player().Wallet->AddItemToPocket(ItemType::Drawer_01, FairBoard, fair);
        EXPECT_TRUE(Succeeds(TryToMovePocketItemToBoard(FairBoard, cell)));
    }
    // The bottle returns to its old cell although that is taken. The drawer standing there moves
    // to the event's pocket, which is the single entry expected below.
    EXPECT_TRUE(Succeeds(TryMasterFunctionsUndoSellItem(FairBoard)));

    EXPECT_EQ(Board().FindFirstItemOfCertainType(ItemType::Bottle_02), Corner);
    EXPECT_THAT(Player().Wallet->GetAllItemsInPocket(FairBoard, fair), testing::ElementsAre(ItemType::Drawer_01));
    EXPECT_THAT(Pocket(), testing::IsEmpty());
}

TEST_F(EventBoardActions, ItsItemsDoNotCountForAHotspot) {
    HotspotDefinition goal;
    goal.Id = HotspotId::DrivewayRemoveTree;
    goal.Type = HotspotType::MergeGoal;
    goal.Requirements = RequirementList{MakeShared<PlayerItemRequirement>(ItemType::Bottle_02, 1)};
    Config().HotspotDefinitions.Add(goal);
    RunToHour(FairIsRunning);
    // Made visible so that the unmet requirement is what stops the hotspot.
    Player().ProgressState->AddVisibleHotspot(goal.Id);

    // Makes sure that the board does hold the bottle the goal asks for; otherwise the refusal
    // would prove nothing.
    ASSERT_EQ(Board().CountItemsOfType(ItemType::Bottle_02), 1);
    EXPECT_TRUE(RefusesOnCommit(TryToCompleteHotspot(goal.Id), VantActionResult::UnknownError));
}

} // namespace
} // namespace GameLogic
