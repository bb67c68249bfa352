#include "sdk/config/patches/game_config_patch.h"

#include "sdk/core/text/format.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {

GameConfigPatch::GameConfigPatch(const GameConfigTypeInfo& configType, GameConfigEntryPatches entryPatches)
    : _configType(&configType), _entryPatches(std::move(entryPatches)) {
    for (const auto& [entryName, patch] : _entryPatches) {
        const TypeInfo& patchType = patch->Value().Type();
        if (patchType == *configType.GetEntry(entryName).Type->PatchType) continue;
        throw InvalidCastException(Format("A {0} cannot patch {1} entry {2}", patchType, configType.Name(), entryName));
    }
}

GameConfigPatch GameConfigPatch::Deserialize(const GameConfigTypeInfo& configType, std::span<const uint8_t> bytes,
                                             const IGameConfigDataResolver& baseResolver) {
    const GameConfigPatchEnvelope envelope = GameConfigPatchEnvelope::Deserialize(bytes);
    GameConfigEntryPatches entryPatches;
    PatchBuildResolver resolver(baseResolver);
    std::vector<ValueRef> unresolved;
    for (const GameConfigEntryInfo& entry : configType.Entries()) {
        const Shared<GameConfigEntryPatch> patch = envelope.TryDeserializeEntryPatch(entry.Name, *entry.Type);
        if (!patch) continue;
        entryPatches.Add(std::string(entry.Name), patch);
        resolver.RegisterEntryPatch(std::string(entry.Name), patch);
        if (entry.ResolveContainedVantRefs) unresolved.push_back(patch->Value());
    }

    // Only now are all the variant's items known, and they may refer to each other in any direction.
    for (const ValueRef& patch : unresolved) VantSerialization::ResolveVantRefsIn(patch, &resolver);
    return GameConfigPatch(configType, std::move(entryPatches));
}

GameConfigPatchEnvelope GameConfigPatch::SerializeToEnvelope() const {
    GameConfigPatchEnvelope::EntryPatches serialized;
    for (const GameConfigEntryInfo& entry : _configType->Entries()) {
        const Shared<const GameConfigEntryPatch> patch = TryGetSpecifiedEntryPatch(entry.Name);
        if (!patch) continue;
        serialized.Add(std::string(entry.Name),
                       VantSerialization::WriteTagged(patch->Value(), VantSerializationFlags::IncludeAll));
    }
    return GameConfigPatchEnvelope(std::move(serialized));
}

const IGameConfigItem* PatchBuildResolver::TryResolveReference(const TypeInfo& itemType,
                                                               const AnyConfigKey& key) const {
    for (const auto& patch : _entryPatches.Values()) {
        if (const IGameConfigItem* item = patch->TryResolveReference(itemType, key)) return item;
    }
    return _baseResolver->TryResolveReference(itemType, key);
}

} // namespace Vantor
