/*
 * Walks the listed types and everything they refer to into one flat list, then answers lookups by
 * name, by type code and by C++ type from tables built on that list. The constructor depends on
 * its order: the shared protocol is computed from the finished list, and only then are
 * declarations checked and type codes entered, because the check asks `IsPublic`, which reads the
 * protocol. Afterwards the lookups only read the tables. The one later write is the protocol hash,
 * which is computed on first demand.
 */
#include "sdk/serialization/type_registry.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/type_name.h"
#include "sdk/serialization/registry/declaration_checks.h"
#include "sdk/serialization/registry/shared_protocol.h"

namespace Vantor {
namespace {

/// The types with a type code below one base. Every abstract value that is written or read is looked up here.
class DerivedTable {
public:
    // A code must be unique under one base, but may be used again under an unrelated one, since
    // each base has its own table.
    void Add(const TypeInfo& base, const TypeInfo& derived) {
        if (const TypeInfo* other = Find(derived.TypeCode)) {
            throw DuplicateKeyException(Format("{0} and {1} both have the type code {2} under {3}", other->Name,
                                               derived.Name, derived.TypeCode, base.Name));
        }
        // `lower_bound` gives the first entry whose code is not smaller, so inserting there keeps
        // the vector ascending: with codes 1, 3 and 7 present, 5 goes in front of 7. The binary
        // search in `Find` relies on this order.
        _byCode.insert(std::ranges::lower_bound(_byCode, derived.TypeCode, {}, &TypeInfo::TypeCode), &derived);
        _byCppType.emplace(derived.CppType, &derived);
    }

    std::span<const TypeInfo* const> Types() const { return _byCode; }

    const TypeInfo* Find(int32_t typeCode) const {
        const auto found = std::ranges::lower_bound(_byCode, typeCode, {}, &TypeInfo::TypeCode);
        // On a miss the search stops at the next larger code, so the code has to be compared too:
        // looking for 4 among 1, 3 and 7 lands on 7 and gives null.
        return found != _byCode.end() && (*found)->TypeCode == typeCode ? *found : nullptr;
    }

    const TypeInfo* Find(const std::type_info& cppType) const {
        const auto found = _byCppType.find(&cppType);
        return found != _byCppType.end() ? found->second : nullptr;
    }

private:
    std::vector<const TypeInfo*> _byCode;
    // The program is linked whole, so a type has one type_info, whose address is far cheaper to hash than its name.
    std::unordered_map<const std::type_info*, const TypeInfo*> _byCppType;
};

} // namespace

struct VantSerializerTypeRegistry::Tables {
    void Register(const TypeInfo& type) {
        // The insertion into `Known` comes last in the condition, so built-in and invalid types
        // never get in, and `Contains` is false for them. It also comes before the recursion
        // below, which ends cycles such as a type with a member that points to its own type.
        if (type.IsBuiltin() || type.WireType == WireDataType::Invalid || !Known.insert(&type).second) return;

        Types.push_back(&type);
        if (type.IsObject()) {
            // `emplace` keeps an existing entry, so when two types share a name the one registered
            // first is found. The keys are views of the type's own strings, so the `TypeInfo` must
            // outlive the registry.
            ByName.emplace(type.Name, &type);
            ByName.emplace(type.QualifiedName, &type);
        }
        if (type.Key) Register(*type.Key);
        if (type.Element) Register(*type.Element);
        for (const TypeInfo* argument : type.Arguments) Register(*argument);
        for (const TypeInfo::BaseInfo& base : type.Bases) Register(*base.Type);
        for (const MemberInfo* member : type.SerializedMembers) Register(*member->Type);
    }

    // Enters the type under every other type of its hierarchy, not just the nearest. With C
    // deriving from B and B from A, C is found under both, so its code must also differ from those
    // of B's siblings under A.
    void EnterTypeCode(const TypeInfo& type) {
        for (const TypeInfo* base : type.Hierarchy()) {
            if (base != &type) Derived[base].Add(*base, type);
        }
    }

