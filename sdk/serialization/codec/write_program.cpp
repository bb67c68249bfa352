#include "sdk/serialization/codec/write_program.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "sdk/serialization/codec/wire_plan.h"
#include "sdk/serialization/description/raw_value.h"
#include "sdk/serialization/io/byte_encoding.h"

namespace Vantor {
namespace {

using Op = WriteStep::Op;

/// What a shared pointer is made to point at while its layout is looked at. Never read.
alignas(std::max_align_t) std::byte ProbedElement[1];

/// Whether the holder begins with its element's address, so that the writer loads that instead of calling `Get`. An
/// `Owned` does by its definition. Both standard libraries lay out a shared pointer so too, but nothing promises it, so
/// one is made and looked at.
bool IsHeldByFirstWord(const TypeInfo& holderType) {
    const HolderAccess& holder = *holderType.Holder;
    if (holder.IsPlainPointer) return true;

    alignas(std::max_align_t) std::array<std::byte, 4 * sizeof(void*)> storage;
    if (!holder.IsSharedPointer || !holderType.Construct || holderType.Size > storage.size()) return false;

    holderType.Construct(storage.data());
    const bool isNullAsZero = RawValue::Load<const void*>(storage.data()) == nullptr;
    // Owning nothing, it frees nothing.
    holder.Share(storage.data(), nullptr, ProbedElement);
    const bool isFirst =
        RawValue::Load<const void*>(storage.data()) == ProbedElement && holder.Get(storage.data()) == ProbedElement;
    if (holderType.Destroy) holderType.Destroy(storage.data());
    return isNullAsZero && isFirst;
}

/// A list of classes or structs behind pointers, whose elements the program writes in a loop of its own steps.
bool IsListOfHeldObjects(const MemberInfo& member) {
    const TypeInfo& type = *member.Type;
    return !member.IsProperty() && type.Kind == TypeKind::List && IsHeldObject(*type.Element);
}

Op OpFor(const MemberInfo& member) {
    if (member.IsProperty()) return Op::Property;

    switch (WireKindOf(*member.Type)) {
        case TypeKind::Int32: return Op::Int32;
        case TypeKind::Int64: return Op::Int64;
        case TypeKind::Bool: return Op::Bool;
        case TypeKind::String: return Op::String;
        case TypeKind::List: return WireKindOf(*member.Type->Element) == TypeKind::Int32 ? Op::Int32List : Op::List;
        case TypeKind::VantRef: {
            const TypeInfo* keyType = member.Type->Element->Key;
            return keyType && WireKindOf(*keyType) == TypeKind::Int32 ? Op::Int32Reference : Op::Reference;
        }
        case TypeKind::Collection:
        case TypeKind::Dictionary: return Op::Collection;
        case TypeKind::Nullable:
        case TypeKind::Pointer:
        case TypeKind::ConfigContent: return IsHeldObject(*member.Type) ? Op::HeldObject : Op::Holder;
        default: return Op::Value;
    }
}

/// A run of fewer pointers saves too little when they are null to pay for its test when they are not.
constexpr size_t MinPointersInARun = 3;

/// Each member of a run is its wire type, its tag and its null form.
constexpr size_t MaxNullSize = 1 + ByteEncoding::MaxVarIntSize<uint32_t> + 1;
static_assert(PointerRun::MaxParts * MaxNullSize <= PointerRun::MaxSize);
static_assert(MaxNullSize <= PointerRun::MaxNullSize);

/// What a member of a run is while its storage is zero.
struct ZeroForm {
    int32_t Written; // after the wire type and the tag
    size_t Size;     // of the storage
    bool IsPointer;
};

/// Nothing when the member may not join a run: when it is written only at times, or is neither a plain pointer nor a
/// number.
std::optional<ZeroForm> ZeroFormOf(const MemberInfo& member, size_t offset) {
    if (member.IsProperty() || IsConditional(member) || offset > std::numeric_limits<uint32_t>::max()) {
        return std::nullopt;
    }
    const TypeInfo& type = *member.Type;
    switch (OpFor(member)) {
        case Op::Int32: return ZeroForm{0, sizeof(int32_t), false};
        case Op::Int64: return ZeroForm{0, sizeof(int64_t), false};
        // A held object is skipped with its flag; any other holder is written by its own type.
        case Op::HeldObject:
        case Op::Holder:
        case Op::Value:
            if (!type.IsHolder() || !IsHeldByFirstWord(type)) return std::nullopt;
            return ZeroForm{OpFor(member) == Op::HeldObject ? AbsentFlag : NullFormOf(type.WireType), sizeof(void*),
                            true};
        default: return std::nullopt;
    }
}

class ProgramCompiler {
public:
    WriteProgram Compile(const TypeInfo& type) {
        AddMembers(type, 0);
        AddStep(Op::End);
        return {std::move(_steps), std::move(_pointerRuns), std::move(_flatElements)};
    }

private:
    void AddMembers(const TypeInfo& type, size_t objectOffset) {
        const std::span<const MemberInfo* const> members = type.SerializedMembers;
        for (size_t index = 0; index < members.size();) {
            if (const size_t runSize = PointerRunSizeAt(members.subspan(index), objectOffset); runSize > 0) {
                AddPointerRun(members.subspan(index, runSize), objectOffset);
                index += runSize;
                continue;
            }
            const MemberInfo& member = *members[index++];
            const size_t offset = objectOffset + member.Offset;
            IsConditional(member) ? AddConditionalMember(member, offset) : AddMember(member, offset);
        }
        AddByte(static_cast<uint8_t>(WireDataType::EndStruct));
    }

