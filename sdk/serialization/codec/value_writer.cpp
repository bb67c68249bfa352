#include <cstring>
#include <iterator>
#include <utility>

#include "sdk/core/collections/ordered_table.h"
#include "sdk/core/ids/vant_guid.h"
#include "sdk/core/references/vant_ref.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/type_name.h"
#include "sdk/serialization/codec/codec.h"
#include "sdk/serialization/codec/staged_output.h"
#include "sdk/serialization/codec/wire_plan.h"
#include "sdk/serialization/description/raw_value.h"
#include "sdk/serialization/serialization_exceptions.h"
#include "sdk/serialization/tagged_wire_serializer.h"

namespace Vantor {
namespace {

using namespace ByteEncoding;
using namespace RawValue;

using Cursor = StagedOutput::Cursor;

// A run of small steps and the step after it must fit, each with its prefix and the word that a number may scribble.
constexpr size_t MaxSmallStepSize = sizeof(WriteStep::Prefix) + MaxVarIntSize<uint64_t>;
static_assert((WriteStep::MaxSmallStepsInARow + 2) * MaxSmallStepSize + StagedOutput::MaxStagedText <=
              StagedOutput::Room);
// The null parts of a run are stored a word each.
static_assert((WriteStep::MaxSmallStepsInARow + 1) * MaxSmallStepSize + PointerRun::MaxSize + PointerRun::MaxNullSize <=
              StagedOutput::Room);

/// How many numbers of 32 bits may follow one `MakeRoom`, each with the word that it may scribble.
constexpr size_t NumbersPerRoom = StagedOutput::Room / sizeof(uint64_t);

template <class Integer>
[[gnu::always_inline]] inline Cursor PutNumber(Cursor out, Integer value) {
    return StagedOutput::PutNumber(out, value);
}

Cursor PutWireType(Cursor out, WireDataType wireType) {
    return PutLittleEndian(out, wireType);
}

/// A fixed-point number, or a vector of them.
template <class Raw>
Cursor PutFixedPoint(Cursor out, const TypeInfo& type, const void* value) {
    for (size_t offset = 0; offset < type.Size; offset += sizeof(Raw))
        out = PutBigEndian(out, Load<Raw>(Advance(value, offset)));
    return out;
}

/// The element of a nullable or a pointer, or null.
[[gnu::always_inline]] inline const void* HeldBy(const HolderAccess& access, const void* holder) {
    return access.IsPlainPointer ? Load<const void*>(holder) : access.Get(holder);
}

/// Fewer are written one by one at once: looking at their sizes first would cost more than it saves.
constexpr size_t MinNumbersOfOneSize = 16;

/// How many numbers of 32 bits that take one or two bytes each may follow one `MakeRoom`.
constexpr size_t ShortNumbersPerRoom = 128;
static_assert(2 * ShortNumbersPerRoom <= StagedOutput::Room);

constexpr uint32_t MinOfTwoBytes = uint32_t{1} << VarIntBitsPerByte;
constexpr uint32_t MinOfThreeBytes = uint32_t{1} << 2 * VarIntBitsPerByte;
constexpr uint32_t MinOfFourBytes = uint32_t{1} << 3 * VarIntBitsPerByte;

[[gnu::always_inline]] inline uint32_t ZigZagAt(const void* first, size_t index) {
    return ZigZag(Load<int32_t>(Advance(first, index * sizeof(int32_t))));
}

/// What one look at a chunk of numbers tells of their sizes.
enum class NumberSizes : uint8_t { AllOneByte, AllTwoBytes, AtMostThreeBytes, Mixed };

/// The ids of a set mostly take the same number of bytes, and most other numbers take three at most.
[[gnu::always_inline]] inline NumberSizes SizesOfNumbers(const void* first, size_t count) {
    // Their bits together tell the largest size. Below three bytes, adding `toTopBit` sets the top bit of exactly those
    // of two, so that one `and` of the sums tells whether all are: cheaper than a comparison for each.
    constexpr uint32_t topBit = uint32_t{1} << 31;
    constexpr uint32_t toTopBit = topBit - MinOfTwoBytes;
    uint32_t allBits = 0;
    uint32_t commonTopBit = topBit;
    for (size_t index = 0; index < count; ++index) {
        const uint32_t value = ZigZagAt(first, index);
        allBits |= value;
        commonTopBit &= value + toTopBit;
    }
    if (allBits < MinOfTwoBytes) return NumberSizes::AllOneByte;
    if (allBits < MinOfThreeBytes && commonTopBit != 0) return NumberSizes::AllTwoBytes;
    return allBits < MinOfFourBytes ? NumberSizes::AtMostThreeBytes : NumberSizes::Mixed;
}

/// Numbers of one or two bytes each, all of one size, without a branch for each. Null when the sizes are others.
[[gnu::always_inline]] inline Cursor PutNumbersOfOneSize(Cursor out, NumberSizes sizes, const void* first,
                                                         size_t count) {
    if (sizes == NumberSizes::AllTwoBytes) {
        for (size_t index = 0; index < count; ++index) {
            const uint32_t value = ZigZagAt(first, index);
            const auto bytes =
                static_cast<uint16_t>((value & VarIntPayload) | VarIntContinues | (value >> VarIntBitsPerByte) << 8);
            PutLittleEndian(out + 2 * index, bytes);
        }
        return out + 2 * count;
    }
    if (sizes == NumberSizes::AllOneByte) {
        for (size_t index = 0; index < count; ++index) out[index] = static_cast<uint8_t>(ZigZagAt(first, index));
        return out + count;
    }
    return nullptr;
}

static_assert(3 * NumbersPerRoom + sizeof(uint32_t) <= StagedOutput::Room);

/// Numbers of up to three bytes each, whose sizes a branch would mostly mispredict. Their bytes and sizes are worked
/// out first, all alike and so several at once, and then stored one after the other, four bytes each. At most
/// `NumbersPerRoom`.
[[gnu::always_inline]] inline Cursor PutNumbersOfUpToThreeBytes(Cursor out, const void* first, size_t count) {
    // The fourth byte, which no number of three bytes uses, holds its size.
    constexpr int SizeShift = 24;
    uint32_t encoded[NumbersPerRoom];
    for (size_t index = 0; index < count; ++index) {
        const uint32_t value = ZigZagAt(first, index);
        const uint32_t hasSecond = value >= MinOfTwoBytes ? 1 : 0;
        const uint32_t hasThird = value >= MinOfThreeBytes ? 1 : 0;
        // Each group of seven bits moves up by one bit more than the one below it.
        encoded[index] = (value & VarIntPayload) | (value << 1 & uint32_t{VarIntPayload} << 8) |
                         (value << 2 & uint32_t{VarIntPayload} << 16) | hasSecond << 7 | hasThird << 15 |
                         (1 + hasSecond + hasThird) << SizeShift;
    }
    for (size_t index = 0; index < count; ++index) {
        PutLittleEndian(out, encoded[index]);
        out += encoded[index] >> SizeShift;
    }
    return out;
}

using Block [[gnu::vector_size(PointerRun::BlockSize)]] = uint64_t;
static_assert(sizeof(Block) == PointerRun::BlockSize);

[[gnu::always_inline]] inline Block MaskedBlock(const PointerRun& run, const void* blocks, size_t index) {
    Block block;
    Block mask;
    std::memcpy(&block, Advance(blocks, index * sizeof(Block)), sizeof(Block));
    std::memcpy(&mask, run.BlockMasks.data() + index * PointerRun::WordsPerBlock, sizeof(Block));
    return block & mask;
}

/// The run's blocks, masked, together, for a count of `Count` or fewer: each count is written out, as a loop over the
/// blocks took two thirds more instructions.
template <size_t Count>
[[gnu::always_inline]] inline Block OrOfMaskedBlocks(const PointerRun& run, const void* blocks) {
    if constexpr (Count == 0) {
        return Block{};
    } else {
        if (run.NumBlocks == Count) {
            return [&]<size_t... Index>(std::index_sequence<Index...>) {
                return (MaskedBlock(run, blocks, Index) | ...);
            }(std::make_index_sequence<Count>());
        }
        return OrOfMaskedBlocks<Count - 1>(run, blocks);
    }
}

/// Whether all the storage of the run is zero: a test of it all at once, for most objects leave most of it so.
[[gnu::always_inline]] inline bool IsAllZero(const PointerRun& run, const void* object) {
    if (run.NumBlocks > 0) {
        const Block any = OrOfMaskedBlocks<PointerRun::MaxBlocks>(run, Advance(object, run.BlocksOffset));
        return (any[0] | any[1]) == 0;
    }
    uint64_t any = 0;
    for (const uint32_t offset : run.WordOffsets) any |= Load<uint64_t>(Advance(object, offset));
    for (const uint32_t offset : run.HalfWordOffsets) any |= Load<uint32_t>(Advance(object, offset));
    return any == 0;
}

/// The bytes of a run whose storage is all zero, copied in blocks: few for most runs, and never a call.
[[gnu::always_inline]] inline Cursor PutRunBytes(Cursor out, const PointerRun& run) {
    for (size_t at = 0; at < run.Size; at += PointerRun::CopyBlock)
        std::memcpy(out + at, run.Bytes.data() + at, PointerRun::CopyBlock);
    return out + run.Size;
}

/// Writes the null form of each part of the run from `part` on while its storage is zero. Gives the index of the first
/// step of the first part that is set, or of the step after the run.
[[gnu::always_inline]] inline uint32_t PutNullParts(Cursor& out, const PointerRun& run, size_t part,
                                                    const void* object) {
    for (; part < run.NumParts; ++part) {
        const PointerRun::Part& next = run.Parts[part];
        const void* storage = Advance(object, next.Offset);
        if ((next.IsWord ? Load<uint64_t>(storage) : Load<uint32_t>(storage)) != 0) return next.FirstStep;
        Store(out, next.NullBytes);
        out += next.NullSize;
    }
    return run.EndStep;
}

/// Stands where no step is named: an index of the program's first step, which is never inside an element.
constexpr uint32_t NoStep = 0;

[[gnu::always_inline]] inline Cursor PutPrefix(Cursor out, const FlatElement::Step& step) {
    Store(out, step.Prefix);
    return out + step.PrefixSize;
}

// A flat element follows one `MakeRoom`; its last block of a run and its last prefix may go past its bytes.
static_assert(FlatElement::MaxSize + PointerRun::CopyBlock + sizeof(WriteStep::Prefix) <= StagedOutput::Room);

/// Writes the element in its flat form up to the first of its steps that this form does not take: a reference that is
/// null or of another key type, or the first part of a run that is set. Gives the index of that step in the program,
/// or `NoStep` at the end of the element.
[[gnu::always_inline]] inline uint32_t PutFlatElement(Cursor& out, const FlatElement& flat, const WriteProgram& program,
                                                      const void* object) {
    using enum WriteStep::Op;
    for (size_t index = 0; index < flat.NumSteps; ++index) {
        const FlatElement::Step& step = flat.Steps[index];
        const void* const value = Advance(object, step.Offset);
        switch (step.Action) {
            case Int32: out = PutNumber(PutPrefix(out, step), Load<int32_t>(value)); break;
            case Int64: out = PutNumber(PutPrefix(out, step), Load<int64_t>(value)); break;
            case Bool: out = PutLittleEndian(PutPrefix(out, step), Load<bool>(value)); break;
            case Int32Reference: {
                const AnyConfigKey& key = At<VantRefBase>(value).KeyObject();
                if (key.Type() != step.KeyType) return step.ProgramStep;
                out = PutNumber(PutPrefix(out, step), Load<int32_t>(key.Address()));
                break;
            }
            case NullRun: {
                const PointerRun& run = program.PointerRuns[step.Run];
                out = PutPrefix(out, step);
                // The steps go on from the first part that is set.
                if (!IsAllZero(run, object)) return PutNullParts(out, run, 0, object);
                out = PutRunBytes(out, run);
                break;
            }
            default: out = PutPrefix(out, step); break;
        }
    }
    Store(out, flat.Tail);
    out += flat.TailSize;
    return NoStep;
}

/// Room is made before each element and each run of small steps; the functions for single values count on it.
class ValueWriter {
public:
    ValueWriter(const VantSerializationContext& context, IOWriter& writer) : _context(context), _output(writer) {}

