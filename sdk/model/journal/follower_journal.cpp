/*
 * Commits staged operations by one of two paths. If the state reached at the commit position has
 * the leader's last checksum, the checkpoint moves on at once. Otherwise StepValidator replays the
 * operations from the checkpoint, step by step, to find a conflict with the leader or a drift of
 * the staged model. Both paths rely on the expected checksums stored with each operation at
 * staging. A conflict under AllOrNothing leaves the operations staged.
 */
#include "sdk/model/journal/follower_journal.h"

#include <utility>

#include "sdk/core/exceptions.h"
#include "sdk/model/model.h"

namespace Vantor {
namespace {

// No real operation has this index, which tells a drift from a conflict in the report.
constexpr int32_t DriftOperation = 9999;

// A missing entry reads like one that was never computed. Whoever must tell a surplus step from an
// unchecked one has to compare the index, as Step does.
uint32_t ExpectedChecksumOf(const StagedOp& op, size_t stepIndex) {
    return stepIndex < op.ExpectedChecksums.size() ? op.ExpectedChecksums[stepIndex] : NoChecksumComputed;
}

// Replays operations with a checksum after every step, and remembers the first that is not the expected one.
class StepValidator final : public IChecksumContext {
public:
    // The initial checksum is written through _after, so the buffers and their pointers must be
    // declared before _checksum. It also gives the first step its state before.
    explicit StepValidator(IModel& model) : _model(model), _checksum(JournalUtil::ComputeChecksum(*_after, model)) {}

    void Replay(const StagedOp& op) {
        _op = &op;
        _stepIndex = 0;
        op.Replay(_model, *this);
        // Closes the operation, so that even one without named steps gets a checksum.
        Step(FinalStepName);

        // The leader took more steps than the replay. With three expected checksums and two steps
        // run, _stepIndex is 2 and the third is reported; no step ran in between, so the states
        // before and after are the same.
        if (_stepIndex < op.ExpectedChecksums.size()) NoteConflict("past_end", *_after);
    }

    void Step(std::string_view name) override {
        // The last state becomes the one before this step, and its old buffer is overwritten;
        // swapping pointers saves a copy.
        std::swap(_before, _after);
        _checksum = JournalUtil::ComputeChecksum(*_after, _model);

        const uint32_t expected = ExpectedChecksumOf(*_op, _stepIndex);
        const bool isSurplusStep = _stepIndex >= _op->ExpectedChecksums.size();
        // A step beyond the leader's list is a conflict in itself, while a listed 0 is passed over
        // because there is nothing to compare.
        if (isSurplusStep || (expected != NoChecksumComputed && expected != _checksum)) NoteConflict(name, *_before);
        ++_stepIndex;
    }

    uint32_t Checksum() const { return _checksum; }
    const CommitResult& Result() const { return _result; }

private:
    void NoteConflict(std::string_view stepName, const FlatIOBuffer& stateBefore) {
        // Only the first conflict counts, since later ones may merely follow from it. _stepIndex
        // has not been advanced yet, so the position is where the step starts.
        if (_result.HasConflict) return;
        _result.HasConflict = true;
        _result.ConflictAfterPosition = _op->Slot().StepPosition(static_cast<int32_t>(_stepIndex));
        _result.StepName = stepName;
        _result.ExpectedChecksum = ExpectedChecksumOf(*_op, _stepIndex);
        _result.ActualChecksum = _checksum;
        _result.ChecksumSerializedBefore = stateBefore.ToArray();
        _result.ChecksumSerializedAfter = _after->ToArray();
        _result.ConflictAction = _op->Action;
    }

