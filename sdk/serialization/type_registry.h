// Every serializable type of the program: which derived type each type code stands for, and the fingerprint of the
// shared protocol that client and server compare. A registry is checked when it is made, and never changes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/serialization/type_info.h"
#include "sdk/serialization/type_list.h"

namespace Vantor {

class VantSerializerTypeRegistry {
public:
    /// Throws for inconsistent declarations.
    explicit VantSerializerTypeRegistry(const TypeList& types, const std::vector<std::string>& sharedNamespaces = {});
    ~VantSerializerTypeRegistry();

    /// The one made by `VantSerialization::Initialize`; throws before that.
    static const VantSerializerTypeRegistry& Instance();

    /// The listed types and all that they are made of, the built-in ones aside.
    std::span<const TypeInfo* const> AllTypes() const;
    bool Contains(const TypeInfo& type) const;

    /// Throws `KeyNotFoundException` for a type that is not registered.
    const TypeInfo& GetTypeSpec(const std::type_info& cppType) const;
    const TypeInfo* TryGetTypeSpec(const std::type_info& cppType) const;
    /// A type with a member table, by its `Name` or `QualifiedName`; null when there is none.
    const TypeInfo* TryGetTypeSpec(std::string_view name) const;

    /// The types below `base` that have a type code, by ascending code.
    std::span<const TypeInfo* const> DerivedTypes(const TypeInfo& base) const;
    const TypeInfo* TryGetDerivedType(const TypeInfo& base, int32_t typeCode) const;
    const TypeInfo* TryGetDerivedType(const TypeInfo& base, const std::type_info& cppType) const;

    /// Whether the type is part of the shared protocol.
    bool IsPublic(const TypeInfo& type) const;
    uint32_t FullProtocolHash() const;

private:
    struct Tables;

    std::unique_ptr<Tables> _tables;
};

} // namespace Vantor
