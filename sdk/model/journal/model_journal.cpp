/*
 * Runs ticks and actions on the staged model and records each as an operation with its checksums,
 * between a hook before and a hook after. The timeline holds the checkpoint, the staged model and
 * the operations that lead from one to the other. Staging appends to them, rollback drops the last
 * ones and rebuilds the staged model, and a history change edits the two models at the ends.
 * Operations cannot be nested: an execution mark makes a second staging call throw while one is
 * running. Methods that change the timeline first invalidate open walks.
 */
#include "sdk/model/journal/model_journal.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/model/actions/model_action.h"
#include "sdk/model/model.h"
#include "sdk/model/model_util.h"
#include "sdk/serialization/inspection/pretty_printer.h"

namespace Vantor {

using Listener = ModelJournalListenerBase;

// Marks the journal as busy with one operation. The mark is lifted even when the operation throws, because the client
// logs such an error and plays on; what the operation had changed by then is left for the checksums to expose.
class ModelJournal::ExecutionScope {
public:
    // Create it only after the checks for a running operation. The destructor clears both marks,
    // so a refused nested call that already had a scope would lift the mark of the outer
    // operation.
    ExecutionScope(ModelJournal& journal, int32_t tick, const ModelAction* action) : _journal(journal) {
        _journal._executingTick = tick;
        _journal._executingAction = action;
    }
    ExecutionScope(const ExecutionScope&) = delete;
    ExecutionScope& operator=(const ExecutionScope&) = delete;
    ~ExecutionScope() {
        _journal._executingTick = NoTick;
        _journal._executingAction = nullptr;
    }

private:
    ModelJournal& _journal;
};

// Given to a running tick so that it can record checksums midway; RunAndRecord adds the final step
// through the same object. It refers to the operation under construction and must not be used
// after that has been moved into the timeline.
class ModelJournal::StepRecorder final : public IChecksumContext {
public:
    StepRecorder(ModelJournal& journal, StagedOp& op) : _journal(journal), _op(op) {}

