#include "sdk/serialization/codec/write_program.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "sdk/serialization/codec/wire_plan.h"
#include "sdk/serialization/io/byte_encoding.h"

namespace Vantor {
namespace {

using Op = WriteStep::Op;

Op OpFor(const MemberInfo& member) {
    if (member.IsProperty()) return Op::Property;

    switch (WireKindOf(*member.Type)) {
        case TypeKind::Int32: return Op::Int32;
        case TypeKind::Int64: return Op::Int64;
        case TypeKind::Bool: return Op::Bool;
        case TypeKind::String: return Op::String;
        case TypeKind::List: return Op::List;
        case TypeKind::VantRef: return Op::Reference;
        default: return IsHeldObject(*member.Type) ? Op::HeldObject : Op::Value;
    }
}

/// A run of one would only add a step.
constexpr size_t MinPointerRunSize = 2;

/// Each member of a run is its wire type, its tag and its null form.
static_assert(PointerRun::MaxMembers * (1 + ByteEncoding::MaxVarIntSize<uint32_t> + 1) <= PointerRun::MaxSize);

/// What the member's steps write when its plain pointer is null, or nothing when it has no such pointer or is written
/// only at times.
std::optional<int32_t> NullFormInAPointerRun(const MemberInfo& member, size_t offset) {
    const TypeInfo& type = *member.Type;
    const bool isPlainPointer = type.IsHolder() && type.Holder->IsPlainPointer;
    if (!isPlainPointer || member.IsProperty() || IsConditional(member)) return std::nullopt;
    if (offset > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    // A held object is skipped with its flag; any other holder is written by its own type.
    return OpFor(member) == Op::HeldObject ? AbsentFlag : NullFormOf(type.WireType);
}

class ProgramCompiler {
public:
    WriteProgram Compile(const TypeInfo& type) {
        AddMembers(type, 0);
        AddStep(Op::End);
        return {std::move(_steps), std::move(_pointerRuns)};
    }

private:
    void AddMembers(const TypeInfo& type, size_t objectOffset) {
        const std::span<const MemberInfo* const> members = type.SerializedMembers;
        for (size_t index = 0; index < members.size();) {
            if (const size_t runSize = PointerRunSizeAt(members.subspan(index), objectOffset);
                runSize >= MinPointerRunSize) {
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

    static size_t PointerRunSizeAt(std::span<const MemberInfo* const> members, size_t objectOffset) {
        size_t size = 0;
        while (size < std::min(members.size(), PointerRun::MaxMembers) &&
               NullFormInAPointerRun(*members[size], objectOffset + members[size]->Offset)) {
            ++size;
        }
        return size;
    }

    /// A test of all the pointers, then the members' own steps for when one of them is set.
    void AddPointerRun(std::span<const MemberInfo* const> members, size_t objectOffset) {
        PointerRun& run = _pointerRuns.emplace_back();
        const auto put = [&](int32_t number) {
            uint8_t* const out = run.Bytes.data() + run.Size;
            run.Size += static_cast<uint8_t>(ByteEncoding::PutVarInt(out, number) - out);
        };
        for (size_t index = 0; index < run.Offsets.size(); ++index) {
            const MemberInfo& member = *members[index < members.size() ? index : 0];
            run.Offsets[index] = static_cast<uint32_t>(objectOffset + member.Offset);
        }
        for (const MemberInfo* member : members) {
            run.Bytes[run.Size++] = static_cast<uint8_t>(member->Type->WireType);
            put(member->TagId);
            put(*NullFormInAPointerRun(*member, objectOffset + member->Offset));
        }

        AddStep(Op::NullRun);
        _steps.back().Run = static_cast<uint32_t>(_pointerRuns.size() - 1);
        const size_t first = _steps.size();
        for (const MemberInfo* member : members) AddMember(*member, objectOffset + member->Offset);
        GuardStepsFrom(first);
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

    void GuardStepsFrom(size_t first) { _steps[first - 1].GuardedSteps = static_cast<uint32_t>(_steps.size() - first); }

    void AddMember(const MemberInfo& member, size_t offset) {
        const TypeInfo& type = *member.Type;
        AddByte(static_cast<uint8_t>(type.WireType));
        AddNumber(member.TagId);

        if (OpFor(member) == Op::HeldObject && !_isInHeldObject) return AddHeldObject(member, offset);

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
        step.IsPlainPointer = (op == Op::EnterHeld || op == Op::HeldObject) && member->Type->Holder->IsPlainPointer;
    }

    std::vector<WriteStep> _steps;
    std::vector<PointerRun> _pointerRuns;
    WriteStep _next; // gathers the prefix
    int _smallStepsInARow = 0;
    bool _isInHeldObject = false;
};

} // namespace

WriteProgram CompileWriteProgram(const TypeInfo& type) {
    return ProgramCompiler().Compile(type);
}

} // namespace Vantor
