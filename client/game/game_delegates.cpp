/*
 * Passes the SDK's questions and notices on to the game's own singletons and helpers. The
 * connection delegate supplies the offline server, publishes each started session's config through
 * ClientGlobal and fetches login credentials; the localization delegate chooses the first language
 * and keeps LocMan in step with the SDK.
 */
#include "client/game/game_delegates.h"

#include "client/account/zelvaro_integration.h"
#include "client/app/session/client_global.h"
#include "client/game/offline_server.h"
#include "client/ui/texts/loc_man.h"
#include "logic/config/shared_game_config.h"
#include "sdk/connection/runtime/vantor_sdk.h"

namespace Client {

using namespace Vantor;

std::shared_ptr<MessageTransport> GameConnectionDelegate::CreateOfflineTransport(const VantorOfflineOptions& options) {
    // The class name is qualified because inside this method plain OfflineServer means the
    // inherited member assigned below.
    const auto server = std::make_shared<Client::OfflineServer>(options);
    // Watching begins before the server is handed out, so no save made through the returned
    // transport goes unwatched.
    _saveFailureNotice.Watch(*server);
    OfflineServer = server;
    return server;
}

void GameConnectionDelegate::OnSessionStarted(int32_t logicVersion, Shared<const ISharedGameConfig> gameConfig) {
    // Version and config are replaced together, so readers never combine values of two sessions.
    ClientGlobal::Instance() = {logicVersion, gameConfig.ShareAs<GameLogic::SharedGameConfig>()};
}

Shared<const SocialAuthenticationClaimBase> GameConnectionDelegate::GetSocialAuthLoginCredentials() {
    return ZelvaroIntegration::GetCurrentAccountCredentials();
}

LocalizationManagerAutoBehaviorFlag GameLocalizationDelegate::AutoFlags() const {
    using enum LocalizationManagerAutoBehaviorFlag;
    return DownloadActiveLanguageUpdates | DownloadSomeVersionOfAllLanguages;
}

LanguageId GameLocalizationDelegate::GetAppStartDefaultLanguage(const OrderedSet<LanguageId>& availableLanguages) {
    // Left to itself, the manager would give a player whose language is missing whichever comes first.
    for (const auto wanted : {LocMan::DetectLanguage(), GameLogic::LocalizationLanguageKelvane::English}) {
        // If Finnish is detected but only French and English are available, the first pass finds
        // nothing and the second returns English.
        const LanguageId language = LanguageId::FromString(GameLogic::LocToString::Stringify(wanted));
        if (availableLanguages.Contains(language)) return language;
    }
    return nullptr;
}

void GameLocalizationDelegate::OnActiveLanguageChanged() {
    LocMan::UseLanguage(VantorSDK::ActiveLanguage());
}

} // namespace Client