    /// The members of the longest run that begins and ends with a pointer, or none when that has too few pointers.
    static size_t PointerRunSizeAt(std::span<const MemberInfo* const> members, size_t objectOffset) {
        size_t size = 0;
        size_t words = 0;
        size_t halfWords = 0;
        size_t pointers = 0;
        for (size_t index = 0; index < members.size(); ++index) {
            const std::optional<ZeroForm> form = ZeroFormOf(*members[index], objectOffset + members[index]->Offset);
            if (!form || (index == 0 && !form->IsPointer)) break;
            (form->Size == sizeof(uint64_t) ? words : halfWords) += 1;
            if (words > PointerRun::MaxWords || halfWords > PointerRun::MaxHalfWords) break;
            if (form->IsPointer) {
                ++pointers;
                size = index + 1;
            }
        }
        return pointers >= MinPointersInARun ? size : 0;
    }

    /// A test of all the storage at once, then the members' own steps for when any of it is set, each behind a test of
    /// its own storage.
    void AddPointerRun(std::span<const MemberInfo* const> members, size_t objectOffset) {
        const auto runIndex = static_cast<uint32_t>(_pointerRuns.size());
        PointerRun& run = _pointerRuns.emplace_back();
        const auto put = [&](int32_t number) {
            uint8_t* const out = run.Bytes.data() + run.Size;
            run.Size += static_cast<uint8_t>(ByteEncoding::PutVarInt(out, number) - out);
        };
        std::vector<uint32_t> words;
        std::vector<uint32_t> halfWords;
        for (const MemberInfo* member : members) {
            const size_t offset = objectOffset + member->Offset;
            const ZeroForm form = *ZeroFormOf(*member, offset);
            (form.Size == sizeof(uint64_t) ? words : halfWords).push_back(static_cast<uint32_t>(offset));

            PointerRun::Part& part = run.Parts[run.NumParts++];
            part.Offset = static_cast<uint32_t>(offset);
            part.IsWord = form.Size == sizeof(uint64_t);
            const uint8_t first = run.Size;
            run.Bytes[run.Size++] = static_cast<uint8_t>(member->Type->WireType);
            put(member->TagId);
            put(form.Written);
            part.NullSize = static_cast<uint8_t>(run.Size - first);
            std::memcpy(&part.NullBytes, run.Bytes.data() + first, part.NullSize);
        }
        // Loading the first pointer again changes nothing, and it is there, whereas what follows the others may not be.
        run.WordOffsets.fill(words.front());
        run.HalfWordOffsets.fill(words.front());
        std::ranges::copy(words, run.WordOffsets.begin());
        std::ranges::copy(halfWords, run.HalfWordOffsets.begin());
        AddBlocks(run);

        AddStep(Op::NullRun);
        _steps.back().Run = runIndex;
        const size_t first = _steps.size();
        for (size_t index = 0; index < members.size(); ++index) {
            // Each part begins a step of its own, whose prefix is only its own bytes, so that the writer can start
            // there.
            if (index > 0) {
                AddStep(Op::NextInRun);
                _steps.back().Run = runIndex;
                _steps.back().Part = static_cast<uint8_t>(index);
            }
            _pointerRuns[runIndex].Parts[index].FirstStep = static_cast<uint32_t>(_steps.size());
            AddMember(*members[index], objectOffset + members[index]->Offset);
        }
        GuardStepsFrom(first);
        _pointerRuns[runIndex].EndStep = static_cast<uint32_t>(_steps.size());
    }

