/*
 * Tests a running model by serializing it, or an action, at one journal event and comparing the
 * bytes with those of another event, of a clone or of a second run. Objects are rebuilt from bytes
 * for a readable difference mostly once the bytes differ. The bytes of the staged model come
 * through the listener base, which passes on what the journal lent or serializes the model itself.
 * A failed test logs an error and then calls DisableAfterError; none of them throws or repairs the
 * model.
 */
#include "sdk/model/journal/consistency_checkers.h"

#include <algorithm>

#include "sdk/core/text/format.h"
#include "sdk/model/actions/model_action.h"
#include "sdk/model/model.h"
#include "sdk/model/model_util.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/io/io_writer.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {
namespace {

// Checksummed is for comparing states, Everything for copies that must run on, since an operation
// may also read members that the checksum leaves out.
constexpr VantSerializationFlags Checksummed = VantSerializationFlags::ComputeChecksum;
constexpr VantSerializationFlags Everything = VantSerializationFlags::IncludeAll;

// Both sides are read back from their bytes, so that members outside the checksum do not clutter the difference.
void PrintDifference(const LogChannel& log, const ModelSnapshot& original, std::string_view otherName,
                     const ModelSnapshot& other) {
    ChecksumUtil::PrintDifference(log, {"Original", *original.Restore(), original.Bytes()},
                                  {otherName, *other.Restore(), other.Bytes()});
}

// The tagged form lets DeserializeAction rebuild the action through its base type. Truncating
// starts the buffer afresh, so one buffer serves action after action without old bytes reaching
// the comparison.
void SerializeAction(FlatIOBuffer& buffer, const ModelAction& action, const IModel& model) {
    IOWriter writer(buffer, IOWriter::Mode::Truncate);
    VantSerialization::SerializeTagged(writer, action, Everything, model.LogicVersion);
}

// Needs a model with the same logic version as the one given to SerializeAction, and takes from it
// the resolver for references to config data.
Owned<ModelAction> DeserializeAction(const FlatIOBuffer& buffer, const IModel& model) {
    return VantSerialization::DeserializeTagged<ModelAction>(buffer.Contents(), Everything, model.GetDataResolver(),
                                                             model.LogicVersion);
}

} // namespace

JournalModelOutsideModificationChecker::JournalModelOutsideModificationChecker(LogChannel log)
    : ModelJournalListenerBase("JournalModelOutsideModificationChecker", std::move(log)) {}

// Sets the baseline after setup, after each operation and after a rollback. Passing true has the
// base class serialize the model when the journal lent no bytes.
void JournalModelOutsideModificationChecker::RememberState() {
    _before.CaptureChecksummed(StagedModel(), GetStagedModelChecksumSerializationBuffer(true));
}

void JournalModelOutsideModificationChecker::CompareState() {
    // After a pause there is no baseline, so the first operation goes unchecked; its After event
    // then sets a new one.
    if (_before.IsEmpty()) return;
    // Serialized afresh, because bytes kept since the last operation could predate the very change
    // that is looked for.
    _after.Capture(StagedModel(), Checksummed);
    if (_after.HasSameBytes(_before.Bytes())) return;

    Log().Error("{ModelName} has been modified outside of Ticks/Actions!", StagedModel().TypeName());
    PrintDifference(Log(), _before, "Modified", _after);
    DisableAfterError();
}

JournalModelCloningChecker::JournalModelCloningChecker(LogChannel log)
    : ModelJournalListenerBase("JournalModelCloningChecker", std::move(log)) {}

// The result is ignored: a failed operation must leave a state that can be cloned just as well.
void JournalModelCloningChecker::AfterTick(int32_t tick, VantActionResult) {
    CheckCloning(TickName(tick));
}

void JournalModelCloningChecker::AfterAction(const ActionPtr& action, VantActionResult) {
    CheckCloning(action->TypeName());
}

// Takes the staged bytes, restores a model from them and serializes that model again. A member
// that is written but comes back with its default value, say 5 read back as 0, makes the second
// bytes differ.
void JournalModelCloningChecker::CheckCloning(std::string_view operationName) {
    _original.CaptureChecksummed(StagedModel(), GetStagedModelChecksumSerializationBuffer(true));
    const Shared<IModel> clone = _original.Restore();
    _cloned.Capture(*clone, Checksummed);
    if (_cloned.HasSameBytes(_original.Bytes())) return;

    Log().Error("Failed {Op} clone consistency check for {Type}", operationName, StagedModel().TypeName());
    // The live model stands on the original side, because restoring _original once more would only
    // repeat what the clone lost, and the difference would come out empty.
    ChecksumUtil::PrintDifference(Log(), {"Original", StagedModel(), _original.Bytes()},
                                  {"Cloned", *clone, _cloned.Bytes()});
    DisableAfterError();
}

