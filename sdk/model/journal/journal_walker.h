// Visits the staged steps of a journal in order, reading them in place. Any change of the journal ends the walk with an
// error.
#pragma once

#include <cstdint>

#include "sdk/core/pointers.h"
#include "sdk/model/journal/journal_position.h"

namespace Vantor {

class ModelAction;
class Timeline;
struct StagedOp;

class JournalWalker {
public:
    JournalWalker(const Timeline& timeline, JournalPosition from);

    /// Moves to the first step, then to each following one. False when there is none.
    bool MoveNext();

    JournalPosition PositionBefore() const;
    JournalPosition PositionAfter() const { return PositionBefore().AfterStep(); }
    bool IsTickStep() const { return PositionBefore().Operation == 0; }
    bool IsActionStep() const { return !IsTickStep(); }
    bool IsTickFirstStep() const { return IsTickStep() && _stepIndex == 0; }
    bool IsActionFirstStep() const { return IsActionStep() && _stepIndex == 0; }

    const Shared<const ModelAction>& Action() const;
    int32_t NumStepsTotal() const;
    uint32_t ComputedChecksumAfter() const;

private:
    void RequireUnchangedTimeline() const;
    void MoveToFirstStep();
    const StagedOp& CurrentOp() const;

    const Timeline* _timeline;
    uint32_t _version;
    JournalPosition _from;
    bool _hasStarted = false;
    size_t _opIndex = 0;
    int32_t _stepIndex = 0;
};

} // namespace Vantor