    Cursor Start() { return _output.Start(); }
    void Finish(Cursor out) { _output.Flush(out); }

    Cursor Write(Cursor out, const TypeInfo& type, const void* value) {
        switch (type.Kind) {
            case TypeKind::Bool: return PutLittleEndian(out, Load<bool>(value));
            case TypeKind::Int8: return PutNumber<int32_t>(out, Load<int8_t>(value));
            case TypeKind::UInt8: return PutNumber(out, Load<uint8_t>(value));
            case TypeKind::Int16: return PutNumber<int32_t>(out, Load<int16_t>(value));
            case TypeKind::UInt16:
            case TypeKind::Char: return PutNumber(out, Load<uint16_t>(value));
            case TypeKind::Int32: return PutNumber(out, Load<int32_t>(value));
            case TypeKind::UInt32: return PutNumber(out, Load<uint32_t>(value));
            case TypeKind::Int64: return PutNumber(out, Load<int64_t>(value));
            case TypeKind::UInt64: return PutNumber(out, Load<uint64_t>(value));
            case TypeKind::UInt128:
                return _output.Bypass(out, [=](IOWriter& writer) { writer.WriteVarUInt128(At<UInt128>(value)); });
            case TypeKind::F32:
            case TypeKind::F32Vec2:
            case TypeKind::F32Vec3: return PutFixedPoint<int32_t>(out, type, value);
            case TypeKind::F64:
            case TypeKind::F64Vec2:
            case TypeKind::F64Vec3: return PutFixedPoint<int64_t>(out, type, value);
            case TypeKind::Float: return PutLittleEndian(out, At<float>(value));
            case TypeKind::Double: return PutLittleEndian(out, At<double>(value));
            case TypeKind::String: return _output.PutString(out, At<std::string>(value));
            case TypeKind::Bytes:
                return _output.Bypass(
                    out, [=](IOWriter& writer) { writer.WriteByteString(At<std::vector<uint8_t>>(value)); });
            case TypeKind::VantGuid:
                return PutBigEndian(PutBigEndian(out, At<VantGuid>(value).Value.High), At<VantGuid>(value).Value.Low);
            case TypeKind::EntityKind:
            case TypeKind::DynamicEnum: return PutNumber(out, type.Numbered->Get(value));
            case TypeKind::Enum: return Write(out, *type.Element, value);
            case TypeKind::StringId: return WriteStringId(out, Load<const std::string*>(value));
            case TypeKind::Struct: return WriteMembers(out, type, value);
            case TypeKind::Class: return WriteMembers(PutNumber(out, PresentFlag), type, value);
            case TypeKind::Abstract: return WriteDerived(out, type, value);
            case TypeKind::Nullable:
            case TypeKind::Pointer:
            case TypeKind::ConfigContent: return WriteHolder(out, type, value);
            case TypeKind::ConfigItemPointer: return WriteKeyOfItem(out, {type, value});
            case TypeKind::VantRef: return WriteKey(out, At<VantRefBase>(value).KeyObject());
            case TypeKind::List: return WriteList(out, type, value);
            case TypeKind::Collection:
            case TypeKind::Dictionary: return WriteCollection(out, type, value);
            case TypeKind::Record: break;
        }
        ThrowNoWireForm(type);
    }

