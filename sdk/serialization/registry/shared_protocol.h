// The types that client and server share, and the hash by which they tell that they agree on them.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "sdk/serialization/type_info.h"

namespace Vantor {

class SharedProtocol {
public:
    /// Takes those of `types` that are declared in a shared namespace, and all that they are made of.
    SharedProtocol(std::span<const TypeInfo* const> types, std::span<const std::string> sharedNamespaces);

    bool Contains(const TypeInfo& type) const { return _types.contains(&type); }

    /// Covers names, tags, member types and type codes, and not flags.
    uint32_t Hash() const;

    static uint32_t StringHash(std::string_view text);

private:
    void Add(const TypeInfo& type, std::string_view collectionName = {});

    std::unordered_set<const TypeInfo*> _types;
    /// The qualified name and the hash of each type. Several C++ types may be one type of the protocol.
    std::set<std::pair<std::string, uint32_t>> _entries;
};

} // namespace Vantor
