// An entry is one named part of a game config: a keyed library of items, or a single structure of settings.
#pragma once

#include "sdk/serialization/declare.h"

namespace Vantor {

class IGameConfigEntry {
public:
    virtual ~IGameConfigEntry() = default;

    /// The type of a library's items, or of a structure.
    virtual const TypeInfo& ContentType() const = 0;
    /// False until something, if only an empty library, has been imported or built into the entry.
    virtual bool IsAssigned() const = 0;
    /// Exchanges contents with an entry of the same content type.
    virtual void Swap(IGameConfigEntry& other) = 0;

    virtual void ResolveVantRefs(const IGameConfigDataResolver& resolver) = 0;
    virtual void PostLoad() = 0;
    virtual void BuildTimeValidate() const = 0;

protected:
    IGameConfigEntry() = default;
    IGameConfigEntry(const IGameConfigEntry&) = default;
    IGameConfigEntry& operator=(const IGameConfigEntry&) = default;
};

/// A second base for items that derive something from their members. `PostLoad` runs once the references of all
/// entries are resolved; an incremental build runs it again on the items that it carries over.
class IGameConfigPostLoad {
public:
    virtual void PostLoad() = 0;

protected:
    IGameConfigPostLoad() = default;
    IGameConfigPostLoad(const IGameConfigPostLoad&) = default;
    IGameConfigPostLoad& operator=(const IGameConfigPostLoad&) = default;
    ~IGameConfigPostLoad() = default;
};

} // namespace Vantor