    /// The blocks end where the last storage does, so that none reads past the object; the first may begin before the
    /// run, but not before the object.
    static void AddBlocks(PointerRun& run) {
        const std::span parts(run.Parts.data(), run.NumParts);
        const auto sizeOf = [](const PointerRun::Part& part) {
            return part.IsWord ? sizeof(uint64_t) : sizeof(uint32_t);
        };
        size_t first = parts.front().Offset;
        size_t end = 0;
        for (const PointerRun::Part& part : parts) {
            first = std::min<size_t>(first, part.Offset);
            end = std::max(end, part.Offset + sizeOf(part));
        }
        const size_t numBlocks = (end - first + PointerRun::BlockSize - 1) / PointerRun::BlockSize;
        if (numBlocks > PointerRun::MaxBlocks || numBlocks * PointerRun::BlockSize > end) return;

        run.NumBlocks = static_cast<uint8_t>(numBlocks);
        run.BlocksOffset = static_cast<uint32_t>(end - numBlocks * PointerRun::BlockSize);
        std::array<uint8_t, PointerRun::MaxBlocks * PointerRun::BlockSize> mask{};
        for (const PointerRun::Part& part : parts)
            std::fill_n(mask.begin() + (part.Offset - run.BlocksOffset), sizeOf(part), uint8_t{0xff});
        std::memcpy(run.BlockMasks.data(), mask.data(), mask.size());
    }

    void AddConditionalMember(const MemberInfo& member, size_t offset) {
        AddStep(Op::Condition, &member);
        const size_t first = _steps.size();
        AddMember(member, offset);
        // Bytes that still wait for a step are left out with the member.
        if (_next.PrefixSize > 0) AddStep(Op::Nothing);
        GuardStepsFrom(first);
    }

    void AddHeldObject(const MemberInfo& member, size_t offset) {
        AddStep(Op::EnterHeld, &member, offset);
        const size_t first = _steps.size();
        _isInHeldObject = true;
        AddNumber(PresentFlag);
        AddMembers(*member.Type->Element, 0);
        AddStep(Op::LeaveHeld);
        _isInHeldObject = false;
        GuardStepsFrom(first);
    }

    /// The steps of an element stand between `EnterList` and `NextElement`, which write the null elements. Its held
    /// objects are laid out in line too, but not its lists.
    void AddListOfHeldObjects(const MemberInfo& member, size_t offset) {
        const bool isHeldByFirstWord = IsHeldByFirstWord(*member.Type->Element);
        AddStep(Op::EnterList, &member, offset);
        _steps.back().IsPlainPointer = isHeldByFirstWord;
        _steps.back().ElementSize = ElementSizeOf(member);
        const size_t firstOfElement = _steps.size();
        const bool wasInHeldObject = std::exchange(_isInHeldObject, false);
        _isInList = true;
        AddNumber(PresentFlag);
        AddMembers(*member.Type->Element->Element, 0);
        _isInList = false;
        _isInHeldObject = wasInHeldObject;

        AddStep(Op::NextElement, &member);
        _steps.back().IsPlainPointer = isHeldByFirstWord;
        _steps.back().ElementSize = ElementSizeOf(member);
        // To the step before the element's first, since the loop moves on by one.
        _steps.back().GuardedSteps = static_cast<uint32_t>(_steps.size() - firstOfElement);
        GuardStepsFrom(firstOfElement);

        if (std::optional<FlatElement> flat = FlatFormOf(firstOfElement, _steps.size() - 1)) {
            _flatElements.push_back(*flat);
            const auto index = static_cast<uint32_t>(_flatElements.size());
            _steps[firstOfElement - 1].Flat = index;
            _steps.back().Flat = index;
        }
    }

