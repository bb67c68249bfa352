/*
 * Builds and advances points on a model's timeline. The static functions and the stepping methods
 * all end in FromTickOperationStep, so its range checks hold for each position they make. Moving
 * on to a later tick or operation sets the smaller parts back to zero.
 */
#include "sdk/model/journal/journal_position.h"

#include <limits>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Vantor {

// Takes 32-bit parts so that an overflow is seen before the narrowing to int16_t: operation 32768
// throws here instead of wrapping to -32768.
JournalPosition JournalPosition::FromTickOperationStep(int32_t tick, int32_t operation, int32_t step) {
    constexpr const char* Negative = "negative value. Such positions do not exist";
    constexpr int32_t MaxPart = std::numeric_limits<int16_t>::max();

    if (tick < 0) throw ArgumentOutOfRangeException(Negative, "tick");
    if (operation < 0) throw ArgumentOutOfRangeException(Negative, "operation");
    if (step < 0) throw ArgumentOutOfRangeException(Negative, "step");
    if (operation > MaxPart) throw ArgumentOutOfRangeException("operation too large", "operation");
    if (step > MaxPart) throw ArgumentOutOfRangeException("step too large", "step");
    return {tick, static_cast<int16_t>(operation), static_cast<int16_t>(step)};
}

JournalPosition JournalPosition::BeforeTick(int32_t tick) {
    return FromTickOperationStep(tick, 0, 0);
}

JournalPosition JournalPosition::AfterTick(int32_t tick) {
    return FromTickOperationStep(tick, 1, 0);
}

// Operation 0 is the tick, so action index 0 becomes operation 1. BeforeAction(5, 0) equals
// AfterTick(5), both <5, 1, 0>, and AfterAction(5, 0) equals BeforeAction(5, 1), both <5, 2, 0>.
JournalPosition JournalPosition::BeforeAction(int32_t tick, int32_t actionIndex) {
    return FromTickOperationStep(tick, actionIndex + 1, 0);
}

JournalPosition JournalPosition::AfterAction(int32_t tick, int32_t actionIndex) {
    return FromTickOperationStep(tick, actionIndex + 2, 0);
}

JournalPosition JournalPosition::NextTick() const {
    return FromTickOperationStep(Tick + 1, 0, 0);
}

JournalPosition JournalPosition::NextAction() const {
    return FromTickOperationStep(Tick, Operation + 1, 0);
}

JournalPosition JournalPosition::AfterStep() const {
    return FromTickOperationStep(Tick, Operation, Step + 1);
}

// Accepts any step of the tick: both <5, 0, 0> and <5, 0, 2> give <5, 1, 0>.
JournalPosition JournalPosition::AfterTick() const {
    if (Operation != 0) throw InvalidOperationException("AfterTick called for an action step, needs to be a tick step");
    return NextAction();
}

JournalPosition JournalPosition::AfterAction() const {
    if (Operation == 0)
        throw InvalidOperationException("AfterAction called for a tick step, need to be an action step");
    return NextAction();
}

std::string JournalPosition::ToString() const {
    return Format("<Tick={0} Op={1} Step={2}>", Tick, Operation, Step);
}

} // namespace Vantor
