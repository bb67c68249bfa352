/*
 * Answers a mismatch in three stages: the numbers from the network are turned into a journal
 * position, the operation there is evaluated again, and the resulting state is compared with the
 * one the server sent. The journal is committed up to the operation along the way, so the call
 * changes it. When the operation or its state cannot be had, the result carries a text in place of
 * a diff. Reading the server's state may throw, which ResolveChecksumMismatch handles.
 */
#include "sdk/model/client/checksum_mismatch_report.h"

#include <limits>

#include "sdk/core/text/format.h"
#include "sdk/model/model.h"
#include "sdk/serialization/inspection/pretty_printer.h"

namespace Vantor {
namespace {

// The client's state is written in this mode so that the hash of its bytes can be compared with
// the checksum that the journal recorded.
constexpr VantSerializationFlags Checksummed = VantSerializationFlags::ComputeChecksum;

/// Null when the numbers, which come from the network, name no position.
Nullable<JournalPosition> StartOfMismatch(const PlayerChecksumMismatch& mismatch) {
    // Comes to 32767 - 2 = 32765. Positions number their operations in 16 bits, and the margin
    // leaves room for stepping on to the next action.
    constexpr int32_t MaxActionIndex = std::numeric_limits<int16_t>::max() - 2;

    if (mismatch.Tick < 0) return nullptr;
    // Has to precede the range check, which is meant for real action indices and not for the
    // marker of the tick.
    if (mismatch.ActionIndex == PlayerChecksumMismatch::TickItself) return JournalPosition::BeforeTick(mismatch.Tick);
    if (mismatch.ActionIndex < 0 || mismatch.ActionIndex > MaxActionIndex) return nullptr;
    return JournalPosition::BeforeAction(mismatch.Tick, mismatch.ActionIndex);
}

PlayerChecksumMismatchDetails ReportWithoutClientState(const LogChannel& log, const PlayerChecksumMismatch& mismatch) {
    log.Error(
        "No client state found for mismatch on tick={Tick} actionNdx={ActionIndex}, unable to do state comparison!",
        mismatch.Tick, mismatch.ActionIndex);
    return {mismatch.Tick,
            {},
            Format("Unable to compute diff, no client-side state found for: tick={0}, actionNdx={1}", mismatch.Tick,
                   mismatch.ActionIndex)};
}

// Takes the checksum from the first evaluation, that of the evaluation just repeated, and that of
// the state the server sent. With 7, 9 and 9 the repeat has changed the outcome and now agrees
// with the server, which points at the client's first run.
void WarnOfUnstableEvaluation(const LogChannel& log, uint32_t first, uint32_t recomputed, uint32_t server) {
    if (recomputed != first) {
        if (recomputed == server) {
            log.Warning(
                "When re-evaluating the timeline on client, model checksum was different than on first evaluation, and "
                "now on second evaluation matches the server timeline. This suggests an Action or Tick changes are not "
                "properly encapsulated or are not deterministic. Perhaps an Action or Tick client listener is "
                "modifying the model?");
        } else {
            log.Warning(
                "When re-evaluating the timeline on client, model checksum was different than on first evaluation, and "
                "neither matches server's checksum. This suggests an Action or Tick changes are not properly "
                "encapsulated or are not deterministic.");
        }
        // The diff is made from the repeated evaluation, so it may not show the state that the
        // client really had.
        log.Warning("Re-evaluating the timeline on client is not stable. State diffs may not be correct.");
    }
    if (first == server) {
        log.Warning(
            "When re-evaluating the timeline on server, the model checksum matches checksum from client's first "
            "evaluation. This suggests an Action or Tick changes are not properly encapsulated or are not "
            "deterministic on server. Perhaps an Action or Tick server listener is modifying the model?");
    }
}

// The model passed as `like` lends its type and resolvers, not its state. The resolvers are copied
// over separately because the bytes do not carry them.
Shared<IModel> ReadChecksummedState(const IModel& like, std::span<const uint8_t> bytes, int32_t logicVersion) {
    Shared<IModel> model = JournalUtil::Deserialize(like.Type(), bytes, like.GetDataResolver(), logicVersion);
    like.GetRuntimeData()->CopyResolversTo(*model);
    return model;
}

} // namespace

PlayerChecksumMismatchDetails ReportChecksumMismatch(ModelJournal::Leader& journal,
                                                     const PlayerChecksumMismatch& mismatch, int32_t logicVersion) {
    const LogChannel& log = journal.Log();
    const Nullable<JournalPosition> before = StartOfMismatch(mismatch);
    // The null test comes first because the comparisons dereference the position. A position
    // before the checkpoint is refused, since the journal has already let go of what preceded it.
    if (!before || *before < journal.CheckpointPosition() || *before > journal.StagedPosition()) {
        return ReportWithoutClientState(log, mismatch);
    }

    // Puts the checkpoint directly before the operation, so that the copy made below results from
    // running this operation again.
    journal.Commit(*before);
    JournalWalker walker = journal.WalkJournal(*before);
    // The first step found must start exactly at the requested position, or the comparison would
    // concern another operation.
    if (!walker.MoveNext() || walker.PositionBefore() != *before) return ReportWithoutClientState(log, mismatch);
    // Read before the walker moves on. It is null for a tick, which decides the wording of the log
    // entry below.
    const Shared<const PlayerActionBase> action = walker.Action().ShareAs<PlayerActionBase>();

    // The states compared are those after the whole operation, so this has to be the checksum of its last step.
    for (int32_t step = 1; step < walker.NumStepsTotal(); ++step) walker.MoveNext();
    const uint32_t firstChecksum = walker.ComputedChecksumAfter();

    const Shared<IModel> reevaluated = journal.TryCopyModelAtPosition(before->NextAction());
    if (!reevaluated) {
        log.Warning("Failed to materialize model when resolving checksum mismatch.");
        return ReportWithoutClientState(log, mismatch);
    }

    // The spans below only view this buffer and the message, so both must outlive the diff, and
    // the buffer must not be written to again.
    FlatIOBuffer clientBuffer(JournalUtil::InitialBufferCapacity);
    JournalUtil::Serialize(clientBuffer, *reevaluated, Checksummed, logicVersion);
    const std::span<const uint8_t> clientBytes = clientBuffer.Contents();
    const std::span<const uint8_t> serverBytes = mismatch.AfterState.OrEmpty();
    // Coarser granularities leave steps without a checksum, and then there is no first evaluation
    // to judge the second one by.
    if (firstChecksum != NoChecksumComputed) {
        WarnOfUnstableEvaluation(log, firstChecksum, JournalUtil::HashState(clientBytes),
                                 JournalUtil::HashState(serverBytes));
    }

    // The client's state is read back from its bytes rather than taken from the model at hand.
    // Both sides have then been through the same serialization, and members that the checksum
    // leaves out cannot show up as differences.
    const Shared<IModel> clientModel = ReadChecksummedState(journal.StagedModel(), clientBytes, logicVersion);
    const Shared<IModel> serverModel = ReadChecksummedState(journal.StagedModel(), serverBytes, logicVersion);
    if (action) {
        log.Error("Checksum mismatch on tick {Tick} executing {Action} (logicVersion={LogicVersion})", mismatch.Tick,
                  PrettyPrint::Verbose(*action), logicVersion);
    } else {
        log.Error("Checksum mismatch when executing tick {Tick} (logicVersion={LogicVersion})", mismatch.Tick,
                  logicVersion);
    }
    std::string diff = ChecksumUtil::PrintDifference(log, {"Client", *clientModel, clientBytes},
                                                     {"Server", *serverModel, serverBytes});
    constexpr VantSerializationFlags Everything = VantSerializationFlags::IncludeAll;
    return {mismatch.Tick,
            {VantSerialization::SerializeTagged(action, Everything, logicVersion), Everything},
            std::move(diff)};
}

} // namespace Vantor