    Cursor WriteMembers(Cursor out, const TypeInfo& type, const void* object) {
        using enum WriteStep::Op;
        Enter();
        out = _output.MakeRoom(out);
        const void* current = object;
        const void* base = object; // what `LeaveHeld` goes back to: the object, or the element of a list
        // Where the list is, and what the two above are again after it.
        const void* listOwner = object;
        const void* listBase = object;
        const void* element = nullptr;
        const void* elementsEnd = nullptr;
        const WriteProgram& program = type.Plan->Writing;
        // Each step ends by jumping to the code of the next through this table, and a flush, which clobbers the
        // registers, is done apart for all of them: this measured a tenth faster than a switch in a loop.
        static void* const code[] = {
            &&DoInt32,      &&DoInt64,     &&DoBool,      &&DoLeaveHeld,      &&DoEnd,     &&DoEnterHeld,
            &&DoHeldObject, &&DoString,    &&DoReference, &&DoInt32Reference, &&DoList,    &&DoInt32List,
            &&DoCollection, &&DoHolder,    &&DoValue,     &&DoProperty,       &&DoNothing, &&DoCondition,
            &&DoNullRun,    &&DoNextInRun, &&DoEnterList, &&DoNextElement,
        };
        static_assert(std::size(code) == WriteStep::NumOps);

        const WriteStep* step = program.Steps.data();
        const void* value = nullptr;
// Writes the prefix of the step and goes to its code.
#define VANT_DO_STEP()                      \
    value = Advance(current, step->Offset); \
    Store(out, step->Prefix);               \
    out += step->PrefixSize;                \
    goto* code[static_cast<size_t>(step->Action)]
// Small steps leave room enough for those that follow them.
#define VANT_DO_NEXT_STEP_AFTER_SMALL() \
    ++step;                             \
    VANT_DO_STEP()
// Other steps may have written more.
#define VANT_DO_NEXT_STEP()                      \
    ++step;                                      \
    if (_output.IsShortOfRoom(out)) [[unlikely]] \
        goto MakeRoom;                           \
    VANT_DO_STEP()

        VANT_DO_STEP();
    MakeRoom:
        out = _output.Flush(out);
        VANT_DO_STEP();

    DoInt32:
        out = PutNumber(out, Load<int32_t>(value));
        VANT_DO_NEXT_STEP_AFTER_SMALL();
    DoInt64:
        out = PutNumber(out, Load<int64_t>(value));
        VANT_DO_NEXT_STEP_AFTER_SMALL();
    DoBool:
        out = PutLittleEndian(out, Load<bool>(value));
        VANT_DO_NEXT_STEP_AFTER_SMALL();
    DoLeaveHeld:
        current = base;
        VANT_DO_NEXT_STEP_AFTER_SMALL();
    DoEnd:
        Leave();
        return out;
    DoEnterHeld:
        if (const void* held = HeldByStep(*step, value)) {
            current = held;
        } else {
            out = PutNumber(out, AbsentFlag);
            step += step->GuardedSteps;
        }
        VANT_DO_NEXT_STEP();
    DoHeldObject:
        if (const void* held = HeldByStep(*step, value)) {
            out = WriteMembers(PutNumber(out, PresentFlag), *step->Type->Element, held);
        } else {
            out = PutNumber(out, AbsentFlag);
        }
        VANT_DO_NEXT_STEP();
    DoString:
        out = _output.PutString(out, At<std::string>(value));
        VANT_DO_NEXT_STEP();
    DoReference:
        out = WriteKey(out, At<VantRefBase>(value).KeyObject());
        VANT_DO_NEXT_STEP();
    DoInt32Reference: {
        // A key that is not null is of the item's key type.
        const AnyConfigKey& key = At<VantRefBase>(value).KeyObject();
        out =
            key.Type() == step->Type->Element->Key ? PutNumber(out, Load<int32_t>(key.Address())) : WriteKey(out, key);
        VANT_DO_NEXT_STEP();
    }
    DoList:
        out = WriteList(out, *step->Type, value);
        VANT_DO_NEXT_STEP();
    DoInt32List:
        out = WriteInt32List(out, *step->Type, value);
        VANT_DO_NEXT_STEP();
    DoCollection:
        out = WriteCollection(out, *step->Type, value);
        VANT_DO_NEXT_STEP();
    DoHolder:
        out = WriteHolder(out, *step->Type, value);
        VANT_DO_NEXT_STEP();
    DoValue:
        out = Write(out, *step->Type, value);
        VANT_DO_NEXT_STEP();
    DoProperty:
        out = WriteProperty(out, *step->Member, value);
        VANT_DO_NEXT_STEP();
    DoNothing:
        VANT_DO_NEXT_STEP();
    DoCondition:
        if (!Includes(*step->Member)) step += step->GuardedSteps;
        VANT_DO_NEXT_STEP();
    DoNullRun:
        if (const PointerRun& run = program.PointerRuns[step->Run]; IsAllZero(run, current)) {
            out = PutRunBytes(out, run);
            step += step->GuardedSteps;
        } else {
            step = program.Steps.data() + PutNullParts(out, run, 0, current);
            --step;
        }
        VANT_DO_NEXT_STEP();
    DoNextInRun:
        step = program.Steps.data() + PutNullParts(out, program.PointerRuns[step->Run], step->Part, current);
        --step;
        VANT_DO_NEXT_STEP();
    DoEnterList: {
        const auto [first, count] = step->Type->List->Get(value);
        out = PutWireType(PutNumber(out, static_cast<int32_t>(count)), step->Type->Element->WireType);
        Enter();
        element = first;
        elementsEnd = Advance(first, count * step->ElementSize);
        uint32_t resume = NoStep;
        if (const void* held = FindHeldElement(out, *step, program, element, elementsEnd, resume)) {
            Enter();
            listOwner = current;
            listBase = base;
            base = current = held;
            if (resume != NoStep) step = program.Steps.data() + resume - 1;
        } else {
            Leave();
            step += step->GuardedSteps;
        }
        VANT_DO_NEXT_STEP();
    }
    DoNextElement: {
        Leave();
        element = Advance(element, step->ElementSize);
        uint32_t resume = NoStep;
        if (const void* held = FindHeldElement(out, *step, program, element, elementsEnd, resume)) {
            Enter();
            base = current = held;
            step = resume != NoStep ? program.Steps.data() + resume - 1 : step - step->GuardedSteps;
        } else {
            Leave();
            current = listOwner;
            base = listBase;
        }
        VANT_DO_NEXT_STEP();
    }
#undef VANT_DO_NEXT_STEP
#undef VANT_DO_NEXT_STEP_AFTER_SMALL
#undef VANT_DO_STEP
    }

private:
    // Shared pointers can form a circle.
    void Enter() {
        if (++_depth > TaggedWireSerializer::MaxNestingDepth) TaggedWireSerializer::ThrowNestedTooDeeply();
    }
    void Leave() { --_depth; }

