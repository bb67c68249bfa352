/*
 * Runs a config build from its sources to a full archive that has been read back and validated.
 * CreateArchive sets up a state for each side, from the parent archive if there is one, and lets
 * the build steps fill both through builders that share one set of reference resolvers. The
 * builders' outputs are then checked for unknown variants, packed together with the metadata, and
 * imported again for validation. The states own the configs that the builders and resolvers refer
 * to, so they must outlive them. BuilderServices has to be set before a build starts.
 */
#include "sdk/config/build/game_config_build.h"

#include "sdk/config/build/full_game_config.h"
#include "sdk/config/import/game_config_factory.h"
#include "sdk/core/logging/debug_log.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {
namespace {

// One side of a build.
struct ConfigState {
    Shared<GameConfigBase> Config;
    // Empty when the build has no parent; Finalize then hands the builder a null pointer.
    std::optional<ConfigArchive> ParentArchive;
    ByVariant<GameConfigPatch> ParentVariantPatches;

    // Makes what the parent's variants changed known to the resolvers, under the variant it
    // belongs to. Without a parent there is nothing to register.
    void RegisterParentPatches(GameConfigBuildReferenceResolvers& resolvers) const {
        for (const auto& [variant, patch] : ParentVariantPatches) {
            for (const auto& [name, entryPatch] : patch.EnumerateEntryPatches()) {
                resolvers.RegisterEntryPatch(variant, name, entryPatch);
            }
        }
    }

    // The builder must be the one that was made for this state's Config.
    GameConfigBuildOutput Finalize(GameConfigBuilder& builder, VantTime createdAt) const {
        return builder.Finalize(createdAt, ParentArchive ? &*ParentArchive : nullptr, ParentVariantPatches);
    }
};

// The parent's patches refer into the configs that are made here, whose builders keep every replaced item alive.
void StartFromParent(const ConfigArchive& parent, ConfigState& shared, ConfigState& server) {
    shared.ParentArchive = ReadNestedArchive(parent, FullArchiveEntry::SharedArchive);
    server.ParentArchive = ReadNestedArchive(parent, FullArchiveEntry::ServerArchive);

    const GameConfigFactory& factory = GameConfigFactory::Instance();
    // Imported without patches, because the variants' changes are carried separately in
    // ParentVariantPatches.
    const auto sharedConfig =
        factory.ImportSharedGameConfig(PatchedConfigArchive::WithNoPatches(*shared.ParentArchive));
    const auto serverConfig =
        factory.ImportServerGameConfig(PatchedConfigArchive::WithNoPatches(*server.ParentArchive), *sharedConfig);
    // These must be the same objects that the patches below are resolved against. A second import
    // would leave the patches referring to other items than those being built.
    shared.Config = sharedConfig;
    server.Config = serverConfig;

    // The parent's server config decides which variants are carried over. A variant with a patch
    // on one side gets an empty one on the other.
    for (const ExperimentVariantPair variant : serverConfig->ConfiguredVariants()) {
        auto patch = FullGameConfigPatch::ForExperimentVariant(parent, variant, *sharedConfig, *serverConfig);
        shared.ParentVariantPatches.Add(variant, std::move(patch.SharedConfigPatch));
        server.ParentVariantPatches.Add(variant, std::move(patch.ServerConfigPatch));
    }
}

void PrintEntries(std::string_view side, const ConfigArchive& archive) {
    std::vector<std::string> lines;
    for (const ConfigArchiveEntry& entry : archive.Entries()) {
        // The size is that of the uncompressed bytes, as is the hash. An entry is inflated just to
        // measure it, which is why CreateArchive calls this for debug prints alone.
        lines.push_back(Format("  {0} ({1} bytes): {2}", entry.Name(), entry.Uncompress().size(), entry.Hash()));
    }
    DebugLog::Info("{0} config entries ({1}):\n{2}", side, lines.size(), Join("\n", lines));
}

// Throws at the first variant that is not configured. The message names the first patched entry,
// so an envelope that gets that far must patch at least one.
void RequireConfigured(std::string_view side, const GameConfigBuildOutput& output,
                       const OrderedSet<ExperimentVariantPair>& configured) {
    for (const auto& [variant, envelope] : output.VariantPatches) {
        if (configured.Contains(variant)) continue;
        throw InvalidOperationException(Format(
            "{0} Game Config entry {1} has patch for variant '{2}/{3}' which hasn't been configured in the "
            "PlayerExperiments configuration",
            side, envelope.EnumeratePatchedEntryNames().ToVector().at(0), variant.ExperimentId, variant.VariantId));
    }
}

ConfigArchive PackFullArchive(VantTime createdAt, const GameConfigBuildOutput& shared,
                              const GameConfigBuildOutput& server, const GameConfigMetaData& metaData) {
    std::vector<ConfigArchiveEntry> entries;
    // The order of these calls does not matter, as the archive's constructor sorts the entries by
    // name before it derives the version.
    const auto add = [&](std::string_view name, std::vector<uint8_t> bytes) {
        entries.push_back(ConfigArchiveEntry::FromBlob(std::string(name), std::move(bytes)));
    };
    // A variant that is absent from one side's output gets no entry there, which ReadPatch later
    // takes as an empty patch.
    for (const auto& [variant, patch] : shared.VariantPatches)
        add(FullArchiveEntry::SharedPatch(variant), patch.Serialize());
    for (const auto& [variant, patch] : server.VariantPatches)
        add(FullArchiveEntry::ServerPatch(variant), patch.Serialize());
    add(FullArchiveEntry::SharedArchive, shared.Baseline.ToBytes());
    add(FullArchiveEntry::ServerArchive, server.Baseline.ToBytes());
    // The tagged form is what MetaDataOnly reads back.
    add(FullArchiveEntry::MetaData, VantSerialization::SerializeTagged(metaData, VantSerializationFlags::IncludeAll));
    return {createdAt, std::move(entries)};
}

} // namespace

