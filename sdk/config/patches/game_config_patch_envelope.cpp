#include "sdk/config/patches/game_config_patch_envelope.h"

#include "sdk/config/import/game_config_entry_format.h"
#include "sdk/config/patches/game_config_entry_patch.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {

std::vector<uint8_t> GameConfigPatchEnvelope::Serialize() const {
    return VantSerialization::SerializeTagged(_entryPatches, VantSerializationFlags::IncludeAll);
}

GameConfigPatchEnvelope GameConfigPatchEnvelope::Deserialize(std::span<const uint8_t> bytes) {
    return GameConfigPatchEnvelope(VantSerialization::DeserializeTagged<Nullable<EntryPatches>>(bytes).Value());
}

Owned<GameConfigEntryPatch> GameConfigPatchEnvelope::TryDeserializeEntryPatch(
    std::string_view entryName, const GameConfigEntryType& type, const IGameConfigDataResolver* resolver) const {
    const Nullable<std::vector<uint8_t>>* bytes = _entryPatches.TryGetValue(entryName);
    if (!bytes) return nullptr;

    Owned<GameConfigEntryPatch> patch = type.CreateNoOpPatch();
    GameConfigEntryFormat::ReadPresentObject(bytes->Value(), patch->Value(), resolver);
    return patch;
}

void GameConfigPatchEnvelope::PatchEntryContentInPlace(IGameConfigEntry& entry, std::string_view entryName,
                                                       const GameConfigEntryType& type,
                                                       const IGameConfigDataResolver* resolver) const {
    const Owned<GameConfigEntryPatch> patch = TryDeserializeEntryPatch(entryName, type, resolver);
    if (patch) patch->PatchContentDangerouslyInPlace(entry);
}

} // namespace Vantor
