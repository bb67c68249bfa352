/*
 * Stages ticks and actions with no expected checksums, and moves the checkpoint forward by running
 * staged operations again on the checkpoint model. With consistency checks on, a commit compares
 * the checksum of the checkpoint, and then of the state after each replayed operation, with what
 * was recorded at staging. A mismatch is logged and the commit goes on. Checksums can also be
 * recomputed on demand for the staged, checkpoint or an intermediate state, and the new value
 * replaces the recorded one.
 */
#include "sdk/model/journal/leader_journal.h"

#include "sdk/model/actions/model_action.h"
#include "sdk/model/model.h"
#include "sdk/serialization/inspection/pretty_printer.h"

namespace Vantor {

ModelJournal::Leader::Leader(LogChannel log, bool enableConsistencyChecks, bool computeChecksums)
    : ModelJournal(std::move(log), JournalChecksumHelper(computeChecksums)),
      _enableConsistencyChecks(enableConsistencyChecks) {}

void ModelJournal::Leader::StageTick() {
    StageTickExpecting({});
}

VantActionResult ModelJournal::Leader::StageAction(Shared<const ModelAction> action) {
    return StageActionExpecting(std::move(action), {});
}

// Goes through the helper, which honours the computeChecksums setting. The serialization is left
// in _recycledChecksumBuffer, from where StateAfterOperation lends it to the listeners.
uint32_t ModelJournal::Leader::EvaluateStep(const StagedOp&) {
    return _checksumHelper.ComputeChecksum(_recycledChecksumBuffer, StagedModel());
}

void ModelJournal::Leader::Commit(JournalPosition commitAllBefore) {
    // Checks the position before any listener is told, so a refused commit raises no BeforeCommit.
    // A commit that covers no operation still raises both hooks.
    const size_t numOps = GetNumOpsToCommit(commitAllBefore);

    NotifyListeners([](ModelJournalListenerBase& listener) { listener.BeforeCommit(); });
    if (numOps > 0) CommitOps(numOps, commitAllBefore);
    NotifyListeners([](ModelJournalListenerBase& listener) { listener.AfterCommit(); });
}

void ModelJournal::Leader::CommitOps(size_t numOps, JournalPosition position) {
    const std::span<const StagedOp> ops = _timeline.StagedOps().first(numOps);
    Shared<IModel> checkpoint = _timeline.GetCheckpointModel();

    // Must run before the first replay. Otherwise a checkpoint that was changed from outside would
    // be reported as a divergence of the first operation.
    if (_enableConsistencyChecks) VerifyCheckpoint(*checkpoint);
    for (const StagedOp& op : ops) {
        op.Replay(*checkpoint);
        // Checking after each operation, not just at the end, lets the first message name the
        // operation where the replay began to differ.
        if (_enableConsistencyChecks) VerifyReplay(op, *checkpoint);
    }
    // The checksum is read from the last committed operation, so this has to come before
    // RemoveFirstOps takes that operation away. It is the value recorded at staging, even when the
    // replay gave another one.
    _timeline.UpdateCheckpoint(std::move(checkpoint), ops.back().ChecksumAfter(), position);
    _timeline.RemoveFirstOps(numOps);
}

void ModelJournal::Leader::VerifyCheckpoint(const IModel& checkpoint) {
    const uint32_t recorded = CheckpointChecksum();
    // Without a recorded value there is nothing to compare, and the serialization is spared.
    if (recorded == NoChecksumComputed) return;
    const uint32_t actual = JournalUtil::ComputeChecksum(_recycledChecksumBuffer, checkpoint);
    if (actual == recorded) return;

    _log.Error(
        "{TypeName} Journal model has been changed outside a Tick or Action. Checksum of Journal.CheckpointModel is "
        "recorded as {Claimed}, but recomputed checksum is {Actual}.",
        checkpoint.TypeName(), recorded, actual);
}

void ModelJournal::Leader::VerifyReplay(const StagedOp& op, const IModel& modelAfter) {
    const uint32_t recorded = op.ChecksumAfter();
    if (recorded == NoChecksumComputed) return;
    const uint32_t actual = JournalUtil::ComputeChecksum(_recycledChecksumBuffer, modelAfter);
    if (actual == recorded) return;

    // A staged tick carries a null Action, which is what tells the two messages apart.
    if (op.Action) {
        _log.Error(
            "{TypeName} Journal timeline has diverged at Action {Action} on {Position}. When Action was staged to "
            "journal (run the first time), the checksum was recorded as {Claimed} but re-executing yielded {Actual}. "
            "This is likely caused by 1) non-deterministic Action 2) modifying CheckpointModel state outside Tick or "
            "Action (for example by sharing a mutable class instance).\nFull action: {Action}",
            modelAfter.TypeName(), op.Action->TypeName(), op.StartPosition, recorded, actual,
            PrettyPrint::Compact(*op.Action));
    } else {
        _log.Error(
            "{TypeName} Journal timeline has diverged at Tick on {Position}. When Tick was staged to journal (run the "
            "first time), the checksum was recorded as {Claimed} but re-executing yielded {Actual}. This is likely "
            "caused by 1) non-deterministic Tick() 2) modifying CheckpointModel state outside Tick or Action (for "
            "example by sharing a mutable class instance).",
            modelAfter.TypeName(), op.StartPosition, recorded, actual);
    }
}

uint32_t ModelJournal::Leader::ForceComputeChecksum(JournalPosition position) {
    // With four staged operations, a count of 4 means the staged model and 0 the checkpoint, which
    // both exist already. A count of 2 needs a model built for the state after the second
    // operation.
    const size_t numOps = _timeline.GetNumOpsBefore(position);
    if (numOps == _timeline.StagedOps().size()) return ForceComputeStagedChecksum();
    if (numOps == 0) return ForceComputeCheckpointChecksum();
    return ForceComputeIntermediateChecksum(numOps);
}

uint32_t ModelJournal::Leader::ForceComputeStagedChecksum() {
    _stagedChecksum = Recompute(
        StagedModel(), _stagedChecksum,
        "{TypeName} Journal stage model checksum has changed between computation and manual force-recomputation. "
        "Checksum of Journal.StagedModel is recorded as {Claimed}, but recomputed checksum is {Actual}.");
    // The staged state is also the result of the last operation, so its final step gets the same
    // value. Commit and Rollback read the checksum from there and would otherwise bring back the
    // old one.
    if (const std::span<StagedOp> ops = _timeline.StagedOps(); !ops.empty()) {
        ops.back().Steps.back().ChecksumAfter = _stagedChecksum;
    }
    return _stagedChecksum;
}

uint32_t ModelJournal::Leader::ForceComputeCheckpointChecksum() {
    _timeline.SetCheckpointChecksum(Recompute(
        *_timeline.GetCheckpointModel(), CheckpointChecksum(),
        "{TypeName} Journal checkpoint model checksum has changed between computation and manual force-recomputation. "
        "Checksum of Journal.CheckpointModel is recorded as {Claimed}, but recomputed checksum is {Actual}."));
    return CheckpointChecksum();
}

uint32_t ModelJournal::Leader::ForceComputeIntermediateChecksum(size_t numOps) {
    // numOps is at least 1 here, because ForceComputeChecksum has dealt with 0. The reference
    // points into the staged operations, so nothing may add or remove one before the assignment.
    uint32_t& checksum = _timeline.StagedOps()[numOps - 1].Steps.back().ChecksumAfter;
    checksum = Recompute(
        *_timeline.CreateHistoricModelCopy(numOps), checksum,
        "{TypeName} Journal intermediate model checksum has changed between computation and manual "
        "force-recomputation. Checksum of model is recorded as {Claimed}, but recomputed checksum is {Actual}.");
    return checksum;
}

// Calls JournalUtil directly, so it gives a checksum even when the helper is set to compute none.
// Filling in a missing value is silent; only a recorded value that differs is warned about. The
// template receives type name, recorded and actual value, in that order.
uint32_t ModelJournal::Leader::Recompute(const IModel& model, uint32_t recorded, std::string_view warningIfChanged) {
    const uint32_t actual = JournalUtil::ComputeChecksum(_recycledChecksumBuffer, model);
    if (recorded != NoChecksumComputed && recorded != actual) {
        _log.Warning(warningIfChanged, model.TypeName(), recorded, actual);
    }
    return actual;
}

} // namespace Vantor