// The parameters and the parent are taken by value because the coroutine can be suspended in
// RunSteps, when the caller's own objects may be gone.
Task<ConfigArchive> IGameConfigBuild::CreateArchive(VantTime createdAt, Parameters parameters, VantGuid parentId,
                                                    std::optional<ConfigArchive> parent) {
    if (!parameters) parameters = CreateDefaultParameters();
    // An incremental build must have a parent, but a full build may have one too and then also
    // starts from it.
    if (parameters->IsIncremental() && !parent) {
        throw ArgumentException("Incremental config build cannot be done without a parent config", "parent");
    }

    ConfigState shared{CreateSharedConfig()};
    ConfigState server{CreateServerConfig()};
    if (parent) StartFromParent(*parent, shared, server);

    // Made after StartFromParent, which replaces the configs in both states. Pointers taken
    // earlier would refer to the objects that were replaced.
    const MultiGameConfigDataResolver baseline({shared.Config.Get(), server.Config.Get()});
    GameConfigBuildReferenceResolvers resolvers(baseline);
    shared.RegisterParentPatches(resolvers);
    server.RegisterParentPatches(resolvers);

    GameConfigBuilder sharedBuilder(*shared.Config, resolvers, BuilderOptions());
    GameConfigBuilder serverBuilder(*server.Config, resolvers, BuilderOptions());
    co_await RunSteps(sharedBuilder, &serverBuilder, *parameters, baseline);

    const GameConfigBuildOutput sharedOutput = shared.Finalize(sharedBuilder, createdAt);
    const GameConfigBuildOutput serverOutput = server.Finalize(serverBuilder, createdAt);
    if (BuilderServices->EnableDebugPrints) {
        PrintEntries("Shared", sharedOutput.Baseline);
        PrintEntries("Server", serverOutput.Baseline);
    }
    // Has to be checked here, because the later validation goes by the configured variants and
    // would never come across a patch for any other.
    ValidateThatUsedVariantsAreConfigured(sharedOutput, serverOutput);

    // Without a parent the version is None, while the parent's id is stored as the caller gave it.
    const GameConfigMetaData metaData{parent ? parent->Version() : ContentHash::None, parameters, nullptr, parentId};
    const ConfigArchive fullArchive = PackFullArchive(createdAt, sharedOutput, serverOutput, metaData);
    // Works on the packed archive and not on the configs in memory, so the names, nested archives
    // and patches are read the way a consumer reads them. If it throws, no archive is returned.
    ValidateFullArchive(fullArchive);
    co_return fullArchive;
}

