/*
 * Gives journal listeners their view of the journal they are attached to. Models and positions are
 * read through the journal pointer that OnAttach sets. The staged checksum and its bytes come from
 * a lease by the journal if there is one, or else are computed on demand and kept.
 */
#include "sdk/model/journal/journal_listener.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/model/actions/model_action.h"
#include "sdk/model/journal/leader_journal.h"
#include "sdk/model/model.h"
#include "sdk/serialization/inspection/pretty_printer.h"

namespace Vantor {

// OnUnpaused runs on every call with false, even if the listener was not paused.
void ModelJournalListenerBase::SetIsPaused(bool isPaused) {
    _isPaused = isPaused;
    if (!isPaused) OnUnpaused();
}

void ModelJournalListenerBase::OnAttach(ModelJournal& journal) {
    // A kept checksum would describe the former journal's model.
    _ownedChecksum.reset();
    _journal = &journal;
}

ModelJournal& ModelJournalListenerBase::Journal() const {
    if (!_journal) throw InvalidOperationException("The listener is not attached to a journal");
    return *_journal;
}

// Without a journal both this and IsFollowerJournal are false, so one is not the negation of the
// other.
bool ModelJournalListenerBase::IsLeaderJournal() const {
    return _journal && _journal->IsLeader();
}

bool ModelJournalListenerBase::IsFollowerJournal() const {
    return _journal && !_journal->IsLeader();
}

const IModel& ModelJournalListenerBase::StagedModel() const {
    return Journal().StagedModel();
}

Shared<IModel> ModelJournalListenerBase::CheckpointModel() const {
    return Journal().CheckpointModel();
}

JournalPosition ModelJournalListenerBase::StagedPosition() const {
    return _journal ? _journal->StagedPosition() : JournalPosition::Epoch;
}

uint32_t ModelJournalListenerBase::StagedChecksumInJournal() const {
    // This test is what makes the downcast below valid.
    if (!IsLeaderJournal()) throw InvalidOperationException("Only a leader journal has a staged checksum");
    return static_cast<const ModelJournal::Leader&>(Journal()).StagedChecksum();
}

uint32_t ModelJournalListenerBase::CheckpointChecksumInJournal() const {
    return Journal().CheckpointChecksum();
}

std::span<const uint8_t> ModelJournalListenerBase::GetStagedModelChecksumSerializationBuffer(
    bool computeIfNotSupplied) {
    // A lease may carry a checksum without bytes; the bytes are then computed here.
    if (_leasedState && !_leasedState->Bytes.empty()) return _leasedState->Bytes;
    if (!computeIfNotSupplied) return {};
    UpdateStagedChecksum();
    return _ownedChecksumSerializationBuffer.Contents();
}

uint32_t ModelJournalListenerBase::GetStagedModelChecksum(bool computeIfNotSupplied) {
    // A lease decides even when its checksum is NoChecksumComputed, whatever the argument says.
    if (_leasedState) return _leasedState->Checksum;
    return computeIfNotSupplied ? UpdateStagedChecksum() : NoChecksumComputed;
}

uint32_t ModelJournalListenerBase::UpdateStagedChecksum() {
    // Serializes once and reuses the result until it is reset; checksum and buffer always stem
    // from the same run.
    if (!_ownedChecksum)
        _ownedChecksum = JournalUtil::ComputeChecksum(_ownedChecksumSerializationBuffer, StagedModel());
    return *_ownedChecksum;
}

std::string ModelJournalListenerBase::TickName(int32_t tick) const {
    return Format("{0} tick {1}", StagedModel().TypeName(), tick);
}

// OnAttach does not clear the flag, so attaching to another journal does not bring the reports
// back.
void ModelJournalListenerBase::DisableAfterError() {
    _log.Info("Further error reports from {Name} disabled for this context.", _name);
    _isDisabled = true;
}

FailingActionWarningListener::FailingActionWarningListener(LogChannel log)
    : ModelJournalListenerBase("FailingActionWarningListener", std::move(log)) {}

// Failures do not disable this listener, so each one is logged.
void FailingActionWarningListener::AfterTick(int32_t tick, VantActionResult result) {
    if (!result.IsSuccess()) Log().Warning("Failed to execute tick {Tick}: {Result}", tick, result);
}

void FailingActionWarningListener::AfterAction(const ActionPtr& action, VantActionResult result) {
    if (!result.IsSuccess()) {
        Log().Warning("Failed to execute action {Action}: {Result}", PrettyPrint::Compact(*action), result);
    }
}

} // namespace Vantor
