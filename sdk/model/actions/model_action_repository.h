// Every action that the program knows, by type code, class and name, with what its table declares about it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/model/actions/model_action.h"
#include "sdk/serialization/type_info.h"

namespace Vantor {

class VantSerializerTypeRegistry;

struct ModelActionSpec {
    int32_t TypeCode = 0;
    const TypeInfo* Type = nullptr;
    ModelActionExecuteFlags ExecuteFlags = ModelActionExecuteFlags::None;

    template <class A>
    const A* TryGetCustomAttribute() const {
        return Type->FindAttribute<A>();
    }
    template <class A>
    bool HasCustomAttribute() const {
        return TryGetCustomAttribute<A>() != nullptr;
    }
};

class ModelActionRepository {
public:
    /// Throws for a concrete action without a type code, and for two that share a name.
    explicit ModelActionRepository(const VantSerializerTypeRegistry& types);

    /// Builds the repository of the process, once, after the serializer has been initialized.
    static void Initialize();
    static bool IsInitialized();
    static const ModelActionRepository& Instance();

    static ModelActionExecuteFlags ResolveActionExecuteFlags(const TypeInfo& actionType);

    /// By ascending type code.
    void PrintActionTypes(std::ostream& out) const;

    OrderedDictionary<int32_t, ModelActionSpec> SpecFromCode;
    OrderedDictionary<const TypeInfo*, ModelActionSpec> SpecFromType;
    OrderedDictionary<std::string, ModelActionSpec> SpecFromName;
};

} // namespace Vantor
