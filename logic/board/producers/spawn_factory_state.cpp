/*
 * Counts, by sequence name, the scripted items handed out to a player; a name without an entry
 * reads as 0, so its first increase stores 1.
 */
#include "logic/board/producers/spawn_factory_state.h"

#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(SpawnFactoryState, "GameLogic.Player.Items",
    Member(1, _currentSpawnIndex, Named("currentSpawnIndex")));

int32_t SpawnFactoryState::GetIndexOf(std::string_view sequenceName) const {
    return _currentSpawnIndex.GetValueOrDefault(sequenceName);
}

void SpawnFactoryState::IncreaseIndexOf(std::string_view sequenceName) {
    _currentSpawnIndex.AddOrReplace(std::string(sequenceName), GetIndexOf(sequenceName) + 1);
}

} // namespace GameLogic
