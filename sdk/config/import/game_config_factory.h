// Makes the game's configs from archives, for SDK code that does not know their classes.
#pragma once

#include "sdk/config/import/patched_config_archive.h"
#include "sdk/core/integration_registry.h"

namespace Vantor {

class IServerGameConfig;
class ISharedGameConfig;

class GameConfigFactory : public IVantIntegrationSingleton<GameConfigFactory> {
public:
    static constexpr std::string_view IntegrationName = "GameConfigFactory";

    static const GameConfigFactory& Instance() { return IntegrationRegistry::Instance().Get<GameConfigFactory>(); }

    virtual Shared<ISharedGameConfig> ImportSharedGameConfig(const PatchedConfigArchive& archive) const;
    /// The server config's references may point into the shared one, which must then outlive it.
    virtual Shared<IServerGameConfig> ImportServerGameConfig(const PatchedConfigArchive& archive,
                                                             const IGameConfigDataResolver& sharedResolver) const;
};

} // namespace Vantor
