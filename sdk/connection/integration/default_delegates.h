// Ready-made delegates for the connection and the localization manager. A game derives from them and overrides what it
// must.
#pragma once

#include "sdk/connection/localization/localization_delegate.h"
#include "sdk/connection/offline/offline_server.h"
#include "sdk/connection/runtime/session_context.h"
#include "sdk/connection/supervisor/connection_delegate.h"

namespace Vantor {

class ISessionStartHook {
public:
    virtual ~ISessionStartHook() = default;

    virtual void OnSessionStarted(int32_t logicVersion, Shared<const ISharedGameConfig> gameConfig) = 0;
};

/// The client sets the hook and the context, and keeps both alive while the SDK runs.
class IVantorClientConnectionDelegate : public IVantorConnectionDelegate {
public:
    Ptr<ISessionStartHook> SessionStartHook;
    Ptr<ISessionContextProvider> SessionContext;
    /// The latest one made; null online.
    Shared<IOfflineServer> OfflineServer;
};

class IVantorClientLocalizationDelegate : public IVantorLocalizationDelegate {
public:
    Ptr<ISessionContextProvider> SessionContext;
};

class DefaultVantorConnectionDelegate : public IVantorClientConnectionDelegate {
public:
    Shared<const Handshake::ILoginRequestGamePayload> GetLoginPayload() override { return nullptr; }
    Shared<const SessionProtocol::ISessionStartRequestGamePayload> GetSessionStartRequestPayload() override {
        return nullptr;
    }
    Shared<const SocialAuthenticationClaimBase> GetSocialAuthLoginCredentials() override { return nullptr; }

    /// Needs the hook.
    void OnSessionStarted(int32_t logicVersion, Shared<const ISharedGameConfig> gameConfig) override;
    void Init() override {}
    void Update() override;
    void OnHandshakeComplete() override {}
    /// An override, too, must keep its server in `OfflineServer`, or that is never updated.
    std::shared_ptr<MessageTransport> CreateOfflineTransport(const VantorOfflineOptions& options) override;
    /// A failure gives a record that holds nothing but its text.
    LoginDebugDiagnostics GetLoginDebugDiagnostics(bool isSessionResumption) override;
    void OnFullProtocolHashMismatch(uint32_t clientProtocolHash, uint32_t serverProtocolHash) override {}
    void FlushPendingMessages() override;
};

class DefaultVantorLocalizationDelegate : public IVantorClientLocalizationDelegate {
public:
    bool AllowAppStartWithoutLocalizations() const override { return true; }
    LocalizationStorageFormat BuiltinFormat() const override { return LocalizationStorageFormat::Binary; }
    /// All of them.
    LocalizationManagerAutoBehaviorFlag AutoFlags() const override;

    /// The device's language, or else English.
    LanguageId GetAppStartDefaultLanguage(const OrderedSet<LanguageId>& availableLanguages) override;
    bool ValidateLanguage(const LocalizationLanguage& newLanguage) override { return true; }
    void OnActiveLanguageChanged() override {}
    void OnLanguagesChanged() override {}
    void EnqueueSelectLanguageAction(const LanguageInfo& languageInfo, ContentHash localizationVersion) override;
};

} // namespace Vantor