    /// The element's steps from `first` up to its `NextElement` at `last` as a `FlatElement`, or nothing when they do
    /// more than such an element may.
    std::optional<FlatElement> FlatFormOf(size_t first, size_t last) const {
        FlatElement flat;
        size_t size = _steps[last].PrefixSize;
        for (size_t index = first; index < last; ++index) {
            const WriteStep& step = _steps[index];
            if (flat.NumSteps == FlatElement::MaxSteps || step.Offset > std::numeric_limits<uint32_t>::max())
                return std::nullopt;
            FlatElement::Step& flatStep = flat.Steps[flat.NumSteps++];
            flatStep.Prefix = step.Prefix;
            flatStep.PrefixSize = step.PrefixSize;
            flatStep.Action = step.Action;
            flatStep.Offset = static_cast<uint32_t>(step.Offset);
            flatStep.ProgramStep = static_cast<uint32_t>(index);
            size += step.PrefixSize;
            switch (step.Action) {
                case Op::Int32:
                case Op::Int64: size += ByteEncoding::MaxVarIntSize<uint64_t>; break;
                case Op::Bool: size += sizeof(bool); break;
                case Op::Int32Reference:
                    flatStep.KeyType = step.Type->Element->Key;
                    size += ByteEncoding::MaxVarIntSize<uint32_t>;
                    break;
                case Op::NullRun:
                    flatStep.Run = step.Run;
                    size += _pointerRuns[step.Run].Size;
                    // Its parts' own steps are for when some part is set.
                    index += step.GuardedSteps;
                    break;
                case Op::Nothing: break;
                default: return std::nullopt;
            }
        }
        if (size > FlatElement::MaxSize) return std::nullopt;
        flat.Tail = _steps[last].Prefix;
        flat.TailSize = _steps[last].PrefixSize;
        return flat;
    }

    static uint32_t ElementSizeOf(const MemberInfo& list) { return static_cast<uint32_t>(list.Type->Element->Size); }

    void GuardStepsFrom(size_t first) { _steps[first - 1].GuardedSteps = static_cast<uint32_t>(_steps.size() - first); }

    void AddMember(const MemberInfo& member, size_t offset) {
        const TypeInfo& type = *member.Type;
        AddByte(static_cast<uint8_t>(type.WireType));
        AddNumber(member.TagId);

        if (OpFor(member) == Op::HeldObject && !_isInHeldObject) return AddHeldObject(member, offset);
        if (IsListOfHeldObjects(member) && !_isInList) return AddListOfHeldObjects(member, offset);

        const bool isInLine = !member.IsProperty() && (type.Kind == TypeKind::Struct || type.Kind == TypeKind::Class);
        if (!isInLine) return AddStep(OpFor(member), &member, offset);

        if (type.Kind == TypeKind::Class) AddNumber(PresentFlag);
        AddMembers(type, offset);
    }

    void AddNumber(int32_t number) {
        uint8_t bytes[ByteEncoding::MaxVarIntSize<uint32_t>];
        for (const uint8_t byte : std::span(bytes, ByteEncoding::PutVarInt(bytes, number))) AddByte(byte);
    }

    void AddByte(uint8_t byte) {
        if (_next.PrefixSize == sizeof _next.Prefix) AddStep(Op::Nothing);
        _next.Prefix |= uint64_t{byte} << 8 * _next.PrefixSize++;
    }

    void AddStep(Op op, const MemberInfo* member = nullptr, size_t offset = 0) {
        const bool isSmall = op < Op::End;
        if (isSmall && _smallStepsInARow == WriteStep::MaxSmallStepsInARow) AddStep(Op::Nothing);
        _smallStepsInARow = isSmall ? _smallStepsInARow + 1 : 0;

        WriteStep& step = _steps.emplace_back(std::exchange(_next, {}));
        step.Action = op;
        step.Offset = offset;
        step.Type = member ? member->Type : nullptr;
        step.Member = member;
        step.IsPlainPointer = (op == Op::EnterHeld || op == Op::HeldObject) && IsHeldByFirstWord(*member->Type);
    }

    std::vector<WriteStep> _steps;
    std::vector<PointerRun> _pointerRuns;
    std::vector<FlatElement> _flatElements;
    WriteStep _next; // gathers the prefix
    int _smallStepsInARow = 0;
    bool _isInHeldObject = false;
    bool _isInList = false;
};

} // namespace

WriteProgram CompileWriteProgram(const TypeInfo& type) {
    return ProgramCompiler().Compile(type);
}

} // namespace Vantor
