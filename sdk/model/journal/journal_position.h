// A point on a model's timeline. Operation 0 of a tick is the tick itself, operation k the k-th action after it, and
// the steps count the checksums taken inside one operation.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace Vantor {

struct JournalPosition {
    int32_t Tick = 0;
    int16_t Operation = 0;
    int16_t Step = 0;

    static const JournalPosition Epoch;

    static JournalPosition FromTickOperationStep(int32_t tick, int32_t operation, int32_t step);
    static JournalPosition BeforeTick(int32_t tick);
    static JournalPosition AfterTick(int32_t tick);
    static JournalPosition BeforeAction(int32_t tick, int32_t actionIndex);
    static JournalPosition AfterAction(int32_t tick, int32_t actionIndex);

    JournalPosition NextTick() const;
    JournalPosition NextAction() const;
    JournalPosition AfterStep() const;
    JournalPosition NextAfter() const { return AfterStep(); }
    JournalPosition AfterTick() const;
    JournalPosition AfterAction() const;

    bool IsStartOfTick() const { return Operation == 0 && Step == 0; }
    std::string ToString() const;

    auto operator<=>(const JournalPosition&) const = default;
};

inline constexpr JournalPosition JournalPosition::Epoch{};

} // namespace Vantor

template <>
struct std::hash<Vantor::JournalPosition> {
    size_t operator()(const Vantor::JournalPosition& position) const {
        return std::hash<uint64_t>()((uint64_t(position.Tick) << 32) + (uint64_t(position.Operation) << 16) +
                                     uint64_t(position.Step));
    }
};
