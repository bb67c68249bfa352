/*
 * Checks, merges and registers the data by which client and server settle the config and language
 * of a session. The proposal travels in SessionStartRequest, and the correction comes back in
 * SessionStartFailure. Each part of a correction is optional, and a part that is not set asks for
 * no change.
 */
#include "sdk/connection/messages/session_resources.h"

#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace Vantor {

using SessionProtocol::SessionResourceCorrection;

// The hash parameter is only copied, so it can still be tested after the members are set. The
// default constructor makes no such check.
SessionResourceCorrection::ConfigArchiveUpdateInfo::ConfigArchiveUpdateInfo(ContentHash sharedGameConfigVersion,
                                                                            Nullable<std::string> urlSuffix)
    : SharedGameConfigVersion(sharedGameConfigVersion), UrlSuffix(std::move(urlSuffix)) {
    if (!sharedGameConfigVersion.IsValid()) throw ArgumentException("version must be set", "sharedGameConfigVersion");
}

bool SessionResourceCorrection::HasAnyCorrection() const {
    return PlayerConfigUpdate.HasValue() || LanguageUpdate.HasValue() || PlayerConfigPatchesUpdate.HasValue();
}

SessionResourceCorrection SessionResourceCorrection::Combine(const SessionResourceCorrection& a,
                                                             const SessionResourceCorrection& b) {
    // Generic because the three updates have different types.
    const auto firstOf = [](const auto& first, const auto& second) { return first.HasValue() ? first : second; };
    // Fills the members by position, so the order must match their declaration. An update is taken
    // whole: if both sides have a language and only `b` has a config, the result has the language
    // of `a` and the config of `b`.
    return {firstOf(a.PlayerConfigUpdate, b.PlayerConfigUpdate), firstOf(a.LanguageUpdate, b.LanguageUpdate),
            firstOf(a.PlayerConfigPatchesUpdate, b.PlayerConfigPatchesUpdate)};
}

VANT_STRUCT(SessionProtocol::SessionResourceProposal, "Vantor.Core.Message",
    Member(1, PlayerSharedGameConfig),
    Member(2, PlayerSharedGameConfigPatches),
    Member(10, ClientActiveLanguage),
    Member(11, ClientLocalizationVersion));

VANT_STRUCT(SessionProtocol::SessionResourceCorrection::ConfigArchiveUpdateInfo, "Vantor.Core.Message",
    Member(1, SharedGameConfigVersion),
    Member(2, UrlSuffix));

VANT_STRUCT(SessionProtocol::SessionResourceCorrection::LanguageUpdateInfo, "Vantor.Core.Message",
    Member(1, ActiveLanguage),
    Member(2, LocalizationVersion));

VANT_STRUCT(SessionProtocol::SessionResourceCorrection::PlayerConfigPatchesUpdateInfo, "Vantor.Core.Message",
    Member(1, PatchesVersion));

// Number 3 is not used; the patches have 4.
VANT_STRUCT(SessionProtocol::SessionResourceCorrection, "Vantor.Core.Message",
    Member(1, PlayerConfigUpdate),
    Member(2, LanguageUpdate),
    Member(4, PlayerConfigPatchesUpdate));

} // namespace Vantor
