/*
 * Stages actions and ticks on the journal and sends the server what has been staged since the last
 * flush. Server actions are staged like the player's own, but a marker recorded at their position
 * makes the flush send a tracking id instead of the action. Update turns the wall clock into ticks
 * and then flushes if that is due. The position of the last flush divides sent from unsent
 * operations, and it moves on before a message goes out, because sending may call back into this
 * object.
 */
#include "sdk/model/client/default_player_client_context.h"

#include "sdk/core/exceptions.h"
#include "sdk/model/actions/server_action_markers.h"
#include "sdk/model/client/checksum_mismatch_report.h"
#include "sdk/model/client/player_messages.h"
#include "sdk/model/model_util.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/inspection/pretty_printer.h"

namespace Vantor {
namespace {

constexpr int64_t FlushIntervalMilliseconds = 5000;
// Keeps the flushes of a long catch-up far below the size of list that the server reads.
constexpr int32_t MaxUnflushedTicks = 1000;

} // namespace

// Members are initialized in the order of their declaration. The log has been moved out of the
// settings by the time the journal needs it, so the journal gets the member, and the flush
// position can be read from the journal because that is built earlier.
DefaultPlayerClientContext::DefaultPlayerClientContext(PlayerClientContextSettings settings)
    : _log(std::move(settings.Log)),
      _playerId(settings.PlayerId),
      _sendMessageToServer(std::move(settings.SendMessageToServer)),
      _checksumGranularity(settings.Granularity),
      _logicVersion(settings.LogicVersion),
      _playerJournal(_log, settings.PlayerModel, settings.CurrentOperation, std::move(settings.TimelineHistory),
                     settings.EnableConsistencyChecks, settings.Granularity == ChecksumGranularity::PerOperation),
      _startTime(settings.StartTime),
      _currentTime(settings.StartTime),
      _actionsLastFlushedAt(settings.StartTime),
      _lastFlushedOperationsAt(_playerJournal.CheckpointPosition()) {}

VantDuration DefaultPlayerClientContext::ActionFlushInterval() const {
    return VantDuration::FromMilliseconds(FlushIntervalMilliseconds);
}

// Asked of the staged model each time, since a config swap replaces that model.
int32_t DefaultPlayerClientContext::TicksPerSecond() const {
    return _playerJournal.StagedModel().TicksPerSecond();
}

VantActionResult DefaultPlayerClientContext::ExecuteAction(Shared<PlayerActionBase> action, int32_t& actionId) {
    // Ids start at 1, and a failing action uses one up too. The id is set here because the journal
    // takes the action as const.
    action->Id = ++_runningActionId;
    _log.Debug("Execute action on tick {CurrentTick}: {ActionTypeName}", StagedTick(), PrettyPrint::Compact(*action));

    const VantActionResult result = StageAction(action);
    actionId = action->Id;
    return result;
}

VantActionResult DefaultPlayerClientContext::DryExecuteAction(const PlayerActionBase& action) {
    return ModelUtil::DryRunAction(_playerJournal.StagedModel(), action);
}

Shared<const PlayerActionBase> DefaultPlayerClientContext::ExecuteServerAction(
    const PlayerExecuteUnsynchronizedServerAction& message) {
    // Config references in the action are resolved through the staged model, so they point into
    // the config that the model uses now.
    const Shared<const PlayerActionBase> action =
        message.Action.Deserialize(_playerJournal.StagedModel().GetDataResolver(), _logicVersion);
    _log.Debug("Execute unsynchronized server action on tick {CurrentTick}: {Action}", StagedTick(),
               PrettyPrint::Compact(*action));

    _playerJournal.ExecuteUnsynchronizedServerActionBlock([&] { StageAction(action); });
    // Must directly follow the staging, since it marks whichever operation is last, and must
    // precede the next flush, which looks the marker up.
    MarkLastAction({ActionMarker::MarkerType::Unsynchronized, message.TrackingId});
    return action;
}

Shared<const PlayerActionBase> DefaultPlayerClientContext::ExecuteServerAction(
    const PlayerEnqueueSynchronizedServerAction& message) {
    const Shared<const PlayerActionBase> action =
        message.Action.Deserialize(_playerJournal.StagedModel().GetDataResolver(), _logicVersion);
    _log.Debug("Execute synchronized server action on tick {CurrentTick}: {Action}", StagedTick(),
               PrettyPrint::Compact(*action));

    StageAction(action);
    MarkLastAction({ActionMarker::MarkerType::Synchronized, message.TrackingId});
    return action;
}

void DefaultPlayerClientContext::HandleGuildTransactionResponse(
    Shared<const PlayerTransactionFinalizingActionBase> action, int32_t trackingId) {
    _log.Debug("Execute finalizing action on tick {CurrentTick}: {Action}", StagedTick(),
               PrettyPrint::Compact(*action));

    StageAction(action);
    // The server still has to execute this action itself, so the flush sends the synchronized
    // marker, which tells it where in the sequence the action belongs.
    MarkLastAction({ActionMarker::MarkerType::Synchronized, trackingId});
}

// Own actions, server actions and finalizing actions all pass through here, so each gets its
// checksum under PerActionSingleTickPerFrame, whether it succeeds or fails.
VantActionResult DefaultPlayerClientContext::StageAction(Shared<const PlayerActionBase> action) {
    const VantActionResult result = _playerJournal.StageAction(std::move(action));
    ChecksumStagedState();
    return result;
}

void DefaultPlayerClientContext::MarkLastAction(ActionMarker marker) {
    // The staged position is where the next operation will start. After an action at 120/2 it is
    // 120/3/0, so the key becomes 120/2/0, the same position that TakeActionToSend sees at the
    // action's first step.
    const JournalPosition end = _playerJournal.StagedPosition();
    _markers.Add(JournalPosition::FromTickOperationStep(end.Tick, end.Operation - 1, 0), marker);
}

// The other granularities are served by the journal itself and by the flush.
void DefaultPlayerClientContext::ChecksumStagedState() {
    if (_checksumGranularity != ChecksumGranularity::PerActionSingleTickPerFrame) return;
    _playerJournal.ForceComputeChecksum(_playerJournal.StagedPosition());
}

void DefaultPlayerClientContext::Update(VantTime currentTime) {
    const int32_t ticksPerSecond = TicksPerSecond();
    // Both totals are counted from the start time, so rounding does not add up over frames. At 10
    // ticks per second, frames at 0.95 s and 1.12 s give 9 and 11: two ticks run, and 0.02 s is
    // left over.
    const int64_t ticksBefore = ModelUtil::TotalNumTicksElapsedAt(_currentTime, _startTime, ticksPerSecond);
    const int64_t ticksNow = ModelUtil::TotalNumTicksElapsedAt(currentTime, _startTime, ticksPerSecond);
    // Set before the ticks run, because the flushes among them measure their interval against it.
    // Ticks skipped while disconnected are not made up later for the same reason.
    _currentTime = currentTime;
    _timeSinceLastTick = currentTime - ModelUtil::TimeAtTick(ticksNow, _startTime, ticksPerSecond);

    if (ticksNow > ticksBefore) RunTicks(LimitTicksWhileDisconnected(ticksNow - ticksBefore));
    FlushPendingActions(/*force=*/false);
}

// Allows at most one second's worth of ticks once the session is lost. At 10 ticks per second, a
// gap of 600 runs 10 and skips 590. A live session runs them all, since the server replays the
// same timeline.
int64_t DefaultPlayerClientContext::LimitTicksWhileDisconnected(int64_t numTicks) const {
    const int64_t ticksInASecond = TicksPerSecond();
    if (!_isDisconnected || numTicks <= ticksInASecond) return numTicks;

    _log.Warning(
        "Session is lost and PlayerClient is behind {NumTicksBehind} ticks. Silently skipping {NumSkipped} ticks (only "
        "running {NumRun} ticks).",
        numTicks, numTicks - ticksInASecond, ticksInASecond);
    return ticksInASecond;
}

void DefaultPlayerClientContext::RunTicks(int64_t numTicks) {
    const int64_t lastIndex = numTicks - 1;
    for (int64_t index = 0; index < numTicks; ++index) {
        // The checkers are too slow for a catch-up; they see its first and last tick.
        if (index == 1 && index < lastIndex) SetDebugCheckersPaused(true);
        if (index > 1 && index == lastIndex) SetDebugCheckersPaused(false);

        _playerJournal.StageTick();

        const bool mustFlush = StagedTick() - _lastFlushedOperationsAt.Tick >= MaxUnflushedTicks;
        // The checksum has to be there before the flush, which copies the checksums out of the
        // journal.
        if (mustFlush || index == lastIndex) ChecksumStagedState();
        if (mustFlush) FlushPendingActions(/*force=*/false);
    }
}

void DefaultPlayerClientContext::SetDebugCheckersPaused(bool isPaused) {
    for (const auto& checker : _playerJournal.DebugCheckers()) checker->SetIsPaused(isPaused);
}

// Sends nothing. The markers go too, because their operations now lie before the point where the
// next flush starts.
void DefaultPlayerClientContext::MarkPendingActionsAsFlushed() {
    _lastFlushedOperationsAt = _playerJournal.StagedPosition();
    _markers.Clear();
}

void DefaultPlayerClientContext::FlushPendingActions(bool force) {
    // Sending can stage more: a server in the same process may answer with an action of its own.
    while (IsFlushDue(force)) DoSingleActionsFlush();
}

// An unsent action is due at once, while ticks alone wait for the interval or for force. With
// nothing unsent the answer is false even when forced, and DoSingleActionsFlush relies on that.
bool DefaultPlayerClientContext::IsFlushDue(bool force) const {
    int64_t numTicks = 0;
    for (JournalWalker walker = _playerJournal.WalkJournal(_lastFlushedOperationsAt); walker.MoveNext();) {
        if (walker.IsActionStep()) return true;
        if (walker.IsTickFirstStep()) ++numTicks;
    }
    if (numTicks == 0) return false;

    const VantDuration interval = ActionFlushInterval();
    // At 10 ticks per second the interval is 50 ticks, so more than 100 unsent ticks are due
    // regardless of the clock. This matters in a catch-up, during which the current time stands
    // still.
    return force || _currentTime - _actionsLastFlushedAt >= interval ||
           numTicks > 2 * ModelUtil::FloorTicksPerDuration(interval, TicksPerSecond());
}

// Needs at least one unsent step. There is one entry per operation but one checksum per step: a
// tick of three steps and an action of one give two operations and four checksums, which the step
// counts assign to their operations.
void DefaultPlayerClientContext::DoSingleActionsFlush() {
    std::vector<PlayerFlushActions::Operation> operations;
    std::vector<uint32_t> checksums;
    JournalPosition end;
    for (JournalWalker walker = _playerJournal.WalkJournal(_lastFlushedOperationsAt); walker.MoveNext();) {
        if (walker.IsTickFirstStep() || walker.IsActionFirstStep()) {
            operations.emplace_back(walker.PositionBefore(), TakeActionToSend(walker), walker.NumStepsTotal());
        }
        checksums.push_back(walker.ComputedChecksumAfter());
        end = walker.PositionAfter();
    }

    // Both are updated before sending, so a nested flush begins after this batch instead of
    // sending it twice.
    _actionsLastFlushedAt = _currentTime;
    _lastFlushedOperationsAt = end;
    if (_checksumGranularity == ChecksumGranularity::PerBatch) {
        // The last step of a batch is known only now, so its checksum is computed here and put in
        // place of the one collected above.
        checksums.back() = _playerJournal.ForceComputeChecksum(end);
    }
    // Returns only after the position has moved on. Otherwise the loop in FlushPendingActions
    // would find the same operations due for ever.
    if (_isDisconnected) return;

    _sendMessageToServer(MakeShared<PlayerFlushActions>(operations, std::move(checksums), _logicVersion));
}

// Must be called at the first step of an operation, as markers are keyed by its start. A marker is
// removed once used.
Shared<const PlayerActionBase> DefaultPlayerClientContext::TakeActionToSend(const JournalWalker& operation) {
    const JournalPosition position = operation.PositionBefore();
    if (!_markers.ContainsKey(position)) return operation.Action().ShareAs<PlayerActionBase>();

    const ActionMarker marker = _markers.At(position);
    _markers.Remove(position);
    if (marker.Type == ActionMarker::MarkerType::Synchronized) {
        return MakeShared<PlayerSynchronizedServerActionMarker>(marker.TrackingId);
    }
    return MakeShared<PlayerUnsynchronizedServerActionMarker>(marker.TrackingId);
}

PlayerChecksumMismatchDetails DefaultPlayerClientContext::ResolveChecksumMismatch(
    const PlayerChecksumMismatch& mismatch) {
    try {
        return ReportChecksumMismatch(_playerJournal, mismatch, _logicVersion);
    } catch (const std::exception& error) {
        // The caller ends the session with this report, so there must be one even if the server's state is unreadable.
        const std::string reason = DescribeException(error);
        _log.Error("Unable to compare states for mismatch on tick {Tick}: {Error}", mismatch.Tick, reason);
        return {mismatch.Tick, {}, "Unable to compute diff: " + reason};
    }
}

} // namespace Vantor
