// Runs the client's player on a leader journal and streams the journal to the server.
#pragma once

#include <functional>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/ids/entity_id.h"
#include "sdk/model/client/client_player_model_journal.h"
#include "sdk/model/client/player_client_context.h"
#include "sdk/model/message.h"

namespace Vantor {

struct PlayerClientContextSettings {
    LogChannel Log = LogChannel::Empty();
    Shared<IPlayerModelBase> PlayerModel;
    int32_t CurrentOperation = 0;
    EntityId PlayerId;
    int32_t LogicVersion = 0;
    Shared<ITimelineHistory> TimelineHistory;
    /// The result is ignored: a session that has lost a message is lost itself, and says so through `OnDisconnected`.
    std::function<bool(MessagePtr)> SendMessageToServer;
    bool EnableConsistencyChecks = false;
    ChecksumGranularity Granularity = ChecksumGranularity::PerActionSingleTickPerFrame;
    /// The wall-clock time from which ticks are counted.
    VantTime StartTime;
};

class DefaultPlayerClientContext : public IPlayerClientContext {
public:
    explicit DefaultPlayerClientContext(PlayerClientContextSettings settings);

    EntityId PlayerId() const { return _playerId; }
    /// How long ticks may stay unsent when there is no action to send with them.
    virtual VantDuration ActionFlushInterval() const;

    ClientPlayerModelJournal& Journal() override { return _playerJournal; }
    VantDuration GetAccumulatedTimeSinceLastTick() const override { return _timeSinceLastTick; }
    VantTime LastUpdateTimeDebug() const override { return _currentTime; }

    using IPlayerClientContext::ExecuteAction;
    VantActionResult ExecuteAction(Shared<PlayerActionBase> action, int32_t& actionId) override;
    VantActionResult DryExecuteAction(const PlayerActionBase& action) override;
    Shared<const PlayerActionBase> ExecuteServerAction(const PlayerExecuteUnsynchronizedServerAction& message) override;
    Shared<const PlayerActionBase> ExecuteServerAction(const PlayerEnqueueSynchronizedServerAction& message) override;
    void HandleGuildTransactionResponse(Shared<const PlayerTransactionFinalizingActionBase> action,
                                        int32_t trackingId) override;

    void Update(VantTime currentTime) override;
    void FlushActions() override { FlushPendingActions(/*force=*/true); }
    void MarkPendingActionsAsFlushed() override;

    PlayerChecksumMismatchDetails ResolveChecksumMismatch(const PlayerChecksumMismatch& mismatch) override;
    void PurgeSnapshotsUntil(JournalPosition position) override { _playerJournal.Commit(position); }
    void OnDisconnected() override { _isDisconnected = true; }

private:
    /// The server knows its own actions, so a flush names them by tracking id in place of sending them back.
    struct ActionMarker {
        enum class MarkerType { Unsynchronized, Synchronized };

        MarkerType Type;
        int32_t TrackingId;
    };

    int32_t StagedTick() const { return _playerJournal.StagedPosition().Tick; }
    int32_t TicksPerSecond() const;

    VantActionResult StageAction(Shared<const PlayerActionBase> action);
    void MarkLastAction(ActionMarker marker);
    void ChecksumStagedState();

    int64_t LimitTicksWhileDisconnected(int64_t numTicks) const;
    void RunTicks(int64_t numTicks);
    void SetDebugCheckersPaused(bool isPaused);

    void FlushPendingActions(bool force);
    bool IsFlushDue(bool force) const;
    void DoSingleActionsFlush();
    Shared<const PlayerActionBase> TakeActionToSend(const JournalWalker& operation);

    LogChannel _log;
    EntityId _playerId;
    std::function<bool(MessagePtr)> _sendMessageToServer;
    ChecksumGranularity _checksumGranularity;
    int32_t _logicVersion;
    ClientPlayerModelJournal _playerJournal;

    VantTime _startTime;
    VantTime _currentTime;
    VantDuration _timeSinceLastTick;
    VantTime _actionsLastFlushedAt;
    JournalPosition _lastFlushedOperationsAt;
    OrderedDictionary<JournalPosition, ActionMarker> _markers;
    int32_t _runningActionId = 0;
    bool _isDisconnected = false;
};

} // namespace Vantor