    // A base with nothing below it gets the shared empty table, so a lookup adds nothing to
    // `Derived` and its callers need no null check.
    const DerivedTable& DerivedOf(const TypeInfo& base) const {
        const auto found = Derived.find(&base);
        return found != Derived.end() ? found->second : NoDerived;
    }

    std::vector<const TypeInfo*> Types;
    std::unordered_set<const TypeInfo*> Known;
    std::unordered_map<std::string_view, const TypeInfo*> ByName;
    std::unordered_map<const TypeInfo*, DerivedTable> Derived;
    DerivedTable NoDerived;

    std::optional<SharedProtocol> Protocol;
    // Sorting the names takes a collator, and only a program that connects needs the hash.
    std::once_flag HashOnce;
    uint32_t Hash = 0;
};

VantSerializerTypeRegistry::VantSerializerTypeRegistry(const TypeList& types,
                                                       const std::vector<std::string>& sharedNamespaces)
    : _tables(std::make_unique<Tables>()) {
    for (const TypeInfo* type : types.Types()) _tables->Register(*type);
    // Needs the complete list, so it follows the whole registration loop.
    _tables->Protocol.emplace(_tables->Types, sharedNamespaces);

    for (const TypeInfo* type : _tables->Types) {
        // `IsPublic` dereferences `Protocol`, which must therefore be set by now.
        if (type->IsObject()) CheckDeclaration(*type, IsPublic(*type));
        if (type->DeclaresTypeCode) _tables->EnterTypeCode(*type);
    }
}

// Defined here because `Tables` is incomplete in the header, and `unique_ptr` needs the full type
// to delete it.
VantSerializerTypeRegistry::~VantSerializerTypeRegistry() = default;

std::span<const TypeInfo* const> VantSerializerTypeRegistry::AllTypes() const {
    return _tables->Types;
}

bool VantSerializerTypeRegistry::Contains(const TypeInfo& type) const {
    return _tables->Known.contains(&type);
}

const TypeInfo& VantSerializerTypeRegistry::GetTypeSpec(const std::type_info& cppType) const {
    if (const TypeInfo* type = TryGetTypeSpec(cppType)) return *type;
    throw KeyNotFoundException(
        Format("Type {0} has not been registered in VantSerializerTypeRegistry", CppTypeName(cppType)));
}

const TypeInfo* VantSerializerTypeRegistry::TryGetTypeSpec(const std::type_info& cppType) const {
    const TypeInfo* type = FindTypeInfo(cppType);
    // A type can be described in the program without being reachable from the list this registry
    // was made from; such a type counts as absent.
    return type && Contains(*type) ? type : nullptr;
}

const TypeInfo* VantSerializerTypeRegistry::TryGetTypeSpec(std::string_view name) const {
    const auto found = _tables->ByName.find(name);
    return found != _tables->ByName.end() ? found->second : nullptr;
}

std::span<const TypeInfo* const> VantSerializerTypeRegistry::DerivedTypes(const TypeInfo& base) const {
    return _tables->DerivedOf(base).Types();
}

// Null both for an unknown code and for a base without derived types. The base's own code is not
// found here either, since a type is not entered under itself.
const TypeInfo* VantSerializerTypeRegistry::TryGetDerivedType(const TypeInfo& base, int32_t typeCode) const {
    return _tables->DerivedOf(base).Find(typeCode);
}

const TypeInfo* VantSerializerTypeRegistry::TryGetDerivedType(const TypeInfo& base,
                                                              const std::type_info& cppType) const {
    return _tables->DerivedOf(base).Find(cppType);
}

bool VantSerializerTypeRegistry::IsPublic(const TypeInfo& type) const {
    return _tables->Protocol->Contains(type);
}

uint32_t VantSerializerTypeRegistry::FullProtocolHash() const {
    // Threads that arrive during the first computation wait for it. If it throws, the flag stays
    // unset and the next caller tries again.
    std::call_once(_tables->HashOnce, [this] { _tables->Hash = _tables->Protocol->Hash(); });
    return _tables->Hash;
}

} // namespace Vantor