    bool Includes(const MemberInfo& member) const {
        return !HasAnyFlag(member.Flags, _context.ExcludeFlags) && IsVersionInRange(member, _context.LogicVersion);
    }

    [[gnu::always_inline]] static const void* HeldByStep(const WriteStep& step, const void* holder) {
        return step.IsPlainPointer ? Load<const void*>(holder) : step.Type->Holder->Get(holder);
    }

    /// The first element from `at` on that holds an object that takes steps, or null at the end. Each null one is
    /// written as absent, and each that the list's flat form takes whole in that form. Of one that it takes in part,
    /// `resume` is the index of the step to go on with; otherwise it stays `NoStep`.
    [[gnu::always_inline]] const void* FindHeldElement(Cursor& out, const WriteStep& step, const WriteProgram& program,
                                                       const void*& at, const void* end, uint32_t& resume) {
        // The element would be nested one deeper than the list, and the steps tell when that is too deep.
        if (step.Flat > 0 && _depth < TaggedWireSerializer::MaxNestingDepth) {
            const FlatElement& flat = program.FlatElements[step.Flat - 1];
            for (; at != end; at = Advance(at, step.ElementSize)) {
                out = _output.MakeRoom(out);
                const void* held = step.IsPlainPointer ? Load<const void*>(at) : step.Type->Element->Holder->Get(at);
                if (!held) {
                    out = PutNumber(out, AbsentFlag);
                } else if ((resume = PutFlatElement(out, flat, program, held)) != NoStep) {
                    return held;
                }
            }
            return nullptr;
        }
        for (; at != end; at = Advance(at, step.ElementSize)) {
            if (const void* held = step.IsPlainPointer ? Load<const void*>(at) : step.Type->Element->Holder->Get(at))
                return held;
            out = PutNumber(_output.MakeRoom(out), AbsentFlag);
        }
        return nullptr;
    }