// Builds without a parent and returns the config itself. Nothing is finalized or packed, so the
// checks of CreateArchive do not run either.
Task<Shared<GameConfigBase>> IGameConfigBuild::BuildSharedOnly(Parameters parameters) {
    if (!parameters) parameters = CreateDefaultParameters();
    const Shared<GameConfigBase> config = CreateSharedConfig();
    GameConfigBuildReferenceResolvers resolvers(*config);
    GameConfigBuilder builder(*config, resolvers, BuilderOptions());
    // The null server builder tells RunSteps that there is no server side.
    co_await RunSteps(builder, nullptr, *parameters, *config);
    co_return config;
}

GameConfigBuilderOptions IGameConfigBuild::BuilderOptions() const {
    return {SpreadsheetParseOptions(), CsvParseOptions(), BuilderServices->EnableDebugPrints};
}

// Imports the finished baselines again to learn which variants the result really configures. The
// experiments are part of the server config, so the shared patches are held against it as well.
void IGameConfigBuild::ValidateThatUsedVariantsAreConfigured(const GameConfigBuildOutput& shared,
                                                             const GameConfigBuildOutput& server) {
    const GameConfigFactory& factory = GameConfigFactory::Instance();
    const auto sharedConfig = factory.ImportSharedGameConfig(PatchedConfigArchive::WithNoPatches(shared.Baseline));
    const auto serverConfig =
        factory.ImportServerGameConfig(PatchedConfigArchive::WithNoPatches(server.Baseline), *sharedConfig);

    const OrderedSet<ExperimentVariantPair> configured = serverConfig->ConfiguredVariants();
    RequireConfigured("Shared", shared, configured);
    RequireConfigured("Server", server, configured);
}

void IGameConfigBuild::ValidateFullArchive(const ConfigArchive& fullArchive) {
    // This import also attaches the variants' patches, which the loop below relies on.
    const FullGameConfig baseline = FullGameConfig::BaselineFromArchive(fullArchive);
    baseline.BuildTimeValidate();
    for (const PlayerExperimentInfo& experiment : baseline.ServerConfig->PlayerExperiments.Values()) {
        for (const PlayerExperimentInfo::Variant& variant : experiment.Variants->Values()) {
            const FullGameConfigPatchEnvelope patch = variant.ConfigPatch->SerializeToEnvelope();
            // Applies one variant at a time to a new import. Two experiments with 2 and 3 variants
            // make 5 imports besides the baseline, and variants of different experiments are not
            // combined.
            FullGameConfig::FromArchiveAndPatches(fullArchive, {&patch, 1}).BuildTimeValidate();
        }
    }
}

Task<ConfigArchive> StaticFullGameConfigBuilder::BuildArchiveAsync(VantTime createdAt,
                                                                   Shared<GameConfigBuilderServices> services,
                                                                   VantGuid parentId,
                                                                   std::optional<ConfigArchive> parent,
                                                                   IGameConfigBuild::Parameters parameters) {
    // The build object is owned by this coroutine. Awaiting the task below keeps it alive until
    // the archive is done, whereas returning the task unawaited would destroy it while the build
    // may still be running.
    const std::unique_ptr<IGameConfigBuild> build = IntegrationRegistry::Instance().Create<IGameConfigBuild>();
    build->BuilderServices = std::move(services);
    co_return co_await build->CreateArchive(createdAt, std::move(parameters), parentId, std::move(parent));
}

} // namespace Vantor
