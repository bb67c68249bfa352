// The writing of an object as a flat list of steps. The objects that it holds by value, and one level of those behind
// pointers, are laid out in line. All the constant bytes between two values (end markers, presence flags, wire types,
// tags) become one prefix, which is copied as a word.
#pragma once

#include <cstdint>
#include <vector>

#include "sdk/serialization/type_info.h"

namespace Vantor {

/// Writes `Prefix`, then does `Action` to the value at `Offset`.
struct WriteStep {
    enum class Op : uint8_t {
        // These write so little that several may follow one check for room.
        Int32,
        Int64,
        Bool,
        LeaveHeld, // back to the object that the program is for

        End,
        EnterHeld, // goes on inside the held object or, when that is null, skips the next `GuardedSteps`
        HeldObject,
        String,
        Reference, // a `VantRef`, written as its key
        List,
        Value, // of any other type
        Property,
        Nothing,
        Condition, // skips the next `GuardedSteps` unless `Member` is to be written
    };

    static constexpr int MaxSmallStepsInARow = 8;

    uint64_t Prefix = 0;
    uint8_t PrefixSize = 0;
    Op Action = Op::Nothing;
    bool IsPlainPointer = false; // of `EnterHeld` and `HeldObject`: the holder is the element's address
    uint32_t GuardedSteps = 0;
    size_t Offset = 0;
    const TypeInfo* Type = nullptr;
    const MemberInfo* Member = nullptr;
};

/// The steps for the members of `type` and their end marker. The last one is `End`.
std::vector<WriteStep> CompileWriteProgram(const TypeInfo& type);

} // namespace Vantor