    [[gnu::noinline]] Cursor WriteProperty(Cursor out, const MemberInfo& property, const void* object) {
        property.Get(object, [&](const void* value) { out = Write(out, *property.Type, value); });
        return out;
    }

    Cursor WriteStringId(Cursor out, const std::string* text) {
        return text ? _output.PutString(out, *text) : PutNumber(out, NullLength);
    }

    Cursor WriteKey(Cursor out, const AnyConfigKey& key) {
        const TypeInfo* keyType = key.Type();
        if (!keyType) return PutNumber(out, NullLength);
        // Most items are keyed by an enumeration.
        if (WireKindOf(*keyType) == TypeKind::Int32) return PutNumber(out, Load<int32_t>(key.Address()));
        return Write(out, *keyType, key.Address());
    }

    [[gnu::noinline]] Cursor WriteKeyOfItem(Cursor out, ValueView pointer) {
        return WriteKey(out, pointer.ConfigKey());
    }

    Cursor WriteDerived(Cursor out, const TypeInfo& base, const void* object) {
        const ValueView derived = Codec::AsDerivedType(_context, base, object);
        return WriteMembers(PutNumber(out, derived.Type().TypeCode), derived.Type(), derived.Address());
    }

    [[gnu::always_inline]] Cursor WriteHeldObject(Cursor out, const TypeInfo& type, const void* holder) {
        const void* object = HeldBy(*type.Holder, holder);
        return object ? WriteMembers(PutNumber(out, PresentFlag), *type.Element, object) : PutNumber(out, AbsentFlag);
    }

