/*
 * Owns the client and drives it once a frame, from connecting through the running session to the
 * return to the start scene. Awake sets up the single instance, its listeners and the connection
 * policy. RunFrame then updates the client, delivers purchase callbacks and handles a failed
 * connection, and only without such a failure advances the player context and the mail. ReloadGame
 * and LeaveWithError both clear the session and load the start scene, but the first reconnects,
 * while the second closes the connection and records an error to show.
 */
#include "client/app/session/main_state_manager.h"

#include "client/analytics/analytics_collector.h"
#include "client/analytics/builders/connection_analytics.h"
#include "client/app/deployment/deployment_config.h"
#include "client/app/loading/scene_loader_helper.h"
#include "client/app/session/client_log.h"
#include "client/app/session/reconnect_states.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/session_events.h"
#include "client/app/time/wall_clock_time.h"
#include "client/ui/timers/time_texts.h"
#include "engine/app/application.h"
#include "engine/frame/guard.h"
#include "engine/platform/crash_reporter.h"
#include "engine/scene/scenes.h"
#include "logic/mail/mail_queries.h"
#include "logic/player/player_model.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/connection/messages/client_internal_messages.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/connection/supervisor/default_client_errors.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/logging/debug_log.h"
#include "sdk/features/mail/mail_actions.h"
#include "sdk/model/client/player_messages.h"

