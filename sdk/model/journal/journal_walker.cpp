/*
 * Walks over a timeline's staged operations step by step without copying them. A cursor of
 * operation index and step index is placed by the first MoveNext and advanced by later ones, and
 * the accessors read the step under it. The timeline's version is taken at construction and
 * compared on each access, because the indices mean nothing once the operations have changed.
 */
#include "sdk/model/journal/journal_walker.h"

#include <algorithm>

#include "sdk/core/exceptions.h"
#include "sdk/model/journal/timeline.h"

namespace Vantor {

JournalWalker::JournalWalker(const Timeline& timeline, JournalPosition from)
    : _timeline(&timeline), _version(timeline.Version()), _from(from) {}

bool JournalWalker::MoveNext() {
    RequireUnchangedTimeline();
    const size_t numOps = _timeline->StagedOps().size();

    // The index test has to come before NumStepsTotal, which throws once the walk is past the last
    // operation. This way further calls just keep returning false.
    if (!_hasStarted) {
        MoveToFirstStep();
    } else if (_opIndex < numOps && ++_stepIndex == NumStepsTotal()) {
        ++_opIndex;
        _stepIndex = 0;
    }
    return _opIndex < numOps;
}

void JournalWalker::MoveToFirstStep() {
    const std::span<const StagedOp> ops = _timeline->StagedOps();
    // The search relies on the operations being in timeline order, and skips those that end at or
    // before _from. If _from is <5, 0, 2> inside an operation that starts at <5, 0, 0>, the walk
    // begins at step index 2.
    const auto first =
        std::ranges::partition_point(ops, [&](const StagedOp& op) { return op.Slot().PositionAfter() <= _from; });

    _hasStarted = true;
    _opIndex = static_cast<size_t>(first - ops.begin());
    _stepIndex = first != ops.end() && _from > first->StartPosition ? _from.Step : 0;
}

JournalPosition JournalWalker::PositionBefore() const {
    return CurrentOp().Slot().StepPosition(_stepIndex);
}

const Shared<const ModelAction>& JournalWalker::Action() const {
    return CurrentOp().Action;
}

int32_t JournalWalker::NumStepsTotal() const {
    return CurrentOp().Slot().NumSteps;
}

uint32_t JournalWalker::ComputedChecksumAfter() const {
    return CurrentOp().Steps[static_cast<size_t>(_stepIndex)].ChecksumAfter;
}

void JournalWalker::RequireUnchangedTimeline() const {
    if (_version != _timeline->Version()) throw InvalidOperationException("journal was modified during walk");
}

const StagedOp& JournalWalker::CurrentOp() const {
    RequireUnchangedTimeline();
    const std::span<const StagedOp> ops = _timeline->StagedOps();
    if (!_hasStarted || _opIndex >= ops.size()) throw InvalidOperationException("The walk is not on a step");
    return ops[_opIndex];
}

} // namespace Vantor
