// What the client needs of the object that runs its player during one session: executing actions, turning wall-clock
// time into ticks, and keeping the server informed of both.
#pragma once

#include <concepts>
#include <cstdint>

#include "sdk/core/enum.h"
#include "sdk/core/pointers.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/model/actions/player_action.h"
#include "sdk/model/journal/journal_position.h"

namespace Vantor {

class IClientPlayerModelJournal;
struct PlayerChecksumMismatch;
struct PlayerChecksumMismatchDetails;
struct PlayerEnqueueSynchronizedServerAction;
struct PlayerExecuteUnsynchronizedServerAction;

/// Which steps get a checksum: all; the last of each flush; or each action and the last tick of each frame.
VANT_ENUM(ChecksumGranularity, PerOperation = 0, PerBatch = 1, PerActionSingleTickPerFrame = 2);

class IPlayerClientContext {
public:
    virtual ~IPlayerClientContext() = default;

    virtual IClientPlayerModelJournal& Journal() = 0;
    virtual VantDuration GetAccumulatedTimeSinceLastTick() const = 0;
    virtual VantTime LastUpdateTimeDebug() const = 0;

    /// Numbers the action and executes it at once. The journal keeps it until the server has confirmed it.
    virtual VantActionResult ExecuteAction(Shared<PlayerActionBase> action, int32_t& actionId) = 0;
    VantActionResult ExecuteAction(Shared<PlayerActionBase> action) {
        int32_t actionId = 0;
        return ExecuteAction(std::move(action), actionId);
    }
    template <std::derived_from<PlayerActionBase> TAction>
    VantActionResult ExecuteAction(TAction action) {
        return ExecuteAction(MakeShared<TAction>(std::move(action)));
    }
    /// Runs only the action's checks.
    virtual VantActionResult DryExecuteAction(const PlayerActionBase& action) = 0;

    /// Both return the action that the message carried.
    virtual Shared<const PlayerActionBase> ExecuteServerAction(const PlayerExecuteUnsynchronizedServerAction&) = 0;
    virtual Shared<const PlayerActionBase> ExecuteServerAction(const PlayerEnqueueSynchronizedServerAction&) = 0;
    virtual void HandleGuildTransactionResponse(Shared<const PlayerTransactionFinalizingActionBase> action,
                                                int32_t trackingId) = 0;

    /// Once a frame: runs the ticks that have fallen due and sends what is worth sending.
    virtual void Update(VantTime currentTime) = 0;
    /// Sends everything unsent, even if it is only ticks.
    virtual void FlushActions() = 0;
    virtual void MarkPendingActionsAsFlushed() = 0;

    /// Works out how the client's state differs from the server's. The session cannot go on afterwards.
    virtual PlayerChecksumMismatchDetails ResolveChecksumMismatch(const PlayerChecksumMismatch& mismatch) = 0;
    /// Forgets the operations that the server has acknowledged.
    virtual void PurgeSnapshotsUntil(JournalPosition position) = 0;
    /// Final: a new session gets a new context.
    virtual void OnDisconnected() = 0;
};

} // namespace Vantor
