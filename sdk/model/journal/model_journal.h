// The timeline of one model: a checkpoint and the ticks and actions staged since, each with the state checksum after
// each of its steps. The side that executes first runs a `Leader`; the side that replays and compares runs a
// `Follower`. This class is what the two have in common.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "sdk/core/logging/log_channel.h"
#include "sdk/core/pointers.h"
#include "sdk/model/actions/action_result.h"
#include "sdk/model/journal/journal_listener.h"
#include "sdk/model/journal/journal_walker.h"
#include "sdk/model/journal/state_checksum.h"
#include "sdk/model/journal/timeline.h"

namespace Vantor {

class ModelJournal {
public:
    class Leader;
    class Follower;

    using InPlaceChange = std::function<void(JournalPosition, IModel&)>;
    using ReplacingChange = std::function<Shared<IModel>(JournalPosition, Shared<IModel>)>;

    ModelJournal(const ModelJournal&) = delete;
    ModelJournal& operator=(const ModelJournal&) = delete;
    virtual ~ModelJournal();

    /// Makes `model` the staged model and its present state the checkpoint.
    void Setup(Shared<IModel> model, JournalPosition position);
    /// Listeners are called in the order in which they were added.
    void AddListener(Shared<ModelJournalListenerBase> listener);

    virtual bool IsLeader() const = 0;
    const LogChannel& Log() const { return _log; }
    JournalChecksumHelper ChecksumHelper() const { return _checksumHelper; }

    /// A rollback or a replacing history change puts another object in this one's place.
    IModel& StagedModel() const { return *_timeline.StagedModel(); }
    JournalPosition StagedPosition() const { return _timeline.StagedPosition(); }
    /// A copy, never the checkpoint itself.
    Shared<IModel> CheckpointModel() { return _timeline.CreateHistoricModelCopy(0); }
    JournalPosition CheckpointPosition() const { return _timeline.CheckpointPosition(); }
    uint32_t CheckpointChecksum() const { return _timeline.CheckpointChecksum(); }

    /// Null outside the stretch from the checkpoint to the staged position.
    Shared<IModel> TryCopyModelAtPosition(JournalPosition position);
    JournalWalker WalkJournal(JournalPosition from) const { return {_timeline, from}; }

    /// Discards every operation at or after the position.
    void Rollback(JournalPosition position);

    /// Applies one change to both ends of the timeline, the staged model and the checkpoint. Nothing is replayed and no
    /// checksum is recomputed, so the change must leave checksummed state alone.
    void ModifyHistoryInPlace(const InPlaceChange& change);
    void ModifyHistory(const ReplacingChange& change);

    /// Brackets the staging of an unsynchronized server action, for listeners that check what it changes.
    void ExecuteUnsynchronizedServerActionBlock(const std::function<void()>& operation);

protected:
    ModelJournal(LogChannel log, JournalChecksumHelper checksumHelper);

    VantActionResult StageTickExpecting(std::span<const uint32_t> expectedChecksums);
    VantActionResult StageActionExpecting(Shared<const ModelAction> action,
                                          std::span<const uint32_t> expectedChecksums);
    /// The checksum to record for the step of `op` that has just ended.
    virtual uint32_t EvaluateStep(const StagedOp& op) = 0;

    /// Checks that the position can be committed, and counts the operations before it.
    size_t GetNumOpsToCommit(JournalPosition position);

    template <typename Hook>
    void NotifyListeners(const Hook& hook, const std::optional<ChecksummedState>& lentState = {}) {
        /// By index: a listener may add another.
        for (size_t i = 0; i < _listeners.size(); ++i) _listeners[i]->Notify(hook, lentState);
    }

    LogChannel _log;
    JournalChecksumHelper _checksumHelper;
    Timeline _timeline;
    FlatIOBuffer _recycledChecksumBuffer{JournalUtil::InitialBufferCapacity};
    uint32_t _stagedChecksum = 0;

private:
    class ExecutionScope;
    class StepRecorder;

    static constexpr int32_t NoTick = -1;

    VantActionResult RunAndRecord(JournalPosition start, Shared<const ModelAction> action,
                                  std::span<const uint32_t> expectedChecksums);
    std::optional<ChecksummedState> StateAfterOperation() const;
    void ModifyBothEnds(const ReplacingChange& change, bool isInPlace);

    std::vector<Shared<ModelJournalListenerBase>> _listeners;
    int32_t _executingTick = NoTick;
    const ModelAction* _executingAction = nullptr;
};

} // namespace Vantor