    Cursor WriteHolder(Cursor out, const TypeInfo& type, const void* holder) {
        const void* element = HeldBy(*type.Holder, holder);
        if (!element) return PutNumber(out, NullFormOf(type.WireType));

        // The wire types are the same where the element has a null form of its own.
        if (type.WireType != type.Element->WireType) out = PutNumber(out, PresentFlag);
        return Write(out, *type.Element, element);
    }

    Cursor WriteList(Cursor out, const TypeInfo& type, const void* list) {
        const TypeInfo& elementType = *type.Element;
        const auto [first, count] = type.List->Get(list);
        out = PutWireType(PutNumber(out, static_cast<int32_t>(count)), elementType.WireType);

        Enter();
        const size_t stride = elementType.Size;
        const void* const end = Advance(first, count * stride);
        if (WireKindOf(elementType) == TypeKind::Int32) {
            out = WriteInt32s(out, first, count);
        } else if (IsHeldObject(elementType)) {
            for (const void* at = first; at != end; at = Advance(at, stride))
                out = WriteHeldObject(_output.MakeRoom(out), elementType, at);
        } else {
            for (const void* at = first; at != end; at = Advance(at, stride))
                out = Write(_output.MakeRoom(out), elementType, at);
        }
        Leave();
        return out;
    }