JournalModelChecksumChecker::JournalModelChecksumChecker(LogChannel log)
    : ModelJournalListenerBase("JournalModelChecksumChecker", std::move(log)) {}

// Both models are checked once at the start, so that a wrong checksum present from setup is not
// blamed on the first operation.
void JournalModelChecksumChecker::AfterSetup() {
    CheckCheckpoint("AfterSetup()");
    CheckStagedModel("AfterSetup()");
}

void JournalModelChecksumChecker::AfterTick(int32_t tick, VantActionResult) {
    CheckStagedModel(Format("AfterTick({0})", tick));
}

void JournalModelChecksumChecker::AfterAction(const ActionPtr& action, VantActionResult) {
    CheckStagedModel(Format("AfterAction({0})", action->TypeName()));
}

void JournalModelChecksumChecker::AfterCommit() {
    CheckCheckpoint("AfterCommit()");
}

// Recomputes from the checkpoint model into a buffer of its own, leaving the bytes shared through
// the base class untouched. A recorded NoChecksumComputed means there is nothing to compare with.
void JournalModelChecksumChecker::CheckCheckpoint(std::string_view eventName) {
    const uint32_t recorded = CheckpointChecksumInJournal();
    if (recorded == NoChecksumComputed) return;
    const uint32_t actual = JournalUtil::ComputeChecksum(_consistencyBuffer, *CheckpointModel());
    if (actual == recorded) return;

    Log().Error(
        "{Event}. {TypeName} Journal checksum is not correct: Checksum of Journal.CheckpointModel is recorded as "
        "{Claimed}, but recomputed checksum is {Actual}. This is most likely caused by a modification to the model "
        "outside a tick or action.",
        eventName, StagedModel().TypeName(), recorded, actual);
    DisableAfterError();
}

void JournalModelChecksumChecker::CheckStagedModel(std::string_view eventName) {
    // A follower's staged checksum is the one the leader sent, not one taken of its own model, so
    // a difference there is for Commit to judge. The test also keeps StagedChecksumInJournal below
    // from throwing.
    if (!IsLeaderJournal()) return;
    // False asks only for a checksum lent by the journal. One computed here on demand would come
    // from the same model as the recomputed one and prove nothing.
    const uint32_t lent = GetStagedModelChecksum(false);
    if (lent == NoChecksumComputed) return;
    const uint32_t actual = JournalUtil::ComputeChecksum(_consistencyBuffer, StagedModel());
    if (actual == lent) return;

    Log().Error(
        "{Event}. {TypeName} Journal checksum is not correct: Checksum of Journal.StagedModel is recorded as "
        "{Claimed}, but recomputed checksum is {Actual}. This is most likely caused by a modification to the model "
        "outside a tick or action.",
        eventName, StagedModel().TypeName(), StagedChecksumInJournal(), actual);
    DisableAfterError();
}

JournalModelRerunChecker::JournalModelRerunChecker(LogChannel log)
    : ModelJournalListenerBase("JournalModelRerunChecker", std::move(log)) {}

// Must run before the operation, with every member included, or the rerun would start from another
// state than the first run did.
void JournalModelRerunChecker::RememberState() {
    _before.Capture(StagedModel(), Everything);
}

void JournalModelRerunChecker::AfterTick(int32_t tick, VantActionResult) {
    const Shared<IModel> copy = _before.Restore();
    // The null evaluator spares the rerun its checksums per step; only the final state is
    // compared.
    ModelUtil::RunTick(*copy, NullChecksumEvaluator::Context());
    if (!MatchesStagedModel(*copy)) Report(TickName(tick));
}

void JournalModelRerunChecker::AfterAction(const ActionPtr& action, VantActionResult) {
    const Shared<IModel> copy = _before.Restore();
    // The same action object runs a second time, so anything it kept in itself from the first run
    // can also change the outcome here.
    ModelUtil::RunAction(*copy, *action);
    if (!MatchesStagedModel(*copy)) Report(Format("{0}: {1}", action->TypeName(), PrettyPrint::Compact(*action)));
}

// Leaves the rerun's bytes in _rerun, where Report picks them up. Report must therefore follow
// directly, before another capture overwrites them.
bool JournalModelRerunChecker::MatchesStagedModel(const IModel& rerun) {
    _rerun.Capture(rerun, Checksummed);
    return _rerun.HasSameBytes(GetStagedModelChecksumSerializationBuffer(true));
}

