// A whole config build: a shared and a server builder run side by side through the game's own steps, and their results
// are checked and packed into a full archive. A failure ends the build with no archive.
#pragma once

#include <memory>
#include <optional>

#include "sdk/config/build/game_config_builder.h"
#include "sdk/config/build/game_config_builder_services.h"
#include "sdk/config/build/game_config_meta_data.h"
#include "sdk/core/integration_registry.h"

namespace Vantor {

/// Games derive from `GameConfigBuildTemplate`. An object must outlive the tasks that it gives.
class IGameConfigBuild : public IVantIntegrationConstructible<IGameConfigBuild> {
public:
    using Parameters = Shared<const GameConfigBuildParameters>;

    static constexpr std::string_view IntegrationName = "IGameConfigBuild";

    Shared<GameConfigBuilderServices> BuilderServices;

    /// Null parameters are the game's defaults. With a parent, the entries that the game's steps leave alone are
    /// carried over with their variant patches.
    Task<ConfigArchive> CreateArchive(VantTime createdAt, Parameters parameters = nullptr, VantGuid parentId = {},
                                      std::optional<ConfigArchive> parent = std::nullopt);

    /// Every variant that has a patch must be listed by the server config's experiments.
    static void ValidateThatUsedVariantsAreConfigured(const GameConfigBuildOutput& shared,
                                                      const GameConfigBuildOutput& server);
    /// The baseline, and each variant on its own, must import and pass the build-time checks.
    static void ValidateFullArchive(const ConfigArchive& fullArchive);

protected:
    virtual Vantor::SpreadsheetParseOptions SpreadsheetParseOptions() const { return {}; }
    virtual Vantor::CsvParseOptions CsvParseOptions() const { return {}; }

    virtual Shared<GameConfigBase> CreateSharedConfig() const = 0;
    virtual Shared<GameConfigBase> CreateServerConfig() const = 0;
    virtual Parameters CreateDefaultParameters() const = 0;
    virtual Task<> RunSteps(GameConfigBuilder& shared, GameConfigBuilder* server,
                            const GameConfigBuildParameters& parameters, const IGameConfigDataResolver& resolver) = 0;

    Task<Shared<GameConfigBase>> BuildSharedOnly(Parameters parameters);

private:
    GameConfigBuilderOptions BuilderOptions() const;
};

template <class TSharedConfig, class TServerConfig, class TBuildParameters = DefaultGameConfigBuildParameters>
class GameConfigBuildTemplate : public IGameConfigBuild {
public:
    /// For tools: the shared config as the steps leave it, with its references unresolved and nothing validated.
    Task<Shared<TSharedConfig>> BuildSharedAsync(Parameters parameters = nullptr) {
        const auto built = BuildSharedOnly(std::move(parameters));
        co_await built;
        co_return built.Result().template ShareAs<TSharedConfig>();
    }

protected:
    /// The game's steps. `server` is null in a shared-only build; `resolver` finds the baseline items built so far.
    virtual Task<> Build(GameConfigBuilder& shared, GameConfigBuilder* server, const TBuildParameters& parameters,
                         const IGameConfigDataResolver& resolver) = 0;

private:
    Shared<GameConfigBase> CreateSharedConfig() const final { return MakeShared<TSharedConfig>(); }
    Shared<GameConfigBase> CreateServerConfig() const final { return MakeShared<TServerConfig>(); }
    Parameters CreateDefaultParameters() const final { return MakeShared<TBuildParameters>(); }

    Task<> RunSteps(GameConfigBuilder& shared, GameConfigBuilder* server, const GameConfigBuildParameters& parameters,
                    const IGameConfigDataResolver& resolver) final {
        return Build(shared, server, Cast<TBuildParameters>(parameters), resolver);
    }
};

namespace StaticFullGameConfigBuilder {

/// Runs the build that the game has registered as an integration.
Task<ConfigArchive> BuildArchiveAsync(VantTime createdAt, Shared<GameConfigBuilderServices> services,
                                      VantGuid parentId = {}, std::optional<ConfigArchive> parent = std::nullopt,
                                      IGameConfigBuild::Parameters parameters = nullptr);

} // namespace StaticFullGameConfigBuilder
} // namespace Vantor
