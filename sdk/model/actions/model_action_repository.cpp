/*
 * Builds the index of actions from the serializer's type registry and keeps one instance for the
 * process. The constructor puts what a type declares into one spec and files copies of it under
 * code, type and name. `Initialize` has to come before `Instance`, and a second successful start
 * is refused with an exception.
 */
#include "sdk/model/actions/model_action_repository.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/type_registry.h"

namespace Vantor {
namespace {

// An empty optional means not initialized, so no separate flag is needed. As a local static it is
// created on first use.
std::optional<ModelActionRepository>& ProcessRepository() {
    static std::optional<ModelActionRepository> repository;
    return repository;
}

} // namespace

ModelActionRepository::ModelActionRepository(const VantSerializerTypeRegistry& types) {
    for (const TypeInfo* type : types.AllTypes()) {
        if (type->Kind != TypeKind::Class || !type->IsA(TypeOf<ModelAction>())) continue;
        if (!type->DeclaresTypeCode) throw InvalidOperationException(Format("Action {0} has no type code", *type));

        const ModelActionSpec spec{type->TypeCode, type, ResolveActionExecuteFlags(*type)};
        SpecFromCode.Add(spec.TypeCode, spec);
        SpecFromType.Add(type, spec);
        SpecFromName.Add(type->Name, spec);
    }
}

void ModelActionRepository::Initialize() {
    if (IsInitialized()) throw InvalidOperationException("ModelActionRepository already initialized");
    // If the constructor throws, the optional stays empty and `IsInitialized` still answers false.
    ProcessRepository().emplace(VantSerializerTypeRegistry::Instance());
}

bool ModelActionRepository::IsInitialized() {
    return ProcessRepository().has_value();
}

const ModelActionRepository& ModelActionRepository::Instance() {
    if (!IsInitialized()) throw InvalidOperationException("ModelActionRepository not yet initialized");
    return *ProcessRepository();
}

ModelActionExecuteFlags ModelActionRepository::ResolveActionExecuteFlags(const TypeInfo& actionType) {
    const auto* flags = actionType.FindAttribute<ModelActionExecuteFlags>();
    // `PlayerChangeLanguage`, for example, has no flags of its own and gets `LeaderSynchronized`
    // from `PlayerActionBase`. `None` is left for a type with no such attribute on any base.
    return flags ? *flags : ModelActionExecuteFlags::None;
}

void ModelActionRepository::PrintActionTypes(std::ostream& out) const {
    std::vector<ModelActionSpec> specs = SpecFromCode.Values().ToVector();
    std::ranges::sort(specs, {}, &ModelActionSpec::TypeCode);

    out << "Actions:\n";
    for (const ModelActionSpec& spec : specs) out << Format("  #{0}: {1}\n", spec.TypeCode, spec.Type->QualifiedName);
    out << '\n';
}

} // namespace Vantor
