// The journal of the side that replays. Staging only notes the checksums that the leader sent; committing compares the
// state with them, and hunts for the first step that differs only when there is one.
#pragma once

#include <string>

#include "sdk/model/journal/model_journal.h"

namespace Vantor {

enum class ConflictResolutionMode { AllOrNothing = 0, ContinueEvenIfConflicts = 1 };

struct CommitResult {
    bool HasConflict = false;
    JournalPosition ConflictAfterPosition; // Where the conflicting step starts.
    std::string StepName;
    uint32_t ExpectedChecksum = 0;
    uint32_t ActualChecksum = 0;
    std::vector<uint8_t> ChecksumSerializedBefore;
    std::vector<uint8_t> ChecksumSerializedAfter;
    Shared<const ModelAction> ConflictAction; // Null when the step belongs to a tick.
    /// The replay matched the leader at every step, so it is the follower's own staged model that has strayed.
    bool HasCheckpointDrift = false;

    static CommitResult Ok() { return {}; }
};

class ModelJournal::Follower : public ModelJournal {
public:
    explicit Follower(LogChannel log);

    bool IsLeader() const final { return false; }
    uint32_t ExpectedStagedChecksum() const { return _stagedChecksum; }

    /// One expected checksum per step, 0 where the leader computed none.
    void StageTick(std::span<const uint32_t> expectedStepChecksums);
    VantActionResult StageAction(Shared<const ModelAction> action, std::span<const uint32_t> expectedStepChecksums);

    CommitResult Commit(JournalPosition commitAllBefore,
                        ConflictResolutionMode resolutionMode = ConflictResolutionMode::AllOrNothing);

private:
    uint32_t EvaluateStep(const StagedOp& op) final;

    CommitResult CommitOps(size_t numOps, JournalPosition position, ConflictResolutionMode resolutionMode);
    Shared<IModel> ReplayOnCheckpoint(std::span<const StagedOp> ops);
    CommitResult ReportDrift(const IModel& staged, uint32_t stagedChecksum, const IModel& rerun,
                             uint32_t rerunChecksum);
};

} // namespace Vantor
