// How client and server agree on the config and the language of a session: the client proposes the versions it has, and
// the server corrects those it does not accept.
#pragma once

#include "sdk/config/language_info.h"
#include "sdk/core/ids/content_hash.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

namespace SessionProtocol {

struct SessionResourceProposal {
    ContentHash PlayerSharedGameConfig;
    ContentHash PlayerSharedGameConfigPatches;
    LanguageId ClientActiveLanguage;
    ContentHash ClientLocalizationVersion;
};

struct SessionResourceCorrection {
    struct ConfigArchiveUpdateInfo {
        ConfigArchiveUpdateInfo() = default;
        /// Throws `ArgumentException` without a version.
        ConfigArchiveUpdateInfo(ContentHash sharedGameConfigVersion, Nullable<std::string> urlSuffix);

        ContentHash SharedGameConfigVersion;
        /// Appended to the archive's download address.
        Nullable<std::string> UrlSuffix;
    };

    struct LanguageUpdateInfo {
        LanguageId ActiveLanguage;
        ContentHash LocalizationVersion;
    };

    struct PlayerConfigPatchesUpdateInfo {
        ContentHash PatchesVersion;
    };

    Nullable<ConfigArchiveUpdateInfo> PlayerConfigUpdate;
    Nullable<LanguageUpdateInfo> LanguageUpdate;
    Nullable<PlayerConfigPatchesUpdateInfo> PlayerConfigPatchesUpdate;

    bool HasAnyCorrection() const;
    /// Each update from `a` if it has one, else from `b`.
    static SessionResourceCorrection Combine(const SessionResourceCorrection& a, const SessionResourceCorrection& b);
};

} // namespace SessionProtocol

VANT_DECLARE(SessionProtocol::SessionResourceProposal);
VANT_DECLARE(SessionProtocol::SessionResourceCorrection::ConfigArchiveUpdateInfo);
VANT_DECLARE(SessionProtocol::SessionResourceCorrection::LanguageUpdateInfo);
VANT_DECLARE(SessionProtocol::SessionResourceCorrection::PlayerConfigPatchesUpdateInfo);
VANT_DECLARE(SessionProtocol::SessionResourceCorrection);

} // namespace Vantor
