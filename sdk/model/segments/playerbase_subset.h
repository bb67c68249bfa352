// The SDK's own player property, which deals all players into equal groups by their ids.
#pragma once

#include <cstdint>

#include "sdk/core/ids/entity_id.h"
#include "sdk/model/segments/player_property_id.h"

namespace Vantor {

class ConfigLexer;

struct PlayerPropertyPlayerbaseSubsetNumber final : TypedPlayerPropertyId<int32_t> {
    int32_t NumSubsets = 1;
    /// Different modifiers deal the players differently.
    uint32_t Modifier = 0;

    PlayerPropertyPlayerbaseSubsetNumber() = default;
    PlayerPropertyPlayerbaseSubsetNumber(int32_t numSubsets, uint32_t modifier);

    /// From 1 to `NumSubsets`.
    int32_t GetSubsetNumberForPlayerId(EntityId playerId) const;
    int32_t GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override;
};
VANT_DECLARE(PlayerPropertyPlayerbaseSubsetNumber);

/// Reads "PlayerbaseSubset/count" or "PlayerbaseSubset/count/modifier". Before any other name it gives null and leaves
/// the lexer in place, for the game's parser of `PlayerPropertyId` to go on.
Owned<PlayerPropertyId> TryParseCorePlayerPropertyId(ConfigLexer& lexer);

} // namespace Vantor
