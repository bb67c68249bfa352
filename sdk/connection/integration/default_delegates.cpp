/*
 * Links the connection and the localization manager to the running player. Session starts pass
 * inward through `SessionStartHook`, while message flushing, language changes and resumption
 * diagnostics look the player up through `SessionContext` at each call. Without a player, the
 * first two do nothing and the diagnostics leave out the player's part. `CreateOfflineTransport`
 * stores the server that it returns, and `Update` then drives it.
 */
#include "sdk/connection/integration/default_delegates.h"

#include "sdk/connection/incidents/incident_uploader.h"
#include "sdk/connection/offline/default_offline_server.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "sdk/model/actions/account_actions.h"
#include "sdk/model/client/player_client_context.h"

namespace Vantor {
namespace {

// Merges two cases, no provider and a provider without a player, into one null, so callers need a
// single test.
IPlayerClientContext* PlayerContextOf(Ptr<ISessionContextProvider> session) {
    return session ? session->PlayerContext() : nullptr;
}

// Reads `Timestamp`, which must be set before. Example: a pause that began at 100 s and lasted 30
// s, seen at 150 s, gives `sincePauseBegan` = 50 s. When running again, the pause ended 50 - 30 =
// 20 s ago; while still pausing, the 50 s itself is the current pause.
void AddPauseDurations(LoginDebugDiagnostics& diagnostics) {
    const VantDuration sincePauseBegan = diagnostics.Timestamp - VantorSDK::ApplicationLastPauseBeganAt();
    const VantDuration lastPause = VantorSDK::ApplicationLastPauseDuration();
    // Without a recorded pause the start is still the epoch, and the subtraction above would give
    // a meaningless, huge duration.
    const bool hasPaused =
        VantorSDK::ApplicationLastPauseBeganAt() != VantTime::Epoch && lastPause != VantDuration::Zero;

    const ApplicationPauseStatus status = VantorSDK::ApplicationPauseStatus();
    if (status == ApplicationPauseStatus::Pausing) {
        diagnostics.CurrentPauseDuration = sincePauseBegan;
    } else if (status == ApplicationPauseStatus::Running && hasPaused) {
        diagnostics.DurationSincePauseEnd = sincePauseBegan - lastPause;
    }
}

/// `resumedPlayer` is null for a login that starts a session.
LoginDebugDiagnostics AssembleLoginDiagnostics(const IPlayerClientContext* resumedPlayer) {
    // Read once, so that the durations below are measured to the same instant.
    const VantTime now = VantTime::Now();
    const VantorConnection& connection = VantorSDK::Connection();

    LoginDebugDiagnostics diagnostics;
    diagnostics.Timestamp = now;
    diagnostics.Session = connection.TryGetLoginSessionDebugDiagnostics();
    diagnostics.ServerConnection = connection.TryGetLoginServerConnectionDebugDiagnostics();
    diagnostics.Transport = connection.TryGetLoginTransportDebugDiagnostics();
    if (const PlayerIncidentUploader* uploader = VantorSDK::IncidentUploader()) {
        diagnostics.IncidentReport = uploader->GetLoginIncidentReportDebugDiagnostics();
    }
    AddPauseDurations(diagnostics);
    diagnostics.DurationSinceConnectionUpdate = now - VantorSDK::ApplicationPreviousEndOfTheFrameAt();
    // Without a resumed player the field keeps its default, which sets a new session apart from a
    // resumption.
    if (resumedPlayer) diagnostics.DurationSincePlayerContextUpdate = now - resumedPlayer->LastUpdateTimeDebug();
    diagnostics.ExpectSessionResumptionPing = true;
    return diagnostics;
}

} // namespace

void DefaultVantorConnectionDelegate::OnSessionStarted(int32_t logicVersion,
                                                       Shared<const ISharedGameConfig> gameConfig) {
    SessionStartHook->OnSessionStarted(logicVersion, std::move(gameConfig));
}

void DefaultVantorConnectionDelegate::Update() {
    if (OfflineServer) OfflineServer->Update();
}

std::shared_ptr<MessageTransport> DefaultVantorConnectionDelegate::CreateOfflineTransport(
    const VantorOfflineOptions& options) {
    // The connection and this delegate share one object. A later call replaces the server kept
    // here, and `Update` then drives the new one alone.
    const auto server = std::make_shared<DefaultOfflineServer>(options);
    OfflineServer = server;
    return server;
}

LoginDebugDiagnostics DefaultVantorConnectionDelegate::GetLoginDebugDiagnostics(bool isSessionResumption) {
    // The caller gets a record even if gathering throws. What had been collected by then is lost
    // with the local record.
    try {
        return AssembleLoginDiagnostics(isSessionResumption ? PlayerContextOf(SessionContext) : nullptr);
    } catch (const std::exception& error) {
        return {.DiagnosticsError = DescribeException(error)};
    }
}

void DefaultVantorConnectionDelegate::FlushPendingMessages() {
    if (IPlayerClientContext* player = PlayerContextOf(SessionContext)) player->FlushActions();
}

LocalizationManagerAutoBehaviorFlag DefaultVantorLocalizationDelegate::AutoFlags() const {
    using enum LocalizationManagerAutoBehaviorFlag;
    return DownloadActiveLanguageUpdates | HotUpdateActiveLanguageUpdates | DownloadSomeVersionOfAllLanguages;
}

LanguageId DefaultVantorLocalizationDelegate::GetAppStartDefaultLanguage(
    const OrderedSet<LanguageId>& availableLanguages) {
    // The order is the preference. With a device set to `fr`, {`fr`, `en`} gives `fr`, {`de`,
    // `en`} gives `en`, and {`de`} gives null. An unknown device language is skipped.
    for (const LanguageId language : {VantorSDK::Services().Platform->DeviceLanguage(), LanguageId::FromString("en")}) {
        if (language != nullptr && availableLanguages.Contains(language)) return language;
    }
    return nullptr;
}

void DefaultVantorLocalizationDelegate::EnqueueSelectLanguageAction(const LanguageInfo& languageInfo,
                                                                    ContentHash localizationVersion) {
    // Outside a session the choice is dropped here, not queued for the next player.
    if (IPlayerClientContext* player = PlayerContextOf(SessionContext)) {
        player->ExecuteAction(PlayerChangeLanguage(&languageInfo, localizationVersion));
    }
}

} // namespace Vantor
