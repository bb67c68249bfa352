#include "sdk/serialization/codec/write_program.h"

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

class ProgramCompiler {
public:
    std::vector<WriteStep> Compile(const TypeInfo& type) {
        AddMembers(type, 0);
        AddStep(Op::End);
        return std::move(_steps);
    }

private:
    void AddMembers(const TypeInfo& type, size_t objectOffset) {
        for (const MemberInfo* member : type.SerializedMembers) {
            const size_t offset = objectOffset + member->Offset;
            IsConditional(*member) ? AddConditionalMember(*member, offset) : AddMember(*member, offset);
        }
        AddByte(static_cast<uint8_t>(WireDataType::EndStruct));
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
    WriteStep _next; // gathers the prefix
    int _smallStepsInARow = 0;
    bool _isInHeldObject = false;
};

} // namespace

std::vector<WriteStep> CompileWriteProgram(const TypeInfo& type) {
    return ProgramCompiler().Compile(type);
}

} // namespace Vantor