void JournalModelRerunChecker::Report(std::string_view operationName) {
    Log().Error("Re-executing {ModelName} operation {OpName} did not produce deterministic results!",
                StagedModel().TypeName(), operationName);
    // "Original" is the state that the first run reached, not the one in _before from which both
    // runs started.
    ModelSnapshot original;
    original.CaptureChecksummed(StagedModel(), GetStagedModelChecksumSerializationBuffer(true));
    PrintDifference(Log(), original, "Rerun", _rerun);
    DisableAfterError();
}

JournalModelActionImmutabilityChecker::JournalModelActionImmutabilityChecker(LogChannel log)
    : ModelJournalListenerBase("JournalModelActionImmutabilityChecker", std::move(log)) {}

// Pairs with AfterAction through _beforeBuffer, so each action must finish before the next one
// begins.
void JournalModelActionImmutabilityChecker::BeforeAction(const ActionPtr& action) {
    SerializeAction(_beforeBuffer, *action, StagedModel());
}

void JournalModelActionImmutabilityChecker::AfterAction(const ActionPtr& action, VantActionResult) {
    SerializeAction(_afterBuffer, *action, StagedModel());
    // Compares serialized bytes only, so a field that is not serialized may change freely. The
    // actions are rebuilt from both buffers only for the message.
    if (std::ranges::equal(_beforeBuffer.Contents(), _afterBuffer.Contents())) return;

    Log().Error(
        "Action {Action} mutated internal state during execution. Internal mutation of Actions is not allowed. Actions "
        "must be pure in order to ensure deterministic execution. If the action uses temporary fields to pass data "
        "around, consider marking them with [IgnoreDataMember]. Detected change: {Diff}",
        action->TypeName(),
        PrettyPrinter::Difference(*DeserializeAction(_beforeBuffer, StagedModel()),
                                  *DeserializeAction(_afterBuffer, StagedModel())));
    DisableAfterError();
}

JournalModelModifyHistoryChecker::JournalModelModifyHistoryChecker(LogChannel log)
    : ModelJournalListenerBase("JournalModelModifyHistoryChecker", std::move(log)) {}

// Shares _before with the server action block, so the two kinds of change must not be nested: the
// inner Before call would replace the outer baseline.
void JournalModelModifyHistoryChecker::BeforeModifyHistory(const IModel& model) {
    _before.Capture(model, Checksummed);
}

void JournalModelModifyHistoryChecker::AfterModifyHistory(const IModel& model) {
    CompareState(model, "ModifyHistory");
}

void JournalModelModifyHistoryChecker::BeforeExecuteUnsynchronizedServerActionBlock(const IModel& model) {
    _before.Capture(model, Checksummed);
}

void JournalModelModifyHistoryChecker::AfterExecuteUnsynchronizedServerActionBlock(const IModel& model) {
    CompareState(model, "ExecuteServerActionBlock");
}

// Uses the model handed in by the journal, which need not be the staged one. The change's name is
// built into the message template, so the two kinds of change log different templates.
void JournalModelModifyHistoryChecker::CompareState(const IModel& model, const std::string& changeName) {
    _after.Capture(model, Checksummed);
    if (_after.HasSameBytes(_before.Bytes())) return;

    Log().Error("Illegal state modification detected in " + changeName + ". " + changeName +
                    " may only modify [NoChecksum] fields. State difference {Diff}",
                PrettyPrinter::Difference(*_before.Restore(), *_after.Restore()));
    DisableAfterError();
}

JournalModelCommitChecker::JournalModelCommitChecker(LogChannel log)
    : ModelJournalListenerBase("JournalModelCommitChecker", std::move(log)) {}

// Compares nothing itself: Follower::ReportDrift calls it when a replay agreed with the leader but
// not with the staged state. The difference is taken of the live models, so it can also show
// members outside the checksum.
void JournalModelCommitChecker::OnCommitCheckpointDrift(const IModel& stagedModel, uint32_t stagedModelChecksum,
                                                        const IModel& rerunModel, uint32_t rerunModelChecksum) {
    Log().Error(
        "Model on journal does not match a re-executed model. The execution is either nondeterministic or model was "
        "modified outside a tick or action. Checksum {StageChecksum} vs {RerunChecksum}. State difference: {Diff}. ",
        stagedModelChecksum, rerunModelChecksum, PrettyPrinter::Difference(stagedModel, rerunModel));
    DisableAfterError();
}

} // namespace Vantor
