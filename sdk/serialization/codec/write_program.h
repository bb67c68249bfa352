// The writing of an object as a flat list of steps. The objects that it holds by value, and one level of those behind
// pointers, are laid out in line, and so are the elements of its own lists of held objects: one loop over the steps of
// the element instead of a call for each. All the constant bytes between two values (end markers, presence flags, wire
// types, tags) become one prefix, which is copied as a word.
#pragma once

#include <array>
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
        Reference,      // a `VantRef`, written as its key
        Int32Reference, // a `VantRef` to an item keyed by a number of 32 bits
        List,
        Int32List,  // a list of numbers of 32 bits, which is mostly short
        Collection, // a set, a queue or a dictionary
        Holder,     // a nullable or a pointer of what is not laid out in line
        Value,      // of any other type
        Property,
        Nothing,
        Condition, // skips the next `GuardedSteps` unless `Member` is to be written
        NullRun,   // when all storage of the `PointerRun` is zero, writes its bytes and skips the next `GuardedSteps`;
                   // otherwise writes the null form of each of its parts up to the first that is set
        NextInRun, // after the part before `Part` of the `PointerRun`: writes the null form of each part from `Part`
                   // on up to the next that is set, and goes on with that one's steps or after the run
        EnterList, // writes the count and element type of the list, then goes on inside its first element that is not
                   // null or, when there is none, skips the next `GuardedSteps`
        NextElement, // goes back `GuardedSteps` into the list's next element that is not null, while there is one
    };
    static constexpr size_t NumOps = static_cast<size_t>(Op::NextElement) + 1; // the last one

    static constexpr int MaxSmallStepsInARow = 8;

    uint64_t Prefix = 0;
    uint8_t PrefixSize = 0;
    Op Action = Op::Nothing;
    bool IsPlainPointer = false; // of `EnterHeld` and `HeldObject`: the holder is the element's address; of `EnterList`
                                 // and `NextElement`, those of the list's elements are
    uint32_t GuardedSteps = 0;
    uint8_t Part = 0;         // of `NextInRun`: the index of the part in the run
    uint32_t Run = 0;         // of `NullRun` and `NextInRun`: the index of its `PointerRun`
    uint32_t ElementSize = 0; // of `EnterList` and `NextElement`: the size of the holders that are the list's elements
    uint32_t Flat = 0;        // of `EnterList` and `NextElement`: one more than the index of the `FlatElement` that the
                              // list's elements take, or zero where they only take steps
    size_t Offset = 0;
    const TypeInfo* Type = nullptr;
    const MemberInfo* Member = nullptr;
};

/// Members in a row that hold their values through plain pointers, with perhaps numbers among them. Most objects leave
/// most of their optional parts null, and then the bytes of the whole run are constant: one test of all its storage and
/// one copy, instead of a step for each member. Where some are set, as in a producer, each part that is null is still
/// one test and one store, and only the set ones take their steps.
struct PointerRun {
    static constexpr size_t MaxWords = 12;    // pointers and numbers of 64 bits
    static constexpr size_t MaxHalfWords = 4; // numbers of 32 bits
    static constexpr size_t MaxParts = MaxWords + MaxHalfWords;
    /// Each member takes at most a wire type, a tag and a null form.
    static constexpr size_t MaxSize = 112;
    /// The bytes are copied in blocks of this size, so `Bytes` holds a whole number of them.
    static constexpr size_t CopyBlock = 16;

    /// Where the storage of all the parts lies within a few blocks of this size, those are tested instead, each under a
    /// mask of the parts' bytes in it: a load for each block and no offset for each part.
    static constexpr size_t BlockSize = 16;
    static constexpr size_t MaxBlocks = 12;
    static constexpr size_t WordsPerBlock = BlockSize / sizeof(uint64_t);

    // From the object that the steps are on. Those that the run does not need repeat its first pointer.
    std::array<uint32_t, MaxWords> WordOffsets{};
    std::array<uint32_t, MaxHalfWords> HalfWordOffsets{};
    /// Of the blocks that follow one another from `BlocksOffset`; none when the storage is spread wider.
    alignas(BlockSize) std::array<uint64_t, MaxBlocks * WordsPerBlock> BlockMasks{};
    uint32_t BlocksOffset = 0;
    uint8_t NumBlocks = 0;
    /// Copied in whole blocks, of which the first `Size` bytes count.
    std::array<uint8_t, MaxSize> Bytes{};
    uint8_t Size = 0;

    /// A member of the run, in the order of the members.
    struct Part {
        uint32_t Offset = 0; // of its storage, from the object that the steps are on
        bool IsWord = false; // its storage is 64 bits rather than 32
        uint8_t NullSize = 0;
        uint64_t NullBytes = 0; // its wire type, tag and null form, of which the first `NullSize` bytes count
        uint32_t FirstStep = 0; // the index of its first step in the program
    };
    static constexpr size_t MaxNullSize = sizeof Part::NullBytes;

    std::array<Part, MaxParts> Parts{};
    uint8_t NumParts = 0;
    uint32_t EndStep = 0; // the index of the first step after the run
};
static_assert(PointerRun::MaxSize % PointerRun::CopyBlock == 0);

/// The steps of an element of a list of held objects that writes nothing but numbers, references keyed by numbers and
/// runs of pointers, as a board's items do. Where each run is null and each reference of its key type, as for most
/// items, the writer takes these straight after one another for element after element, with none of the steps' own
/// work between them; any other element goes on with the steps from the first that this form does not take.
struct FlatElement {
    static constexpr size_t MaxSteps = 8;
    /// The most bytes that an element may take in this form, each of its numbers counted at the most that it takes.
    static constexpr size_t MaxSize = 224;

    struct Step {
        uint64_t Prefix = 0;
        uint8_t PrefixSize = 0;
        WriteStep::Op Action = WriteStep::Op::Nothing; // `Int32`, `Int64`, `Bool`, `Int32Reference`, `NullRun` or
                                                       // `Nothing`
        uint32_t Offset = 0;                           // from the element
        uint32_t Run = 0;                              // of `NullRun`: the index of its `PointerRun`
        uint32_t ProgramStep = 0;                      // the index of the step that this one stands for
        const TypeInfo* KeyType = nullptr;             // of `Int32Reference`
    };

    std::array<Step, MaxSteps> Steps{};
    uint8_t NumSteps = 0;
    /// The prefix of `NextElement`: the end markers of the element.
    uint64_t Tail = 0;
    uint8_t TailSize = 0;
};

struct WriteProgram {
    std::vector<WriteStep> Steps;
    std::vector<PointerRun> PointerRuns;
    std::vector<FlatElement> FlatElements;
};

/// The steps for the members of `type` and their end marker. The last one is `End`.
WriteProgram CompileWriteProgram(const TypeInfo& type);

} // namespace Vantor
