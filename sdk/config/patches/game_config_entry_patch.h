// What one experiment variant changes in one config entry. As a resolver, a patch finds the items that it brings.
#pragma once

#include "sdk/config/entries/game_config_entry.h"
#include "sdk/config/game_config_resolvers.h"

namespace Vantor {

class ValueRef;
class ValueView;

/// No patch has a type code, so a member of this type can only be null: patches are written as their own types.
class GameConfigEntryPatch : public IGameConfigDataResolver {
public:
    /// The type of the items, or of the structure, that this patches.
    virtual const TypeInfo& ContentType() const = 0;
    bool IsCompatibleWithEntryType(const IGameConfigEntry& entry) const {
        return &entry.ContentType() == &ContentType();
    }

    /// For an entry that no loaded config holds yet. A library comes to share items with the patch.
    virtual void PatchContentDangerouslyInPlace(IGameConfigEntry& entry) const = 0;
    /// A patched copy that shares nothing with the source or the patch, and whose references `resolver` resolves.
    virtual Owned<IGameConfigEntry> CreatePatched(const IGameConfigEntry& source,
                                                  const IGameConfigDataResolver* resolver,
                                                  IGameConfigDataRegistry& registry) const = 0;

    /// The patch as its own type, for the serializer.
    ValueRef Value();
    ValueView Value() const;

protected:
    virtual const TypeInfo& PatchType() const = 0;
    void RequireCompatible(const IGameConfigEntry& entry) const;
};
VANT_DECLARE(GameConfigEntryPatch);

} // namespace Vantor