namespace Client {

using namespace Vantor;

namespace {

// Lives outside the manager, so WasForceSpawned outlasts it: OnDestroy clears only Instance.
struct SharedState {
    Engine::Ref<MainStateManager> Instance;
    bool WasForceSpawned = false;
};

SharedState& State() {
    return Engine::Service<SharedState>();
}

// Dereferences without a check, so it may be called only while the client has a connection.
VantorConnection& Connection() {
    return *VantorClient::Connection();
}

// The commit check follows the selected deployment; the limits and intervals are the same for all
// deployments.
void ApplyConnectionPolicy(ConnectionConfig& config) {
    config.ConnectAttemptsMaxCount = 5;
    config.ConnectAttemptInterval = VantDuration::FromSeconds(1);
    config.ReconnectAttemptsMaxCount = 0;
    config.ReconnectAttemptInterval = VantDuration::FromSeconds(1);
    config.SessionResumptionAttemptMaxDuration = VantDuration::FromSeconds(20);
    config.SessionResumptionAttemptConnectionInterval = VantDuration::FromSeconds(2);
    config.MaxSessionRetainingPauseDuration = VantDuration::FromSeconds(90);
    config.MaxNonErrorMaskingPauseDuration = VantDuration::FromSeconds(20);
    config.CommitIdCheckRule = DeploymentConfig::Selected().CommitIdCheckRule;
}

/// The name of an error that only calls for a new session; none for one that the player must be told of.
std::optional<std::string_view> ReasonToReconnect(const ConnectionStatePtr& error) {
    // The errors named here make HandleConnectionError reload the game without asking the player,
    // and the name is used for its log line.
    if (error.As<TransientError::SessionLostInBackground>()) return "SessionLostInBackground";
    if (error.As<SocialAuthenticateMustReconnectState>() || error.As<LocalizationChangedMustReconnectState>()) {
        return error->Name();
    }
    return std::nullopt;
}

} // namespace

SessionEvents& Session() {
    // One set of events for the whole process, built on first use, so others can subscribe before
    // a manager exists.
    static SessionEvents events;
    return events;
}

MainStateManager::MainStateManager() = default;
MainStateManager::~MainStateManager() = default;

Ptr<MainStateManager> MainStateManager::Instance() {
    return State().Instance.Get();
}

bool MainStateManager::WasForceSpawned() {
    return State().WasForceSpawned;
}

void MainStateManager::MarkAsForceSpawned() {
    State().WasForceSpawned = true;
}

// Within the class the bare name VantorClient finds this function, which is why the other members
// write Client::VantorClient for the type.
VantorClient& MainStateManager::VantorClient() const {
    return *Ptr(_vantorClient.get());
}

void MainStateManager::Awake() {
    // A second manager removes itself before it creates a client. OnDestroy and OnApplicationPause
    // test for the client, so the duplicate neither clears the first manager's Instance nor
    // forwards pauses.
    if (Instance()) return Engine::DestroyObject(this);

    // A forced session begins inside the client's constructor, and already reports to the instance.
    State().Instance = this;
    // An unset SignInRequired counts as no sign-in needed. This only records the error; Awake goes
    // on, and may still connect at its end.
    if (Session().SignInRequired && Session().SignInRequired())
        _errorState = {"not authenticated", ActionAfterError::Authenticate};
    try {
        _vantorClient = std::make_unique<Client::VantorClient>();
    } catch (...) {
        // Instance must not keep naming a manager without a client, or the next manager to wake
        // would destroy itself in favour of this one.
        State().Instance = nullptr;
        throw;
    }
    Engine::Scenes::KeepAcrossLoads(this);

    MessageDispatcher& dispatcher = *Client::VantorClient::MessageDispatcher();
    _subscriptions += dispatcher.AddListener<PlayerChecksumMismatch>(
        [this](const PlayerChecksumMismatch& mismatch) { OnChecksumMismatch(mismatch); });
    _subscriptions +=
        dispatcher.AddListener<DisconnectedFromServer>([this](const DisconnectedFromServer&) { OnDisconnected(); });
    ApplyConnectionPolicy(Connection().Config);
    _subscriptions += _vantorClient->Host().PushMessagingTokenReceived.Subscribe(
        _vantorClient.get(), &Client::VantorClient::OnFirebaseTokenReceived);
    // Ahead of every view's update, so that all of them see the same model in one frame.
    _subscriptions += Engine::FrameClock::OnPhase(Engine::FramePhase::Begin, [this] { RunFrame(); });

    // Comes last, so that the listeners and the connection policy are in place before the first
    // attempt.
    if (_connectOnAwake) Connect();
}

void MainStateManager::OnDestroy() {
    if (!_vantorClient) return;

    // The subscriptions go first because their callbacks use the client; RunFrame, for one,
    // dereferences it unchecked. Instance is cleared last, so code that runs while the client is
    // torn down can still find the manager.
    _subscriptions = {};
    _vantorClient.reset();
    State().Instance = nullptr;
}

void MainStateManager::OnApplicationPause(bool paused) {
    if (_vantorClient) _vantorClient->Host().ApplicationPause.Invoke(paused);
}

bool MainStateManager::ConnectionEstablished() const {
    return Connection().Status() == ConnectionStatus::Connected;
}

// Acts only when nothing is connected or the connection has failed. In the other two states it
// just logs, so a repeated call does not start a second attempt.
void MainStateManager::Connect() {
    switch (Connection().Status()) {
        case ConnectionStatus::NotConnected:
            CLog::Warning("[MainStateManager] Connection is not connected - starting new connection.");
            return Connection().Connect();
        case ConnectionStatus::Connecting:
            return CLog::Log("[MainStateManager] Connection is in a connecting state - doing nothing.");
        case ConnectionStatus::Error:
            CLog::Warning("[MainStateManager] Connection is in a error state - reconnecting");
            return Connection().Reconnect(/*flushEnqueuedMessages=*/true);
        case ConnectionStatus::Connected:
            return CLog::Log("[MainStateManager] Connection is in a connected state - doing nothing.");
    }
}

void MainStateManager::ReloadGame() {
    Connection().Reconnect(/*flushEnqueuedMessages=*/true);
    _vantorClient->ClearSessionState();
    SceneLoaderHelper::LoadVantorStart();
}

void MainStateManager::DidSetInitialState() {
    GameLogic::PlayerModel& player = *PlayerModel();
    // The model gets its listeners before SessionBeginning is raised, so they are in place when
    // the handlers of that event and of SessionStarted run.
    player.ClientListenerCore = static_cast<IPlayerModelClientListenerCore*>(this);
    player.ClientListener = static_cast<IPlayerModelClientListener*>(this);
    Session().SessionBeginning.Invoke();

    if (!DeploymentConfig::Selected().IsOfflineMode()) {
        // Positive when the device's clock is ahead of the model's time. The cast to float below
        // keeps the fraction: 1500 ms is logged as 1.5 seconds, not 1.
        const int64_t ahead =
            WallClockTime::Now().MillisecondsFromEpoch() - player.CurrentTime().MillisecondsSinceEpoch;
        CLog::Log("Time difference between server and client is {0} seconds", static_cast<float>(ahead) / 1000);
    }
    if (const auto credentials = DeviceCredentialsStore().TryGetCredentials().Credentials) {
        Engine::CrashReporter::SetCustomKey("Vantor-Id", credentials->PlayerId.ToString());
    }
    Session().SessionStarted.Invoke();
    VantorAnalyticsExtensions::ConnectionEstablished(Analytics(), Connection().Statistics());
    CLog::Log("Player has been initialized [playerId={0}]", player.PlayerId);
}

// Needs a running session, since the player context is dereferenced unchecked. The context fills
// in the id by reference, and 0 comes back if it leaves it alone.
int32_t MainStateManager::ExecuteAction(Shared<PlayerActionBase> action) {
    int32_t actionId = 0;
    Client::VantorClient::PlayerContext()->ExecuteAction(std::move(action), actionId);
    return actionId;
}

VantActionResult MainStateManager::DryExecuteAction(const PlayerActionBase& action) {
    return Client::VantorClient::PlayerContext()->DryExecuteAction(action);
}

void MainStateManager::RunFrame() {
    // Each frame that reaches a return also raises exactly one of the other two counters. If this
    // one exceeds their sum, a frame is still running or was cut short by an exception.
    ++_updatesStarted;
    // The update can change the connection's status, so the error check comes after it, and an
    // error that surfaces here stops the model from advancing in the same frame.
    _vantorClient->Update();
    RunDelayedPurchaseCallbacks();
    if (HandleConnectionError()) {
        ++_updatesEndedPrematurely;
        return;
    }

    // There is no context outside a session; such a frame does no model work but still counts as
    // ended normally.
    if (const Ptr<IPlayerClientContext> context = Client::VantorClient::PlayerContext()) {
        context->Update(VantTime::Now());
        RunAutomaticMailActions();
    }
    ++_updatesEndedNormally;
}

void MainStateManager::RunDelayedPurchaseCallbacks() {
    // The list is emptied before the first callback runs. A callback that queues another one
    // therefore adds to a fresh list, handled in the next frame, and does not disturb this loop.
    for (const auto& callback : std::exchange(_delayedIAPListenerActions, {})) Engine::Guarded(callback);
}

// Returns true if the connection was in error when checked, even where a branch has already begun
// a new one, so RunFrame skips the rest of that frame. The specific errors are tested before the
// last branch, which would close the connection and show a general explanation.
bool MainStateManager::HandleConnectionError() {
    VantorConnection& connection = Connection();
    if (connection.Status() != ConnectionStatus::Error) return false;

    const ConnectionStatePtr error = connection.State();
    if (error.As<TerminalError::PlayerIsBanned>()) {
        LeaveWithError({"banned", ActionAfterError::Banned});
    } else if (error.As<TerminalError::WrongAuthenticationMethod>()) {
        // The error stays, and this runs in every frame, until the player's answer replaces the connection.
        DeviceCredentialsStore().ClearCredentials();
        Session().WrongAuthenticationMethod.Invoke();
    } else if (error.As<TerminalError::SocialAuthenticationLoginFailed>()) {
        _errorState = {"zelvaro id login failed", ActionAfterError::ZelvaroIDLoginFailed};
        // This branch neither closes nor replaces the connection itself, so the event is raised
        // again in each frame for as long as the error stands.
        Session().SocialLoginFailed.Invoke();
    } else if (const auto reason = ReasonToReconnect(error)) {
        DebugLog::Debug("Got {0}, reconnecting", *reason);
        ReloadGame();
    } else {
        DebugLog::Debug("Got [connectionState={0}], asking for user interaction", error->Name());
        DebugLog::Warning("Connection error: {error}", error->ToString());
        // The analytics and the explanation both read the statistics before LeaveWithError closes
        // the connection; the explanation does so because arguments are evaluated before the call.
        VantorAnalyticsExtensions::ConnectionError(Analytics(), error.Get(), connection.Statistics());
        LeaveWithError(ConnectionErrorState::Of(*error, connection.Statistics()));
    }
    return true;
}

void MainStateManager::LeaveWithError(ConnectionErrorState error) {
    Connection().Close(/*flushEnqueuedMessages=*/true);
    _vantorClient->ClearSessionState();
    // Stored before the start scene is requested, so that the scene can find it when it loads.
    _errorState = std::move(error);
    SceneLoaderHelper::LoadVantorStart();
}

void MainStateManager::RunAutomaticMailActions() {
    using namespace GameLogic::PlayerMailFinder;

    // Handling a mail changes the count, so the next frame looks for another.
    const Inbox& inbox = PlayerModel()->MailInbox;
    // The exchange stores the current size and yields the previous one, so an unchanged inbox is
    // not searched again. It stands before the test for empty so that a size of 0 is recorded too,
    // and a first mail then counts as a change.
    if (std::exchange(_lastActionedMailCount, inbox.size()) == inbox.size() || inbox.empty()) return;

    const VantGuid penalty = FindFirstIdOfMailWithAttachmentType(inbox, TypeOf<GameLogic::NegativeReward>());
    if (penalty != VantGuid::None) {
        // The penalty is consumed while its mail still exists, and only then is the mail deleted.
        // The return leaves expired mail for a later frame: with three mails, the inbox now holds
        // two against the stored three, so the next frame searches again.
        ExecuteAction(PlayerConsumeMail(penalty));
        ExecuteAction(PlayerDeleteMail(penalty));
        return;
    }
    const VantGuid expired = FindFirstIdOfMailWithExpiredEndDay(inbox, RealTimeTimer::GetCurrentLocalDaySinceEpoch());
    if (expired != VantGuid::None) ExecuteAction(PlayerDeleteMail(expired));
}

void MainStateManager::OnChecksumMismatch(const PlayerChecksumMismatch& mismatch) {
    const Ptr<IPlayerClientContext> context = Client::VantorClient::PlayerContext();
    if (!context) return ClientLog::Main().Warning("Dropping PlayerChecksumMismatch, which arrived outside a session");

    const auto details = MakeShared<PlayerChecksumMismatchDetails>(context->ResolveChecksumMismatch(mismatch));
    // The report is queued before the connection closes, and the close below asks for queued
    // messages to be flushed so that it can still go out.
    Client::VantorClient::MessageDispatcher()->SendMessage(details);

    Shared<const PlayerActionBase> action;
    // Without a valid action the error carries a null one. Decoding needs the resolver and logic
    // version of the player's model, so it has to happen while the session is still there.
    if (details->Action.IsValid()) {
        action = details->Action.Deserialize(PlayerModel()->GetDataResolver(), PlayerModel()->LogicVersion);
    }
    Connection().CloseWithError(/*flushEnqueuedMessages=*/true,
                                MakeShared<PlayerChecksumMismatchConnectionError>(details->TickNumber, action,
                                                                                  details->PlayerModelDiff.OrEmpty()));
}

void MainStateManager::OnDisconnected() {
    // The context is told first, while the session it belongs to has not yet been cleared.
    if (const Ptr<IPlayerClientContext> context = Client::VantorClient::PlayerContext()) context->OnDisconnected();
    _vantorClient->ClearSessionState();
}

LoginMainLoopDebugDiagnostics MainStateManager::GetDebugDiagnostics() const {
    return {_updatesStarted, _updatesEndedPrematurely, _updatesEndedNormally};
}

// The forced error takes the ordinary route: HandleConnectionError finds no special case for it,
// and the player sees code 1331 with the offer to reconnect.
void MainStateManager::DebugTriggerDisconnection() {
    using ProtocolError = TransientError::ProtocolError;
    Connection().CloseWithError(
        /*flushEnqueuedMessages=*/false,
        MakeShared<ProtocolError>(ProtocolError::ErrorKind::SessionProtocolError, "Forced error"));
}

void MainStateManager::DisplayConnectionStatus() const {
    CLog::Log("[MainStateManager] Connection [status={0}]", Connection().Status());
}

void SetFPS::Awake() {
    constexpr int FramesPerSecond = 60;
    // Set on the application as a whole, not just for this component's object.
    Engine::Application::Instance().SetTargetFrameRate(FramesPerSecond);
}

} // namespace Client