    IModel& _model;
    FlatIOBuffer _firstBuffer{JournalUtil::InitialBufferCapacity};
    FlatIOBuffer _secondBuffer{JournalUtil::InitialBufferCapacity};
    FlatIOBuffer* _before = &_firstBuffer;
    FlatIOBuffer* _after = &_secondBuffer;
    uint32_t _checksum;
    const StagedOp* _op = nullptr;
    size_t _stepIndex = 0;
    CommitResult _result;
};

} // namespace

ModelJournal::Follower::Follower(LogChannel log)
    : ModelJournal(std::move(log), JournalChecksumHelper(/*computeChecksums=*/true)) {}

void ModelJournal::Follower::StageTick(std::span<const uint32_t> expectedStepChecksums) {
    StageTickExpecting(expectedStepChecksums);
}

VantActionResult ModelJournal::Follower::StageAction(Shared<const ModelAction> action,
                                                     std::span<const uint32_t> expectedStepChecksums) {
    return StageActionExpecting(std::move(action), expectedStepChecksums);
}

// Computes nothing: the number of steps already recorded is the index of the next, so after two
// steps this gives the third expected checksum.
uint32_t ModelJournal::Follower::EvaluateStep(const StagedOp& op) {
    return ExpectedChecksumOf(op, op.Steps.size());
}

CommitResult ModelJournal::Follower::Commit(JournalPosition commitAllBefore, ConflictResolutionMode resolutionMode) {
    if (resolutionMode != ConflictResolutionMode::AllOrNothing &&
        resolutionMode != ConflictResolutionMode::ContinueEvenIfConflicts) {
        throw NotImplementedException("resolutionMode");
    }
    const size_t numOps = GetNumOpsToCommit(commitAllBefore);

    NotifyListeners([](ModelJournalListenerBase& listener) { listener.BeforeCommit(); });
    // With nothing to commit the result is Ok, yet listeners still get both calls as a pair.
    CommitResult result = numOps > 0 ? CommitOps(numOps, commitAllBefore, resolutionMode) : CommitResult::Ok();
    NotifyListeners([](ModelJournalListenerBase& listener) { listener.AfterCommit(); });
    return result;
}

CommitResult ModelJournal::Follower::CommitOps(size_t numOps, JournalPosition position,
                                               ConflictResolutionMode resolutionMode) {
    const std::span<const StagedOp> ops = _timeline.StagedOps().first(numOps);
    const bool commitsAll = numOps == _timeline.StagedOps().size();
    // The operations go only after the checkpoint has taken in their effect; ops must not be used
    // afterwards, as it views the removed entries.
    const auto moveCheckpoint = [&](Shared<IModel> model, uint32_t checksum) {
        _timeline.UpdateCheckpoint(std::move(model), checksum, position);
        _timeline.RemoveFirstOps(numOps);
    };

    const Shared<IModel> reached = commitsAll ? _timeline.StagedModel() : _timeline.CreateHistoricModelCopy(numOps);
    const uint32_t reachedChecksum = JournalUtil::ComputeChecksum(_recycledChecksumBuffer, *reached);
    if (reachedChecksum == ops.back().ChecksumAfter()) {
        // The staged model must stay apart from the checkpoint, so after a full commit the
        // checkpoint is brought forward by replay. A historic copy belongs to nobody else and can
        // be handed over.
        moveCheckpoint(commitsAll ? ReplayOnCheckpoint(ops) : reached, reachedChecksum);
        return CommitResult::Ok();
    }

    // Also the way when the leader computed no checksum for the last step: the earlier ones can still be compared.
    const Shared<IModel> rerun = CheckpointModel();
    StepValidator validator(*rerun);
    for (const StagedOp& op : ops) validator.Replay(op);

    CommitResult result = validator.Result();
    // The leader's checksums raised no objection, but the staged state differs from the replayed
    // one: that is drift.
    if (!result.HasConflict && validator.Checksum() != reachedChecksum) {
        result = ReportDrift(*reached, reachedChecksum, *rerun, validator.Checksum());
    }
    // When continuing despite a conflict, the replayed model becomes the checkpoint, not the
    // staged one.
    if (!result.HasConflict || resolutionMode == ConflictResolutionMode::ContinueEvenIfConflicts) {
        moveCheckpoint(rerun, validator.Checksum());
    }
    return result;
}

// Runs the operations on the timeline's own checkpoint model, without checksums, so it is only for
// operations that are already accepted.
Shared<IModel> ModelJournal::Follower::ReplayOnCheckpoint(std::span<const StagedOp> ops) {
    Shared<IModel> checkpoint = _timeline.GetCheckpointModel();
    for (const StagedOp& op : ops) op.Replay(*checkpoint);
    return checkpoint;
}

CommitResult ModelJournal::Follower::ReportDrift(const IModel& staged, uint32_t stagedChecksum, const IModel& rerun,
                                                 uint32_t rerunChecksum) {
    NotifyListeners([&](ModelJournalListenerBase& listener) {
        listener.OnCommitCheckpointDrift(staged, stagedChecksum, rerun, rerunChecksum);
    });

    // Expected is the replay and actual the staged model. With the checkpoint at tick 120 the
    // position is tick 120, operation 9999, step 0; no action or serialized states are filled in.
    CommitResult result;
    result.HasConflict = true;
    result.HasCheckpointDrift = true;
    result.ConflictAfterPosition = JournalPosition::FromTickOperationStep(CheckpointPosition().Tick, DriftOperation, 0);
    result.StepName = "fake";
    result.ExpectedChecksum = rerunChecksum;
    result.ActualChecksum = stagedChecksum;
    return result;
}

} // namespace Vantor
