// A variant's patch as it is stored and sent: the serialized patch of each entry that it changes, by entry name. A
// patch for an entry that the config does not have is never read.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/game_config_type_info.h"
#include "sdk/core/collections/ordered_dictionary.h"

namespace Vantor {

class GameConfigPatchEnvelope {
public:
    using EntryPatches = OrderedDictionary<std::string, Nullable<std::vector<uint8_t>>>;

    GameConfigPatchEnvelope() = default;
    explicit GameConfigPatchEnvelope(EntryPatches entryPatches) : _entryPatches(std::move(entryPatches)) {}

    std::vector<uint8_t> Serialize() const;
    static GameConfigPatchEnvelope Deserialize(std::span<const uint8_t> bytes);

    auto EnumeratePatchedEntryNames() const { return _entryPatches.Keys(); }
    /// Null when the entry is not patched.
    Owned<GameConfigEntryPatch> TryDeserializeEntryPatch(std::string_view entryName, const GameConfigEntryType& type,
                                                         const IGameConfigDataResolver* resolver = nullptr) const;
    void PatchEntryContentInPlace(IGameConfigEntry& entry, std::string_view entryName, const GameConfigEntryType& type,
                                  const IGameConfigDataResolver* resolver = nullptr) const;

private:
    EntryPatches _entryPatches;
};

} // namespace Vantor