    /// As `WriteList` does, with the few numbers of a short list in line.
    [[gnu::always_inline]] Cursor WriteInt32List(Cursor out, const TypeInfo& type, const void* list) {
        const auto [first, count] = type.List->Get(list);
        out = PutWireType(PutNumber(out, static_cast<int32_t>(count)), type.Element->WireType);
        Enter();
        out = count < MinNumbersOfOneSize ? PutMixedNumbers(out, first, count) : WriteInt32s(out, first, count);
        Leave();
        return out;
    }

    Cursor WriteInt32s(Cursor out, const void* first, size_t count) {
        for (size_t index = 0; index < count;) {
            out = _output.MakeRoom(out);
            const void* const chunk = Advance(first, index * sizeof(int32_t));
            const size_t left = count - index;
            if (left < MinNumbersOfOneSize) return PutMixedNumbers(out, chunk, left);

            const size_t size = std::min(ShortNumbersPerRoom, left);
            const NumberSizes sizes = SizesOfNumbers(chunk, size);
            if (const Cursor end = PutNumbersOfOneSize(out, sizes, chunk, size)) {
                out = end;
            } else {
                // The whole chunk in parts that fit the room, rather than looking at the sizes of most of it again.
                for (size_t done = 0; done < size; done += NumbersPerRoom) {
                    out = PutNumbersOfAnySize(_output.MakeRoom(out), sizes, Advance(chunk, done * sizeof(int32_t)),
                                              std::min(NumbersPerRoom, size - done));
                }
            }
            index += size;
        }
        return out;
    }

    /// At most `NumbersPerRoom`.
    static Cursor PutInt32s(Cursor out, const void* first, size_t count) {
        if (count < MinNumbersOfOneSize) return PutMixedNumbers(out, first, count);
        const NumberSizes sizes = SizesOfNumbers(first, count);
        const Cursor end = PutNumbersOfOneSize(out, sizes, first, count);
        return end ? end : PutNumbersOfAnySize(out, sizes, first, count);
    }

    /// At most `NumbersPerRoom`, of sizes that a look at all of them told.
    static Cursor PutNumbersOfAnySize(Cursor out, NumberSizes sizes, const void* first, size_t count) {
        return sizes == NumberSizes::AtMostThreeBytes ? PutNumbersOfUpToThreeBytes(out, first, count)
                                                      : PutMixedNumbers(out, first, count);
    }

    static Cursor PutMixedNumbers(Cursor out, const void* first, size_t count) {
        for (size_t index = 0; index < count; ++index) out = PutNumber(out, Load<int32_t>(Advance(first, index * 4)));
        return out;
    }

