#include "sdk/model/journal/timeline.h"

#include <algorithm>

#include "sdk/core/exceptions.h"
#include "sdk/model/model.h"
#include "sdk/model/model_util.h"

namespace Vantor {

JournalPosition TimelineSlot::StepPosition(int32_t stepIndex) const {
    return JournalPosition::FromTickOperationStep(StartPosition.Tick, StartPosition.Operation,
                                                  StartPosition.Step + stepIndex);
}

TimelineSlot StagedOp::Slot() const {
    return {Action ? TimelineSlot::OpType::Action : TimelineSlot::OpType::Tick, StartPosition,
            static_cast<int32_t>(Steps.size())};
}

void StagedOp::Replay(IModel& model, IChecksumContext& checksumContext) const {
    if (Action) {
        ModelUtil::RunAction(model, *Action);
    } else {
        ModelUtil::RunTick(model, checksumContext);
    }
}

void StagedOp::Replay(IModel& model) const {
    Replay(model, NullChecksumEvaluator::Context());
}

void Timeline::Setup(Shared<IModel> model, JournalPosition position, uint32_t checksum) {
    InvalidateWalks();
    _checkpointBlob.Capture(*model, VantSerializationFlags::IncludeAll);
    _checkpointObj = nullptr;
    _checkpointChecksum = checksum;
    _checkpointPosition = position;
    _stagedModel = std::move(model);
    _stagedOps.clear();
    _stagedPosition = position;
}

const Shared<IModel>& Timeline::GetCheckpointModel() {
    if (!_checkpointObj) {
        _checkpointObj = _checkpointBlob.Restore();
        _checkpointBlob.Clear();
    }
    return _checkpointObj;
}

Shared<IModel> Timeline::CopyCheckpoint() {
    if (_checkpointObj) {
        _checkpointBlob.Capture(*_checkpointObj, VantSerializationFlags::IncludeAll);
        _checkpointObj = nullptr;
    }
    return _checkpointBlob.Restore();
}

void Timeline::UpdateCheckpoint(Shared<IModel> model, uint32_t checksum, JournalPosition position) {
    _checkpointBlob.Clear();
    _checkpointObj = std::move(model);
    _checkpointChecksum = checksum;
    _checkpointPosition = position;
}

Shared<IModel> Timeline::CreateHistoricModelCopy(size_t numOps) {
    Shared<IModel> model = CopyCheckpoint();
    for (const StagedOp& op : StagedOps().first(numOps)) op.Replay(*model);
    return model;
}

const Shared<IModel>& Timeline::StagedModel() const {
    if (!_stagedModel) throw InvalidOperationException("The journal has not been set up");
    return _stagedModel;
}

void Timeline::ReplaceStagedModel(Shared<IModel> model) {
    // The checkpoint cannot supply the listeners: it has none once it has been committed to.
    if (model != _stagedModel) _stagedModel->GetRuntimeData()->CopySideEffectListenersTo(*model);
    _stagedModel = std::move(model);
}

size_t Timeline::GetNumOpsBefore(JournalPosition position) const {
    const auto firstNotBefore = std::ranges::lower_bound(_stagedOps, position, {}, &StagedOp::StartPosition);
    if (firstNotBefore != _stagedOps.begin() && std::prev(firstNotBefore)->Slot().PositionAfter() > position) {
        throw InvalidOperationException("partial commit");
    }
    return static_cast<size_t>(firstNotBefore - _stagedOps.begin());
}

void Timeline::Append(StagedOp op) {
    // A walk may have been started while the operation ran.
    InvalidateWalks();
    _stagedPosition = op.StartPosition.NextAction();
    _stagedOps.push_back(std::move(op));
}

void Timeline::RemoveFirstOps(size_t numOps) {
    InvalidateWalks();
    _stagedOps.erase(_stagedOps.begin(), _stagedOps.begin() + static_cast<std::ptrdiff_t>(numOps));
}

void Timeline::KeepFirstOps(size_t numOps) {
    InvalidateWalks();
    _stagedOps.resize(numOps);
}

} // namespace Vantor
