// The full archive is what a build produces: the shared and the server archive, the metadata, and each side's patch
// for every experiment variant. Clients get only the shared archive and its patches.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/archive/config_archive.h"
#include "sdk/config/build/game_config_meta_data.h"
#include "sdk/config/patches/game_config_patch.h"
#include "sdk/config/server_game_config_base.h"
#include "sdk/config/shared_game_config_base.h"

namespace Vantor {

/// The names of a full archive's entries.
namespace FullArchiveEntry {

constexpr std::string_view SharedArchive = "Shared.vta";
constexpr std::string_view ServerArchive = "Server.vta";
constexpr std::string_view MetaData = "_metadata";

std::string SharedPatch(ExperimentVariantPair variant);
std::string ServerPatch(ExperimentVariantPair variant);

} // namespace FullArchiveEntry

/// The archive that a full archive holds under that name.
ConfigArchive ReadNestedArchive(const ConfigArchive& fullArchive, std::string_view entryName);

struct FullGameConfigPatchEnvelope {
    GameConfigPatchEnvelope SharedConfigPatch;
    GameConfigPatchEnvelope ServerConfigPatch;
};

struct FullGameConfigPatch {
    GameConfigPatch SharedConfigPatch;
    GameConfigPatch ServerConfigPatch;

    /// A side that the archive has no patch for gets an empty one. References point into the given configs.
    static FullGameConfigPatch ForExperimentVariant(const ConfigArchive& fullArchive, ExperimentVariantPair variant,
                                                    const ISharedGameConfig& sharedConfig,
                                                    const IServerGameConfig& serverConfig);

    FullGameConfigPatchEnvelope SerializeToEnvelope() const {
        return {SharedConfigPatch.SerializeToEnvelope(), ServerConfigPatch.SerializeToEnvelope()};
    }
};

/// The server config may refer into the shared one, and so may the patches attached to its experiments' variants.
struct FullGameConfig {
    Shared<const ISharedGameConfig> SharedConfig;
    Shared<const IServerGameConfig> ServerConfig;
    Nullable<GameConfigMetaData> MetaData;

    static FullGameConfig BaselineFromArchive(const ConfigArchive& fullArchive);
    static FullGameConfig FromArchiveAndPatches(const ConfigArchive& fullArchive,
                                                std::span<const FullGameConfigPatchEnvelope> patches);
    /// Leaves both configs null.
    static FullGameConfig MetaDataOnly(const ConfigArchive& fullArchive);

    void BuildTimeValidate() const;
};

} // namespace Vantor
