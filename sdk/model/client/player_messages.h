// The messages by which client and server keep one player's timeline in step, and the player's requests about the
// account.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/model/actions/player_action.h"
#include "sdk/model/journal/journal_position.h"
#include "sdk/model/message.h"
#include "sdk/serialization/vant_serialized.h"

namespace Vantor {

/// The client's operations since its last flush.
struct PlayerFlushActions final : VantMessage {
    struct Operation {
        Shared<const PlayerActionBase> Action; // Null for a tick.
        int32_t NumSteps = 0;
        int32_t StartTick = 0;
        int32_t OperationIndex = 0;

        Operation() = default;
        Operation(JournalPosition start, Shared<const PlayerActionBase> action, int32_t numSteps)
            : Action(std::move(action)), NumSteps(numSteps), StartTick(start.Tick), OperationIndex(start.Operation) {}

        /// The position with which the server acknowledges the operation.
        JournalPosition EndPosition() const {
            return JournalPosition::FromTickOperationStep(StartTick, OperationIndex, NumSteps);
        }
    };

    /// Kept serialized, because actions can be read only by someone who has the player's config.
    VantSerialized<std::vector<Operation>> Operations;
    /// One for each step of each operation; 0 where none was computed.
    std::vector<uint32_t> Checksums;

    PlayerFlushActions() = default;
    PlayerFlushActions(const std::vector<Operation>& operations, std::vector<uint32_t> checksums, int32_t logicVersion);
};
VANT_DECLARE(PlayerFlushActions::Operation);
VANT_DECLARE(PlayerFlushActions);

/// The server has verified everything before the position.
struct PlayerAckActions final : VantMessage {
    int32_t UntilPositionTick = 0;
    int32_t UntilPositionOperation = 0;
    int32_t UntilPositionStep = 0;

    PlayerAckActions() = default;
    explicit PlayerAckActions(JournalPosition until)
        : UntilPositionTick(until.Tick), UntilPositionOperation(until.Operation), UntilPositionStep(until.Step) {}

    JournalPosition UntilPosition() const {
        return JournalPosition::FromTickOperationStep(UntilPositionTick, UntilPositionOperation, UntilPositionStep);
    }
};
VANT_DECLARE(PlayerAckActions);

/// An action that the server has already executed on its own copy.
struct PlayerExecuteUnsynchronizedServerAction final : VantMessage {
    VantSerialized<PlayerActionBase> Action;
    int32_t TrackingId = 0;

    PlayerExecuteUnsynchronizedServerAction() = default;
    PlayerExecuteUnsynchronizedServerAction(VantSerialized<PlayerActionBase> action, int32_t trackingId)
        : Action(std::move(action)), TrackingId(trackingId) {}
};
VANT_DECLARE(PlayerExecuteUnsynchronizedServerAction);

/// An action that the server executes when it meets its marker in a flush.
struct PlayerEnqueueSynchronizedServerAction final : VantMessage {
    VantSerialized<PlayerActionBase> Action;
    int32_t TrackingId = 0;

    PlayerEnqueueSynchronizedServerAction() = default;
    PlayerEnqueueSynchronizedServerAction(VantSerialized<PlayerActionBase> action, int32_t trackingId)
        : Action(std::move(action)), TrackingId(trackingId) {}
};
VANT_DECLARE(PlayerEnqueueSynchronizedServerAction);

/// An operation has led to another state on the server. The states are in the form that checksums are taken of.
struct PlayerChecksumMismatch final : VantMessage {
    /// The `ActionIndex` that names the tick and none of its actions.
    static constexpr int32_t TickItself = -1;

    int32_t Tick = 0;
    int32_t ActionIndex = 0;
    Nullable<std::vector<uint8_t>> AfterState;
    Nullable<std::vector<uint8_t>> BeforeState;

    PlayerChecksumMismatch() = default;
    PlayerChecksumMismatch(int32_t tick, int32_t actionIndex, Nullable<std::vector<uint8_t>> afterState,
                           Nullable<std::vector<uint8_t>> beforeState)
        : Tick(tick),
          ActionIndex(actionIndex),
          AfterState(std::move(afterState)),
          BeforeState(std::move(beforeState)) {}
};
VANT_DECLARE(PlayerChecksumMismatch);

/// The client's answer to a mismatch.
struct PlayerChecksumMismatchDetails final : VantMessage {
    int32_t TickNumber = 0;
    /// Holds a null action for a tick, and is empty when the client no longer had the operation.
    VantSerialized<PlayerActionBase> Action;
    Nullable<std::string> PlayerModelDiff;

    PlayerChecksumMismatchDetails() = default;
    PlayerChecksumMismatchDetails(int32_t tickNumber, VantSerialized<PlayerActionBase> action,
                                  std::string playerModelDiff)
        : TickNumber(tickNumber), Action(std::move(action)), PlayerModelDiff(std::move(playerModelDiff)) {}
};
VANT_DECLARE(PlayerChecksumMismatchDetails);

struct PlayerChangeOwnNameRequest final : VantMessage {
    Nullable<std::string> NewName;

    PlayerChangeOwnNameRequest() = default;
    explicit PlayerChangeOwnNameRequest(std::string newName) : NewName(std::move(newName)) {}
};
VANT_DECLARE(PlayerChangeOwnNameRequest);

struct PlayerScheduleDeletionRequest final : VantMessage {};
VANT_DECLARE(PlayerScheduleDeletionRequest);

struct PlayerCancelScheduledDeletionRequest final : VantMessage {};
VANT_DECLARE(PlayerCancelScheduledDeletionRequest);

/// The server's record, in the player model, of the synchronized actions that the client has yet to execute.
struct PlayerPendingSynchronizedServerActions {
    Nullable<std::vector<VantSerialized<PlayerActionBase>>> PendingActions;
};
VANT_DECLARE(PlayerPendingSynchronizedServerActions);

} // namespace Vantor
