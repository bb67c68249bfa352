/*
 * Fills, clears and resets garage clean-up boards for development builds. Filling and clearing
 * work on the first active event and fail without one, while the level reset runs over the active
 * events and succeeds even if there are none. Slots are handled as one running number and split
 * into row and column only when the board is accessed.
 */
#include "logic/actions/debug/garage_cleanup_debug_actions.h"

#include <numeric>

#include "logic/actions/action_codes.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/player/player_model.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

// Short name for the board's dimensions, which turn a slot number into a position and bound the
// loops.
constexpr BoardSizeInfo Size = GarageCleanupEventInfo::BoardSize;

// The front of the active list, or null if it is empty. Callers have to check for null.
GarageCleanupEventModel* FirstActiveEvent(PlayerModel& player) {
    const auto events = player.GarageCleanupEvents->GetActiveStates(player);
    return events.empty() ? nullptr : events.front();
}

// Slots are numbered row by row: on a board 5 wide, slot 7 is row 7 / 5 = 1, column 7 % 5 = 2.
// FillRandomGarageCleanupBoardSlot splits its slot in the same way.
GarageCleanupEventBoardSlotModel& SlotOf(GarageCleanupEventBoardModel& board, int32_t slot) {
    return board.SlotAt(slot / Size.Width, slot % Size.Width);
}

/// The first slot if it is open. Otherwise it draws among all slots until it hits an open one; the server's replay
/// makes the same draws.
int32_t PickOpenSlot(GarageCleanupEventBoardModel& board, RandomPCG& random) {
    std::vector<int32_t> candidates(Size.Size());
    std::iota(candidates.begin(), candidates.end(), 0);

    int32_t slot = 0;
    while (SlotOf(board, slot).IsFilled) {
        slot = random.Choice(candidates);
        // A drawn slot leaves the list, so no slot is drawn twice and the loop must end if one is
        // open. Slot 0 is still in the list at first and can cost a draw. The caller has to make
        // sure that the board is not full, or the list would run empty.
        std::erase(candidates, slot);
    }
    return slot;
}

} // namespace

VANT_CLASS(FillRandomGarageCleanupBoardSlot, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::FillRandomGarageCleanupBoardSlot),
    Attribute(DevelopmentOnlyAction{}));

VantActionResult FillRandomGarageCleanupBoardSlot::Execute(PlayerModel& player, bool commit) const {
    GarageCleanupEventModel* event = FirstActiveEvent(player);
    if (!event || event->IsFilled()) return VantActionResult::UnknownError;
    // Leaves before the draw, so a call without commit does not advance the player's random
    // numbers.
    if (!commit) return ActionResult::Success;

    const int32_t slot = PickOpenSlot(*event->BoardModel, *player.Random);
    event->FillSlot(player, slot / Size.Width, slot % Size.Width);
    return ActionResult::Success;
}

VANT_CLASS(ClearGarageCleanupBoard, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::ClearGarageCleanupBoard),
    Attribute(DevelopmentOnlyAction{}));

VantActionResult ClearGarageCleanupBoard::Execute(PlayerModel& player, bool commit) const {
    GarageCleanupEventModel* event = FirstActiveEvent(player);
    if (!event) return VantActionResult::UnknownError;
    if (!commit) return ActionResult::Success;

    // The claimed patterns go together with the slots; otherwise an empty board would still count
    // patterns as claimed.
    for (int32_t slot = 0; slot < Size.Size(); ++slot) SlotOf(*event->BoardModel, slot).IsFilled = false;
    event->BoardModel->PatternsClaimed.clear();
    return ActionResult::Success;
}

VANT_CLASS(ResetGarageCleanupLevel, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::ResetGarageCleanupLevel),
    Attribute(DevelopmentOnlyAction{}));

VantActionResult ResetGarageCleanupLevel::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    for (GarageCleanupEventModel* event : player.GarageCleanupEvents->GetActiveStates(player))
        event->ResetLevel(player);
    return ActionResult::Success;
}

} // namespace GameLogic