    [[gnu::noinline]] Cursor WriteCollection(Cursor out, const TypeInfo& type, const void* collection) {
        const size_t count = type.Collection->Count(collection);
        out = PutNumber(out, static_cast<int32_t>(count));
        if (type.IsDictionary()) out = PutWireType(out, type.Key->WireType);
        out = PutWireType(out, type.Element->WireType);

        Enter();
        // Most of a player's collections are empty.
        if (count == 0) {
            Leave();
            return out;
        }
        if (const Detail::OrderedTable* set = type.Collection->OrderedStorage(collection)) {
            out = WriteSet(out, *type.Element, *set);
        } else {
            const TypeInfo& keyType = type.IsDictionary() ? *type.Key : *type.Element;
            const bool hasInt32Keys = WireKindOf(keyType) == TypeKind::Int32;
            type.Collection->ForEach(collection, [&](const void* key, const void* value) {
                const Cursor at = _output.MakeRoom(out);
                out = hasInt32Keys ? PutNumber(at, Load<int32_t>(key)) : Write(at, keyType, key);
                if (value) out = Write(_output.MakeRoom(out), *type.Element, value);
            });
        }
        Leave();
        return out;
    }

    /// Large sets of numbers and ids are common in a player's state, so their elements are written without a call each.
    Cursor WriteSet(Cursor out, const TypeInfo& elementType, const Detail::OrderedTable& set) {
        constexpr int32_t None = Detail::OrderedTable::None;
        if (WireKindOf(elementType) == TypeKind::Int32) {
            if (const void* first = set.ItemsInOrder())
                return WriteInt32s(out, first, static_cast<size_t>(set.Count()));
            for (int32_t slot = set.First(); slot != None;) {
                // Gathered first: the bytes written could alias the table, so writing as it is walked would reload it.
                int32_t numbers[NumbersPerRoom];
                size_t count = 0;
                for (; count < NumbersPerRoom && slot != None; ++count, slot = set.Next(slot))
                    numbers[count] = Load<int32_t>(set.ItemAt(slot));

                out = PutInt32s(_output.MakeRoom(out), numbers, count);
            }
            return out;
        }
        if (const void* first = set.ItemsInOrder()) {
            const void* const end = Advance(first, static_cast<size_t>(set.Count()) * elementType.Size);
            for (const void* at = first; at != end; at = Advance(at, elementType.Size))
                out = Write(_output.MakeRoom(out), elementType, at);
            return out;
        }
        for (int32_t slot = set.First(); slot != None; slot = set.Next(slot))
            out = Write(_output.MakeRoom(out), elementType, set.ItemAt(slot));
        return out;
    }

    const VantSerializationContext& _context;
    // Held here rather than by reference, so that checking for room takes one load.
    StagedOutput _output;
    int32_t _depth = 0;
};

} // namespace

void Codec::SerializeObject(const VantSerializationContext& context, IOWriter& writer, ValueView value) {
    ValueWriter valueWriter(context, writer);
    const Cursor out = PutWireType(valueWriter.Start(), value.Type().WireType);
    valueWriter.Finish(valueWriter.Write(out, value.Type(), value.Address()));
}

void Codec::SerializeTable(const VantSerializationContext& context, IOWriter& writer, const TypeInfo& itemType,
                           Nullable<std::span<const void* const>> items) {
    ValueWriter valueWriter(context, writer);
    Cursor out = PutWireType(valueWriter.Start(), WireDataType::ObjectTable);
    out = PutNumber(out, items ? static_cast<int32_t>(items->size()) : NullLength);
    for (const void* item : items.OrEmpty()) out = valueWriter.WriteMembers(out, itemType, Detail::NotNull(item));
    valueWriter.Finish(out);
}

ValueView Codec::AsDerivedType(const VantSerializationContext& context, const TypeInfo& base, const void* object) {
    const auto [cppType, address] = base.Identify(object);
    if (const TypeInfo* derived = context.Registry.TryGetDerivedType(base, *cppType)) return {*derived, address};

    const TypeInfo* described = FindTypeInfo(*cppType);
    throw VantSerializationException(
        Format("Unknown derived type of {0}: {1}. The derived type must have the [VantSerializableDerived] attribute.",
               base.Name, described ? described->Name : CppTypeName(*cppType)));
}

} // namespace Vantor
