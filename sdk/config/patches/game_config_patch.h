// All that one experiment variant changes in one config, read and ready to look at.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sdk/config/patches/game_config_entry_patch.h"
#include "sdk/config/patches/game_config_patch_envelope.h"

namespace Vantor {

using GameConfigEntryPatches = OrderedDictionary<std::string, Shared<const GameConfigEntryPatch>>;

class GameConfigPatch {
public:
    /// Each patch must be for an entry of the config type, and of that entry's kind.
    explicit GameConfigPatch(const GameConfigTypeInfo& configType, GameConfigEntryPatches entryPatches = {});

    /// References point into the patch itself where it has the item, else into what `baseResolver` gives.
    static GameConfigPatch Deserialize(const GameConfigTypeInfo& configType, std::span<const uint8_t> bytes,
                                       const IGameConfigDataResolver& baseResolver);
    GameConfigPatchEnvelope SerializeToEnvelope() const;
    std::vector<uint8_t> Serialize() const { return SerializeToEnvelope().Serialize(); }

    const GameConfigTypeInfo& ConfigType() const { return *_configType; }
    const GameConfigEntryPatches& EnumerateEntryPatches() const { return _entryPatches; }
    /// Null when the entry is not patched.
    Shared<const GameConfigEntryPatch> TryGetSpecifiedEntryPatch(std::string_view entryName) const {
        return _entryPatches.GetValueOrDefault(entryName);
    }

private:
    const GameConfigTypeInfo* _configType;
    GameConfigEntryPatches _entryPatches;
};

/// Resolves references as one variant sees them: the variant's own items first, then the baseline's.
class PatchBuildResolver final : public IGameConfigDataResolver {
public:
    explicit PatchBuildResolver(const IGameConfigDataResolver& baseResolver) : _baseResolver(&baseResolver) {}

    /// Takes the place of an earlier patch of the entry.
    void RegisterEntryPatch(std::string entryName, Shared<const GameConfigEntryPatch> patch) {
        _entryPatches.AddOrReplace(std::move(entryName), std::move(patch));
    }

    const IGameConfigItem* TryResolveReference(const TypeInfo& itemType, const AnyConfigKey& key) const override;

private:
    const IGameConfigDataResolver* _baseResolver;
    GameConfigEntryPatches _entryPatches;
};

} // namespace Vantor
