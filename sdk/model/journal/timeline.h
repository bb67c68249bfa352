// The storage under a journal: a checkpoint that both sides agree on, the operations staged since, and the live model
// that they have led to. Any state in between is rebuilt by replaying operations on a copy of the checkpoint.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sdk/core/pointers.h"
#include "sdk/model/journal/journal_position.h"
#include "sdk/model/journal/model_snapshot.h"

namespace Vantor {

class IChecksumContext;
class ModelAction;

struct TimelineSlot {
    enum class OpType { Tick, Action };

    OpType Type = OpType::Tick;
    JournalPosition StartPosition;
    int32_t NumSteps = 0;

    JournalPosition StepPosition(int32_t stepIndex) const;
    JournalPosition LastStepStartPosition() const { return StepPosition(NumSteps - 1); }
    /// Acknowledgements name this position, so it counts as the operation's end just as the next one's start does.
    JournalPosition PositionAfter() const { return StepPosition(NumSteps); }
};

struct StagedStep {
    /// Computed on a leader, expected on a follower; 0 when the leader did not compute it.
    uint32_t ChecksumAfter = 0;
    std::string StepName;
};

struct StagedOp {
    JournalPosition StartPosition;
    Shared<const ModelAction> Action;        // Null for a tick.
    std::vector<StagedStep> Steps;           // Never empty: the last one is the operation's end.
    std::vector<uint32_t> ExpectedChecksums; // What the leader sent; a follower may have run more or fewer steps.

    TimelineSlot Slot() const;
    uint32_t ChecksumAfter() const { return Steps.back().ChecksumAfter; }
    void Replay(IModel& model, IChecksumContext& checksumContext) const;
    void Replay(IModel& model) const;
};

class Timeline {
public:
    void Setup(Shared<IModel> model, JournalPosition position, uint32_t checksum);

    /// Changes whenever the timeline may have, so that a walk can tell that it has gone stale.
    uint32_t Version() const { return _version; }
    void InvalidateWalks() { ++_version; }

    JournalPosition CheckpointPosition() const { return _checkpointPosition; }
    uint32_t CheckpointChecksum() const { return _checkpointChecksum; }
    void SetCheckpointChecksum(uint32_t checksum) { _checkpointChecksum = checksum; }
    /// The checkpoint itself, to be changed in place. It stays valid until the checkpoint is copied or replaced.
    const Shared<IModel>& GetCheckpointModel();
    void UpdateCheckpoint(Shared<IModel> model, uint32_t checksum, JournalPosition position);
    /// The state after the first `numOps` staged operations, with resolvers but without listeners.
    Shared<IModel> CreateHistoricModelCopy(size_t numOps);

    JournalPosition StagedPosition() const { return _stagedPosition; }
    void SetStagedPosition(JournalPosition position) { _stagedPosition = position; }
    const Shared<IModel>& StagedModel() const;
    /// The new model takes over the listeners of the one it replaces.
    void ReplaceStagedModel(Shared<IModel> model);

    std::span<StagedOp> StagedOps() { return _stagedOps; }
    std::span<const StagedOp> StagedOps() const { return _stagedOps; }
    size_t GetNumOpsBefore(JournalPosition position) const;
    void Append(StagedOp op);
    void RemoveFirstOps(size_t numOps);
    void KeepFirstOps(size_t numOps);

private:
    Shared<IModel> CopyCheckpoint();

    uint32_t _version = 0;

    /// The checkpoint is held in one form at a time: as bytes while it is being copied, as an object while it is being
    /// committed to. A run of commits therefore never serializes it.
    ModelSnapshot _checkpointBlob;
    Shared<IModel> _checkpointObj;
    uint32_t _checkpointChecksum = 0;
    JournalPosition _checkpointPosition;

    Shared<IModel> _stagedModel;
    std::vector<StagedOp> _stagedOps;
    JournalPosition _stagedPosition;
};

} // namespace Vantor
