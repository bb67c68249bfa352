// The estate's first task played by the pointer against the test server, which replays every action: the marker, the
// board, the merges that make what the task asks for, and the completion.
#include <thread>

#include "client/app/deployment/deployment_config.h"
#include "client/app/session/sdk_host.h"
#include "client/map/camera/map_camera.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/scene/scenes.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/item_type.h"
#include "logic/game_logic.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/connection/connection_types.h"
#include "tests/client/play/peer_play.h"
#include "tests/support/client/board_moves.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace BoardMoves;
using namespace Engine;
using namespace GameLogic;

constexpr HotspotId FirstTask = HotspotId::DrivewayRemoveTrash1;
// Bounds the loop in MakeGloves, so that a board that never yields the gloves fails the test
// instead of hanging it. If each move only waited, 200 moves of 30 seconds would pass 6000 seconds
// of game time.
constexpr int MostMoves = 200;

class EstateOnlineTest : public OnThePeer<BoardTest> {
protected:
    void ClickMarker(HotspotId id) {
        const std::optional<QVector3D> point = MapCamera::Instance()->GetHotspotScreenPosition(id);
        // A missing marker ends only this helper, before the empty point is read; the test itself
        // runs on to its own next assertion.
        ASSERT_TRUE(point) << ToString(id) << " shows no marker";
        Click(Vector2(point->x(), point->y()));
    }

    // The tag alone is not enough, since the popup may still be in transition when its button is
    // clicked. With no popup open the tag matches nothing, and the wait goes on.
    [[nodiscard]] bool AwaitMergeGoal() {
        return StepUntil([] {
            const MenuController& menus = *MenuController::Instance();
            return menus.OpenMenuTag() == std::string(MenuTags::mergeGoalsPopupMenuTag) && !menus.IsInTransition();
        });
    }

    /// Merges and spawns until the board holds the gloves that the first task asks for.
    bool MakeGloves() {
        for (int move = 0; move < MostMoves; ++move) {
            if (!FindFreeItems(Board(), [](const MergeItem& item) {
                     return item.ItemType() == ItemType::GardenGloves_03;
                 }).empty())
                return true;
            // Merges come before spawns because they free cells, which a producer needs for what
            // it makes.
            if (const std::vector<Move> merges = FindMerges(Board()); !merges.empty()) {
                DragItem(merges.front().From, merges.front().To);
                // A merge may ask for confirmation, and the board stands still until that popup is
                // answered.
                if (MenuController::Instance()->HasMenuOpen()) Click("Confirm");
            } else if (const Cells producers = FindFreeItems(
                           Board(), [](const MergeItem& item) { return item.Activation().CanBeActivated(); });
                       !producers.empty() && Board().HasEmptySpace() && Player().Wallet->HasEnoughEnergy(1)) {
                // The first tap selects a producer and the next one activates it, so one that is
                // still selected from the last move gets a single tap.
                if (Controller().SelectedCoordinate() != producers.front()) Tap(producers.front());
                Tap(producers.front());
            } else {
                // Reached when nothing merges and a ready producer, an empty cell or energy is
                // lacking.
                SkipTime(VantDuration::FromSeconds(30));
            }
            // The result is dropped on purpose: the next move is chosen from the model, and this
            // only lets the views catch up.
            static_cast<void>(SettlesOnModel());
        }
        return false;
    }
};

TEST_F(EstateOnlineTest, TheServerReplaysTheFirstTaskWithoutAMismatch) {
    StartGame();
    MapCamera::Instance()->AllowInputDialogueRunner();
    ASSERT_TRUE(HotspotController::Instance()->TryToActivateHotspot(FirstTask, true));
    MapCamera::Instance()->MoveToHotspot(FirstTask);
    Advance(1);

    ClickMarker(FirstTask);
    ASSERT_TRUE(AwaitMergeGoal());
    Click("ActionButton");
    ASSERT_TRUE(StepUntil([] { return Controller().VisualStatus() == MenuStatus::Visible; }));
    ASSERT_TRUE(MakeGloves()) << "The board never made the gloves";
    LeaveBoard();

    ClickMarker(FirstTask);
    ASSERT_TRUE(AwaitMergeGoal());
    // The same button led to the board before; with the gloves made, it completes the task.
    Click("ActionButton");
    ASSERT_TRUE(
        StepUntil([] { return HotspotController::Instance()->IsHotspotVisible(HotspotId::DrivewayRemoveTree); }));
    EXPECT_TRUE(Player().ProgressState->HasHotspotBeenCompleted(FirstTask));

    // The server replays actions after the client has applied them, so its state is polled. The
    // mismatch count is read only afterwards, as an earlier zero could mean that nothing had been
    // replayed yet.
    EXPECT_TRUE(StepUntil([this] {
        return _play.Peer().With([](PeerState& state) {
            const auto& player = Cast<PlayerModel>(state.Accounts[0].Player.Model());
            return player.ProgressState->HasHotspotBeenCompleted(FirstTask) &&
                   player.ProgressState->IsHotspotVisible(HotspotId::DrivewayRemoveTree);
        });
    }));
    EXPECT_EQ(_play.Peer().With([](PeerState& state) { return state.Accounts[0].Player.NumMismatches; }), 0);
    EXPECT_THAT(_play.Peer().With([](PeerState& state) { return state.Violations; }), testing::IsEmpty());
}

} // namespace
} // namespace Client
