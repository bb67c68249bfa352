/*
 * Turns a full archive into a pair of imported configs, with a patch for each configured
 * experiment variant. The nested archives are unpacked first, then the shared config is imported,
 * then the server config against it, and last the variant patches are read and attached to the
 * server's experiments. This order is needed because each stage resolves references into the
 * results of those before it. Patches handed in by the caller take part in the import, while those
 * read from the archive are just attached to their variants.
 */
#include "sdk/config/build/full_game_config.h"

#include "sdk/config/import/game_config_factory.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {
namespace {

// The config gives the type of the patch, and the resolver is what its references are looked up
// in; for a server patch the two differ. A missing entry is no error and means that the variant
// changes nothing on this side.
GameConfigPatch ReadPatch(const ConfigArchive& fullArchive, std::string_view entryName, const GameConfigBase& config,
                          const IGameConfigDataResolver& resolver) {
    if (!fullArchive.ContainsEntryWithName(entryName)) return GameConfigPatch(config.ConfigType());
    return GameConfigPatch::Deserialize(config.ConfigType(), fullArchive.GetEntryByName(entryName).Uncompress(),
                                        resolver);
}

// The patches refer into the very configs passed here, so they must not be used after either
// config is gone.
void AttachVariantPatches(const ConfigArchive& fullArchive, const ISharedGameConfig& shared,
                          IServerGameConfig& server) {
    for (PlayerExperimentInfo& experiment : server.PlayerExperiments.MutableValues()) {
        for (auto& [variantId, variant] : *experiment.Variants) {
            variant.ConfigPatch = MakeShared<FullGameConfigPatch>(FullGameConfigPatch::ForExperimentVariant(
                fullArchive, {experiment.ExperimentId, variantId}, shared, server));
        }
    }
}

} // namespace

std::string FullArchiveEntry::SharedPatch(ExperimentVariantPair variant) {
    // For an experiment "Shop" and a variant "B" this gives "SharedPatch.Shop.B.vtp".
    // PackFullArchive writes under this name and ReadPatch looks it up, so with a changed format
    // the patches of existing archives would be taken for missing, and thus empty.
    return Format("SharedPatch.{0}.{1}.vtp", variant.ExperimentId, variant.VariantId);
}

std::string FullArchiveEntry::ServerPatch(ExperimentVariantPair variant) {
    return Format("ServerPatch.{0}.{1}.vtp", variant.ExperimentId, variant.VariantId);
}

ConfigArchive ReadNestedArchive(const ConfigArchive& fullArchive, std::string_view entryName) {
    // The entry's bytes are a complete archive with its own header, schema and version.
    return ConfigArchive::FromBytes(fullArchive.GetEntryByName(entryName).Uncompress());
}

FullGameConfigPatch FullGameConfigPatch::ForExperimentVariant(const ConfigArchive& fullArchive,
                                                              ExperimentVariantPair variant,
                                                              const ISharedGameConfig& sharedConfig,
                                                              const IServerGameConfig& serverConfig) {
    GameConfigPatch sharedPatch =
        ReadPatch(fullArchive, FullArchiveEntry::SharedPatch(variant), sharedConfig, sharedConfig);

    // The server's patch sees the shared config as the same variant changes it.
    PatchBuildResolver patchedShared(sharedConfig);
    // With this, a server patch can refer to an item that the same variant adds to the shared
    // config.
    for (const auto& [name, patch] : sharedPatch.EnumerateEntryPatches()) patchedShared.RegisterEntryPatch(name, patch);
    const MultiGameConfigDataResolver bothSides({&serverConfig, &patchedShared});
    return {std::move(sharedPatch),
            ReadPatch(fullArchive, FullArchiveEntry::ServerPatch(variant), serverConfig, bothSides)};
}

FullGameConfig FullGameConfig::BaselineFromArchive(const ConfigArchive& fullArchive) {
    // No patch is applied, but the variants still get theirs attached.
    return FromArchiveAndPatches(fullArchive, {});
}

FullGameConfig FullGameConfig::FromArchiveAndPatches(const ConfigArchive& fullArchive,
                                                     std::span<const FullGameConfigPatchEnvelope> patches) {
    std::vector<GameConfigPatchEnvelope> sharedPatches;
    std::vector<GameConfigPatchEnvelope> serverPatches;
    for (const FullGameConfigPatchEnvelope& patch : patches) {
        sharedPatches.push_back(patch.SharedConfigPatch);
        serverPatches.push_back(patch.ServerConfigPatch);
    }

    const GameConfigFactory& factory = GameConfigFactory::Instance();
    const Shared<ISharedGameConfig> shared = factory.ImportSharedGameConfig(
        {ReadNestedArchive(fullArchive, FullArchiveEntry::SharedArchive), std::move(sharedPatches)});
    const Shared<IServerGameConfig> server = factory.ImportServerGameConfig(
        {ReadNestedArchive(fullArchive, FullArchiveEntry::ServerArchive), std::move(serverPatches)}, *shared);
    // Comes after both imports, since a server patch may refer to either side.
    AttachVariantPatches(fullArchive, *shared, *server);
    return {shared, server, MetaDataOnly(fullArchive).MetaData};
}

FullGameConfig FullGameConfig::MetaDataOnly(const ConfigArchive& fullArchive) {
    // An archive without metadata gives an empty result, so FromArchiveAndPatches still works for
    // it and leaves MetaData null.
    if (!fullArchive.ContainsEntryWithName(FullArchiveEntry::MetaData)) return {};
    const std::vector<uint8_t> bytes = fullArchive.GetEntryByName(FullArchiveEntry::MetaData).Uncompress();
    return {.MetaData = VantSerialization::DeserializeTagged<Nullable<GameConfigMetaData>>(bytes)};
}

void FullGameConfig::BuildTimeValidate() const {
    // Needs both configs, so it must not be called on the result of MetaDataOnly.
    SharedConfig->BuildTimeValidate();
    ServerConfig->BuildTimeValidate();
}

} // namespace Vantor
