#include "sdk/connection/messages/message_repository.h"

#include <cstdio>
#include <optional>
#include <set>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/model/actions/model_action.h"
#include "sdk/serialization/type_registry.h"

namespace Vantor {
namespace {

std::optional<VantMessageRepository> processRepository;

VantMessageSpec SpecOf(const TypeInfo& type) {
    const auto refuse = [&](std::string_view rule) {
        return ArgumentException(Format("{0} (on message type {1} (code {2}))", rule, type, type.TypeCode));
    };

    const MessageRoute* route = type.FindAttribute<MessageRoute>();
    if (!route) throw refuse("Every message must have a route");

    using enum MessageDirection;
    const bool hasRule = route->RoutingRule.HasValue();
    if (!hasRule && (route->Direction == ClientToServer || route->Direction == Bidirectional)) {
        throw refuse("ClientToServer and Bidirectional messages must have a routing rule");
    }
    if (hasRule && (route->Direction == ServerToClient || route->Direction == ClientInternal)) {
        throw refuse("ServerToClient and ClientInternal messages must not have a routing rule");
    }
    return {type.TypeCode, &type, type.Name, route->Direction, route->RoutingRule};
}

/// A message is decoded before any config is at hand, so it may hold nothing that needs one.
class MemberCheck {
public:
    void Check(const VantMessageSpec& message, const TypeInfo& declared) {
        const TypeInfo& type = declared.Unwrapped();
        if (!_visited.insert(&type).second) return;

        if (type.IsDictionary()) Check(message, *type.Key);
        if (type.IsDictionary() || type.IsSequence()) Check(message, *type.Element);
        if (type.Kind != TypeKind::Class && type.Kind != TypeKind::Struct) return;

        for (const MemberInfo* member : type.SerializedMembers) {
            if (const char* fault = FaultOf(member->Type->Unwrapped())) {
                throw InvalidOperationException(
                    Format("VantMessage {0} contains {1}.{2} {3}", message.Name, type, member->Name, fault));
            }
            Check(message, *member->Type);
        }
    }

private:
    static const char* FaultOf(const TypeInfo& type) {
        if (type.IsA(TypeOf<ModelAction>())) {
            return "is an Action reference. Action members in Messages must be wrapped in VantSerialized<>";
        }
        if (type.IsGameConfigData() || type.Kind == TypeKind::ConfigItemPointer) {
            return "is an IGameConfigData reference, which is not allowed!";
        }
        return nullptr;
    }

    std::set<const TypeInfo*> _visited;
};

} // namespace

VantMessageRepository::VantMessageRepository(const VantSerializerTypeRegistry& types) {
    // The serializer's registry has already refused two messages with one code.
    for (const TypeInfo* type : types.DerivedTypes(TypeOf<VantMessage>())) {
        _specFromCode.emplace(type->TypeCode, SpecOf(*type));
    }

    MemberCheck members;
    for (const auto& [code, spec] : _specFromCode) members.Check(spec, *spec.Type);
}

void VantMessageRepository::Initialize() {
    if (processRepository) throw InvalidOperationException("VantMessageRepository already initialized");
    processRepository.emplace(VantSerializerTypeRegistry::Instance());
}

bool VantMessageRepository::IsInitialized() {
    return processRepository.has_value();
}

const VantMessageRepository& VantMessageRepository::Instance() {
    if (!processRepository) throw InvalidOperationException("VantMessageRepository not yet initialized");
    return *processRepository;
}

const VantMessageSpec& VantMessageRepository::GetFromType(const TypeInfo& type) const {
    if (const VantMessageSpec* spec = TryGetFromType(type)) return *spec;
    throw KeyNotFoundException(Format("No registered VantMessage for type '{0}'", type));
}

const VantMessageSpec* VantMessageRepository::TryGetFromType(const TypeInfo& type) const {
    const VantMessageSpec* spec = TryGetFromTypeCode(type.TypeCode);
    return spec && spec->Type == &type ? spec : nullptr;
}

const VantMessageSpec& VantMessageRepository::GetFromTypeCode(int32_t typeCode) const {
    if (const VantMessageSpec* spec = TryGetFromTypeCode(typeCode)) return *spec;
    throw KeyNotFoundException(Format("No registered VantMessage with typeCode '{0}'", typeCode));
}

const VantMessageSpec* VantMessageRepository::TryGetFromTypeCode(int32_t typeCode) const {
    const auto found = _specFromCode.find(typeCode);
    return found != _specFromCode.end() ? &found->second : nullptr;
}

void VantMessageRepository::Print() const {
    std::string text = "Messages:\n";
    for (const auto& [code, spec] : _specFromCode) text += Format("  #{0}: {1}\n", code, spec.Name);
    std::puts(text.c_str());
}

} // namespace Vantor
