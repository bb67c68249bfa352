/*
 * Creates the config class that the repository knows for a side, fills it from the archive and
 * hands it out by its interface. The repository must be initialized first, and a side without a
 * class throws there.
 */
#include "sdk/config/import/game_config_factory.h"

#include "sdk/config/import/game_config_repository.h"
#include "sdk/config/server_game_config_base.h"
#include "sdk/config/shared_game_config_base.h"

namespace Vantor {

Shared<ISharedGameConfig> GameConfigFactory::ImportSharedGameConfig(const PatchedConfigArchive& archive) const {
    const Shared<GameConfigBase> config = GameConfigRepository::Instance().SharedGameConfigType().CreateInstance();
    // If this throws, the half-filled config is dropped and never reaches the caller.
    config->Import(archive);
    return config.ShareAs<ISharedGameConfig>();
}

Shared<IServerGameConfig> GameConfigFactory::ImportServerGameConfig(
    const PatchedConfigArchive& archive, const IGameConfigDataResolver& sharedResolver) const {
    const Shared<GameConfigBase> config = GameConfigRepository::Instance().ServerGameConfigType().CreateInstance();
    config->Import(archive, sharedResolver);
    return config.ShareAs<IServerGameConfig>();
}

} // namespace Vantor
