/*
 * Connects the partner SDK's callbacks with the game's session. The constructor starts the SDK and
 * then registers this object as its delegate. A change of account does not alter the running
 * session: LoadAccount and LogOut close the connection with a state that demands a reconnect, and
 * the next login takes its credentials from the account that is current then. Binding instead
 * sends a request over the live connection and reports the outcome to the SDK. The window flag
 * spans the time from opening to dismissal.
 */
#include "client/account/zelvaro_integration.h"

#include "client/account/account_openers.h"
#include "client/app/deployment/deployment_config.h"
#include "client/app/session/player_client_context.h"
#include "client/app/session/reconnect_states.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "sdk/connection/messages/social_authentication_claims.h"
#include "sdk/connection/messages/social_authentication_messages.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "sdk/core/async/task.h"
#include "sdk/core/logging/clog.h"
#include "sdk/features/localization/localization_language.h"

namespace Client {

using namespace Vantor;
using namespace Engine::Partner;

namespace {

constexpr const char* ProductionEnvironment = "prod";
/// The session waits this long for the player to come back from the window.
constexpr VantDuration WindowPauseLimit = VantDuration::FromMinutes(10);

// The text is formatted first and logged as an argument of "{0}", so that braces in the details,
// as in a friend's name, are not read as placeholders.
void Log(std::string_view callback, std::string_view details = {}) {
    CLog::Log("{0}", Format("[Zelvaro] {0}: {1}", callback, details));
}

// The strings are taken by value because the coroutine still needs them after it has waited, when
// the caller's own may be gone. A missing connection, an exception from the request and a refusal
// by the server all leave success false, so the SDK hears of a failure in each case.
Task<> BindAsync(std::string token, std::string accountToken) {
    bool success = false;
    try {
        const Ptr<MessageDispatcher> dispatcher = VantorClient::MessageDispatcher();
        if (!dispatcher) throw InvalidOperationException("No connection");
        const Shared<const SocialAuthenticateResult> result =
            co_await dispatcher->SendRequestAsync<SocialAuthenticateResult>(
                MakeShared<SocialAuthenticateRequest>(MakeShared<SocialAuthenticationClaimZelvaroId>(accountToken)));
        CLog::Log("{0}", Format("[Zelvaro] Got auth response [isSuccess={0}]", result->IsSuccess));
        success = result->IsSuccess;
    } catch (const std::exception& error) {
        CLog::Log("{0}", Format("[Zelvaro] Got exception in account bind: {0}", std::string(error.what())));
    }
    // The SDK is answered outside the try block, so an exception from its own call is not mistaken
    // for a failed request and answered a second time.
    if (success) {
        PartnerAccounts().AccountBound(token, accountToken);
    } else {
        PartnerAccounts().AccountBindingFailed(token);
    }
}

// Two friends "Ann" and "Bo" give "Ann,Bo"; an empty list gives an empty text.
std::string JoinNames(const std::vector<Friend>& friends) {
    std::string names;
    for (const Friend& each : friends) {
        if (!names.empty()) names += ',';
        names += each.Name;
    }
    return names;
}

} // namespace

// The id must match exactly: "de" gives German, while "de-AT" or "DE" falls through to English.
Language ToZelvaro(const LocalizationLanguage* language) {
    if (!language) return Language::English;
    const std::string id = language->LanguageId.ToString();
    if (id == "ko") return Language::Korean;
    if (id == "es") return Language::Spanish;
    if (id == "it") return Language::Italian;
    if (id == "ru") return Language::Russian;
    if (id == "fr") return Language::French;
    if (id == "de") return Language::German;
    if (id == "ja") return Language::Japanese;
    return Language::English;
}

ZelvaroIntegration::ZelvaroIntegration() {
    const std::string& environment = DeploymentConfig::Selected().GetEnvironmentNameForZVID();
    CLog::Log("[Zelvaro] Initializing with gameEnv:{0}", environment);
    // Only the exact name "prod" selects the production service. Any other, such as "dev", runs
    // against staging but keeps its own name.
    if (environment == ProductionEnvironment) {
        PartnerAccounts().Init(Environment::Production, gameName, ProductionEnvironment);
    } else {
        PartnerAccounts().Init(Environment::Staging, gameName, environment);
    }
    PartnerAccounts().SetDelegate(this);
}

ZelvaroIntegration::~ZelvaroIntegration() {
    // The SDK holds a plain pointer to this object, which must be withdrawn before the object is
    // gone.
    PartnerAccounts().SetDelegate(nullptr);
}

bool ZelvaroIntegration::CheckAuthentication() {
    // A device that knows no partner account gives false, so its player is not asked.
    return !PartnerAccounts().CurrentAccount() && PartnerAccounts().AccountsCount() > 0;
}

Shared<const SocialAuthenticationClaimBase> ZelvaroIntegration::GetCurrentAccountCredentials() {
    CLog::Log("[Zelvaro] Requesting current account");
    // Read once into a local copy, so the check and the token concern the same account even if the
    // current one changes in between.
    const std::optional<Account> current = PartnerAccounts().CurrentAccount();
    if (!current) return nullptr;
    return MakeShared<SocialAuthenticationClaimZelvaroId>(current->Token);
}

void ZelvaroIntegration::LoginFailed() {
    // Must come before the reconnect, or the new session would offer the refused account again.
    PartnerAccounts().LogOut();
    Reconnect();
}

void ZelvaroIntegration::Reconnect() {
    // Without a connection there is nothing to close, and the next login asks for the current
    // credentials anyway.
    if (const Ptr<VantorConnection> connection = VantorClient::Connection()) {
        connection->CloseWithError(/*flushEnqueuedMessages=*/true, MakeShared<SocialAuthenticateMustReconnectState>());
    }
}

void ZelvaroIntegration::ShowZelvaroLoginWindow() {
    if (_windowOpen) return;
    // When the server has refused this device there is nobody to bind an account to, and the way on is a new guest
    // account. The message goes with its scene, and is shown once in each. Before the first connection, as on the
    // loading screen, the window lets the player pick an account of the device.
    const Ptr<VantorConnection> connection = VantorClient::Connection();
    if (!VantorClient::PlayerContext() && connection && connection->Status() == ConnectionStatus::Error) {
        if (_signedOutMessageStack) return;
        MenuController* menus = MenuController::Instance();
        // Remembers which menu controller has shown the message, so further calls return early for
        // as long as that reference holds.
        _signedOutMessageStack = menus;
        return ShowSignedOutMessage(*menus);
    }

    // The cast gives null both without a player and for a context of another type; the window then
    // opens with an empty game token.
    const auto* context = dynamic_cast<const PlayerClientContext*>(VantorClient::PlayerContext().Get());
    PartnerAccounts().SetGameAccountToken(context ? context->ZVIDToken.OrEmpty() : "");
    // Language and sound are handed over at each opening, so the window follows what the player
    // has changed since the last one.
    PartnerAccounts().SetLanguage(ToZelvaro(VantorClient::ActiveLanguage().Get()));
    PartnerAccounts().SetSfxEnabled(SharedAudioPlayer()->SfxOn());
    // Comes before the window opens, so that the session already expects the pause when the game
    // is covered.
    if (VantorSDK::IsRunning()) VantorSDK::OnApplicationAboutToBePaused("Entering ZVID overlay", WindowPauseLimit);
    PartnerAccounts().OpenWindow("", "");
    _windowOpen = true;
}

void ZelvaroIntegration::Preload() {
    PartnerAccounts().Preload();
}

void ZelvaroIntegration::DebugLogOut() {
    PartnerAccounts().LogOut();
}

// The lambda copies both strings, since the SDK's references need not outlive this call. Nobody
// waits for the task; BindAsync gives the SDK its answer itself.
void ZelvaroIntegration::BindAccount(const std::string& token, const std::string& accountToken) {
    // The SDK calls from a thread of its own; the request belongs to the main thread.
    VantorSDK::RunOnEngineThreadAsync([token, accountToken] { BindAsync(token, accountToken); });
}

void ZelvaroIntegration::LoadAccount() {
    Log("LoadAccount");
    Reconnect();
}

void ZelvaroIntegration::LogOut() {
    Log("LogOut");
    const Ptr<VantorConnection> connection = VantorClient::Connection();
    // Closes only an established session, so a log-out reported while a connection is still being
    // made or has failed leaves it alone. LoginFailed calls Reconnect itself, whatever the status.
    if (connection && connection->Status() == ConnectionStatus::Connected) Reconnect();
}

void ZelvaroIntegration::AvatarImage(const std::vector<uint8_t>&, int width, int height, const std::string& text) {
    Log("AvatarImage", Format("[width={0}][height={1}][string={2}]", width, height, text));
}

void ZelvaroIntegration::Friends(const std::vector<Friend>& friends) {
    Log("Friends", "[friends=" + JoinNames(friends) + "]");
}

void ZelvaroIntegration::FriendsFailed() {
    Log("FriendsFailed");
}

void ZelvaroIntegration::FriendsChanged(const std::vector<Friend>& friends) {
    Log("FriendsChanged", "[friends=" + JoinNames(friends) + "]");
}

void ZelvaroIntegration::NotificationBadgeChanged(bool important, int value) {
    Log("NotificationBadgeChanged", Format("[important={0}][value={1}]", important, value));
}

void ZelvaroIntegration::WindowDidDismiss() {
    Log("WindowDidDismiss");
    // Cleared before the event is raised, so a listener that opens the window again is not turned
    // away by the check for an open one.
    _windowOpen = false;
    WindowDismissed.Invoke();
}

} // namespace Client
