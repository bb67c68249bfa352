// Gets the config archive and the patch set that a session needs: from the disk cache, else from the CDN, and offline
// from the file that ships with the game.
#pragma once

#include <optional>
#include <string>

#include "sdk/config/archive/config_archive.h"
#include "sdk/config/patches/game_config_specialization.h"
#include "sdk/connection/supervisor/download.h"
#include "sdk/core/http/cdn_address.h"

namespace Vantor {

class IHttpClient;
class ISharedGameConfig;

/// The settings of one moment. A download keeps its own copy, so this may go as soon as the download has begun.
struct ConfigDownloader {
    static constexpr std::string_view SharedConfigName = "SharedGameConfig";
    static constexpr std::string_view PatchesName = "SharedGameConfigPatches";
    static constexpr std::string_view CacheFolderName = "GameConfigCache";
    static constexpr std::string_view CdnFolderName = "GameConfig";

    using MaybePatches = std::optional<GameConfigSpecializationPatches>;

    Vantor::Scheduler& Scheduler;
    IHttpClient& Http;
    FetchRetryPolicy Retries;
    bool IsOfflineMode = false;
    VantorCdnAddress CdnAddress;
    std::string PersistentDataPath;
    std::string StreamingAssetsPath;

    Task<ConfigArchive> DownloadConfigArchiveAsync(std::string_view name, ContentHash version,
                                                   const Nullable<std::string>& urlSuffix,
                                                   CancellationToken token) const;
    /// Gives none for the version `ContentHash::None`.
    Task<MaybePatches> DownloadConfigPatchesAsync(ContentHash version, CancellationToken token) const;

    Task<Shared<const ISharedGameConfig>> GetSpecializedGameConfigAsync(ContentHash configVersion,
                                                                        ContentHash patchesVersion,
                                                                        GameConfigSpecializationKey key,
                                                                        CancellationToken token) const;
};

/// The key counts only if there are patches.
Shared<const ISharedGameConfig> ImportSpecializedGameConfig(const ConfigArchive& archive,
                                                            const ConfigDownloader::MaybePatches& patches,
                                                            const GameConfigSpecializationKey& key);

} // namespace Vantor