    // EvaluateStep runs before the push, so it finds only the earlier steps in the operation, and
    // Steps.size() is the index of the step being evaluated.
    void Step(std::string_view name) override { _op.Steps.push_back({_journal.EvaluateStep(_op), std::string(name)}); }

private:
    ModelJournal& _journal;
    StagedOp& _op;
};

ModelJournal::ModelJournal(LogChannel log, JournalChecksumHelper checksumHelper)
    : _log(std::move(log)), _checksumHelper(checksumHelper) {}

ModelJournal::~ModelJournal() = default;

void ModelJournal::Setup(Shared<IModel> model, JournalPosition position) {
    if (!model) throw ArgumentNullException("model");

    // Hashed before the model is moved into the timeline. The one value serves as both staged and
    // checkpoint checksum, as the two states are the same at this point.
    _stagedChecksum = _checksumHelper.ComputeChecksum(_recycledChecksumBuffer, *model);
    _timeline.Setup(std::move(model), position, _stagedChecksum);
    NotifyListeners([](Listener& listener) { listener.AfterSetup(); },
                    ChecksummedState{_stagedChecksum, _recycledChecksumBuffer.Contents()});
}

void ModelJournal::AddListener(Shared<ModelJournalListenerBase> listener) {
    if (!listener) throw ArgumentNullException("listener");
    // Attaching comes first, so a listener whose OnAttach throws is not added.
    listener->OnAttach(*this);
    _listeners.push_back(std::move(listener));
}

VantActionResult ModelJournal::StageTickExpecting(std::span<const uint32_t> expectedChecksums) {
    _timeline.InvalidateWalks();
    const JournalPosition position = StagedPosition();
    if (_executingTick != NoTick) {
        throw InvalidOperationException(
            Format("Trying to execute tick {0} when already exeuting tick {1}", position.Tick, _executingTick));
    }
    if (_executingAction) {
        throw InvalidOperationException(Format("Trying to execute tick {0} within another action ({1})", position.Tick,
                                               PrettyPrint::Compact(*_executingAction)));
    }

    const int32_t tick = position.Tick + 1;
    // The scope lasts until after the AfterTick hooks, so a listener that tries to stage something
    // from a hook gets an exception.
    const ExecutionScope scope(*this, tick, nullptr);
    NotifyListeners([&](Listener& listener) { listener.BeforeTick(tick); });
    // After a finished operation the position lies behind its steps: from <5, 1, 1> the tick opens
    // at <6, 0, 0>. A position such as <5, 0, 0>, reached by a rollback to it, is free and is used
    // as it stands.
    const JournalPosition start = position.IsStartOfTick() ? position : position.NextTick();
    const VantActionResult result = RunAndRecord(start, nullptr, expectedChecksums);
    NotifyListeners([&](Listener& listener) { listener.AfterTick(tick, result); }, StateAfterOperation());
    return result;
}

VantActionResult ModelJournal::StageActionExpecting(Shared<const ModelAction> action,
                                                    std::span<const uint32_t> expectedChecksums) {
    _timeline.InvalidateWalks();
    if (!action) throw ArgumentNullException("action");
    if (_executingTick != NoTick) {
        throw InvalidOperationException(Format("Trying to execute action {0} when already exeuting tick {1}",
                                               PrettyPrint::Compact(*action), _executingTick));
    }
    if (_executingAction) {
        throw InvalidOperationException(Format("Trying to execute action {0} within another action ({1})",
                                               PrettyPrint::Compact(*action), PrettyPrint::Compact(*_executingAction)));
    }
    const JournalPosition position = StagedPosition();
    if (position.IsStartOfTick()) {
        throw InvalidOperationException("Trying to execute action before Tick() has been executed");
    }

    // The scope keeps a bare pointer. The action parameter outlives it, and is therefore copied,
    // not moved, into RunAndRecord; AfterAction needs it as well.
    const ExecutionScope scope(*this, NoTick, action.Get());
    NotifyListeners([&](Listener& listener) { listener.BeforeAction(action); });
    // From <5, 0, 1>, just after the tick, the action starts at <5, 1, 0>. Step 0 means that the
    // slot is still free, as after a rollback to <5, 2, 0>; the start of a tick has been refused
    // above.
    const JournalPosition start = position.Step == 0 ? position : position.NextAction();
    const VantActionResult result = RunAndRecord(start, action, expectedChecksums);
    NotifyListeners([&](Listener& listener) { listener.AfterAction(action, result); }, StateAfterOperation());
    return result;
}

// Runs one operation on the staged model, with a null action meaning a tick. Only a tick gets the
// recorder, so an action has just the final step. The operation joins the timeline after it has
// run and its last checksum has been evaluated.
VantActionResult ModelJournal::RunAndRecord(JournalPosition start, Shared<const ModelAction> action,
                                            std::span<const uint32_t> expectedChecksums) {
    const JournalPosition positionBefore = StagedPosition();
    const Shared<IModel> model = _timeline.StagedModel();
    StagedOp op{start, std::move(action), {}, {expectedChecksums.begin(), expectedChecksums.end()}};
    StepRecorder recorder(*this, op);

    // Set before the run, so that code asking for the staged position meanwhile sees where this
    // operation starts.
    _timeline.SetStagedPosition(start);
    try {
        // Tests op.Action, because the action parameter was moved from above.
        const VantActionResult result =
            op.Action ? ModelUtil::RunAction(*model, *op.Action) : ModelUtil::RunTick(*model, recorder);
        recorder.Step(IChecksumContext::FinalStepName);
        // Has to be read before the operation is moved into the timeline.
        _stagedChecksum = op.ChecksumAfter();
        _timeline.Append(std::move(op));
        return result;
    } catch (...) {
        // If the run throws, the operation is not appended and the staged checksum keeps its old
        // value. Only the position has to be put back; changes already made to the model stay.
        _timeline.SetStagedPosition(positionBefore);
        throw;
    }
}

// On the leader, the final step has just serialized the staged model into the recycled buffer.
// This holds only until the buffer is used again, so call it straight after RunAndRecord. For
// other journals nothing is lent.
std::optional<ChecksummedState> ModelJournal::StateAfterOperation() const {
    if (!IsLeader()) return std::nullopt;
    return ChecksummedState{_stagedChecksum, _recycledChecksumBuffer.Contents()};
}

size_t ModelJournal::GetNumOpsToCommit(JournalPosition position) {
    _timeline.InvalidateWalks();
    // Both limits are inclusive: the staged position itself and the checkpoint position itself are
    // accepted.
    if (position > StagedPosition()) {
        throw InvalidOperationException("cannot commit journal farther into the future than staged");
    }
    if (position < CheckpointPosition()) {
        throw InvalidOperationException("cannot commit into a time before CheckpointPosition");
    }
    return _timeline.GetNumOpsBefore(position);
}

void ModelJournal::Rollback(JournalPosition position) {
    _timeline.InvalidateWalks();
    if (position > StagedPosition()) throw InvalidOperationException("cannot revert into the future");
    if (position < CheckpointPosition()) throw InvalidOperationException("cannot rever beyond the Checkpoint");
    const size_t numKept = _timeline.GetNumOpsBefore(position);

    NotifyListeners([](Listener& listener) { listener.BeforeRollback(); });
    // The model cannot be run backwards, so the state after the kept operations is built as a new
    // copy. When no operation is dropped, model and position stay as they are, though the
    // listeners are still notified.
    if (numKept < _timeline.StagedOps().size()) {
        _timeline.ReplaceStagedModel(_timeline.CreateHistoricModelCopy(numKept));
        _timeline.SetStagedPosition(position);
        _timeline.KeepFirstOps(numKept);
        // Read after the cut, when back() is the last kept operation: keeping 3 of 5 gives the
        // checksum of the third. With none kept there is no operation to ask, and the checkpoint's
        // value applies.
        _stagedChecksum = numKept == 0 ? CheckpointChecksum() : _timeline.StagedOps().back().ChecksumAfter();
    }
    NotifyListeners([](Listener& listener) { listener.AfterRollback(); });
}

// Answers a position outside the range from checkpoint to staged with null, where Rollback would
// throw.
Shared<IModel> ModelJournal::TryCopyModelAtPosition(JournalPosition position) {
    if (position > StagedPosition() || position < CheckpointPosition()) return nullptr;
    return _timeline.CreateHistoricModelCopy(_timeline.GetNumOpsBefore(position));
}

void ModelJournal::ModifyHistoryInPlace(const InPlaceChange& change) {
    // Returns the model it was given, so that an in-place change fits the replacing form
    // ModifyBothEnds expects.
    const auto changeAndKeep = [&](JournalPosition position, Shared<IModel> model) {
        change(position, *model);
        return model;
    };
    ModifyBothEnds(changeAndKeep, /*isInPlace=*/true);
}

void ModelJournal::ModifyHistory(const ReplacingChange& change) {
    const auto checkedChange = [&](JournalPosition position, Shared<IModel> model) {
        Shared<IModel> replacement = change(position, std::move(model));
        // Stops a null model before it can replace the staged or the checkpoint model.
        if (!replacement) throw InvalidOperationException("A history change must return a model");
        return replacement;
    };
    ModifyBothEnds(checkedChange, /*isInPlace=*/false);
}

// Calls the change twice, first for the staged model and then for the checkpoint, each between its
// own pair of hooks. The operations in between are not rewritten, so the change has to suit both
// states.
void ModelJournal::ModifyBothEnds(const ReplacingChange& change, bool isInPlace) {
    _timeline.InvalidateWalks();

    NotifyListeners([&](Listener& listener) { listener.BeforeModifyHistory(StagedModel()); });
    _timeline.ReplaceStagedModel(change(StagedPosition(), _timeline.StagedModel()));
    NotifyListeners([&](Listener& listener) { listener.AfterModifyHistory(StagedModel()); });

    Shared<IModel> checkpoint = isInPlace ? _timeline.GetCheckpointModel() : CheckpointModel();
    NotifyListeners([&](Listener& listener) { listener.BeforeModifyHistory(*checkpoint); });
    checkpoint = change(CheckpointPosition(), checkpoint);
    NotifyListeners([&](Listener& listener) { listener.AfterModifyHistory(*checkpoint); });
    // Swaps only the model; the recorded checksum and the position are handed back as they were.
    _timeline.UpdateCheckpoint(std::move(checkpoint), CheckpointChecksum(), CheckpointPosition());
}

// Stages no operation and records no checksum itself. If the operation throws, the exception
// reaches the caller and the After hook is not called.
void ModelJournal::ExecuteUnsynchronizedServerActionBlock(const std::function<void()>& operation) {
    NotifyListeners([&](Listener& listener) { listener.BeforeExecuteUnsynchronizedServerActionBlock(StagedModel()); });
    operation();
    NotifyListeners([&](Listener& listener) { listener.AfterExecuteUnsynchronizedServerActionBlock(StagedModel()); });
}

} // namespace Vantor
