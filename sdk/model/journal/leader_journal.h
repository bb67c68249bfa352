// The journal of the side that executes first. It records the checksums that the other side has to reproduce, and
// commits when that side has confirmed a position.
#pragma once

#include "sdk/model/journal/model_journal.h"

namespace Vantor {

class ModelJournal::Leader : public ModelJournal {
public:
    /// Without `computeChecksums` every step records 0 until `ForceComputeChecksum` is asked for it.
    Leader(LogChannel log, bool enableConsistencyChecks, bool computeChecksums);

    bool IsLeader() const final { return true; }
    bool ConsistencyChecksEnabled() const { return _enableConsistencyChecks; }
    uint32_t StagedChecksum() const { return _stagedChecksum; }

    void StageTick();
    /// A refused action is staged like any other: the follower has to refuse it too.
    VantActionResult StageAction(Shared<const ModelAction> action);

    /// Makes the position the checkpoint, by replaying the operations before it. The staged model is not touched.
    void Commit(JournalPosition commitAllBefore);

    /// Computes the checksum of the state at a position, and records it there.
    uint32_t ForceComputeChecksum(JournalPosition position);

private:
    uint32_t EvaluateStep(const StagedOp& op) final;

    void CommitOps(size_t numOps, JournalPosition position);
    void VerifyCheckpoint(const IModel& checkpoint);
    void VerifyReplay(const StagedOp& op, const IModel& modelAfter);

    uint32_t ForceComputeStagedChecksum();
    uint32_t ForceComputeCheckpointChecksum();
    uint32_t ForceComputeIntermediateChecksum(size_t numOps);
    uint32_t Recompute(const IModel& model, uint32_t recorded, std::string_view warningIfChanged);

    bool _enableConsistencyChecks;
};

} // namespace Vantor
