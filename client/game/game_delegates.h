// How the game answers the SDK's connection and its localization manager.
#pragma once

#include "client/app/session/save_failure_notice.h"
#include "sdk/connection/integration/default_delegates.h"

namespace Client {

class GameConnectionDelegate final : public Vantor::DefaultVantorConnectionDelegate {
public:
    std::shared_ptr<Vantor::MessageTransport> CreateOfflineTransport(
        const Vantor::VantorOfflineOptions& options) override;
    void OnSessionStarted(int32_t logicVersion, Vantor::Shared<const Vantor::ISharedGameConfig> gameConfig) override;
    Vantor::Shared<const Vantor::SocialAuthenticationClaimBase> GetSocialAuthLoginCredentials() override;

private:
    SaveFailureNotice _saveFailureNotice;
};

class GameLocalizationDelegate final : public Vantor::DefaultVantorLocalizationDelegate {
public:
    bool AllowAppStartWithoutLocalizations() const override { return false; }
    /// A new version of the active language is downloaded, but waits for the next session.
    Vantor::LocalizationManagerAutoBehaviorFlag AutoFlags() const override;
    Vantor::LanguageId GetAppStartDefaultLanguage(
        const Vantor::OrderedSet<Vantor::LanguageId>& availableLanguages) override;
    void OnActiveLanguageChanged() override;
};

} // namespace Client
