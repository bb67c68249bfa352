/*
 * Connects the SDK's connection to the session of a player. The message that starts a session is
 * merely stored when it arrives; `Update` then builds the player context from it, replays the
 * player messages held in the meantime and runs the functions that were waiting for a session.
 * `Update` also notices a lost connection by its status and reports each error once. The context
 * outlives the error and is cleared when the connection moves on to another state. `Start` has to
 * come first, since the rest works through the running `VantorSDK`.
 */
#include "sdk/connection/integration/default_client.h"

#include "sdk/config/import/game_config_factory.h"
#include "sdk/config/shared_game_config_base.h"
#include "sdk/connection/localization/localization_manager.h"
#include "sdk/connection/messages/client_internal_messages.h"
#include "sdk/connection/messages/social_authentication_messages.h"
#include "sdk/connection/supervisor/connection_lost_event.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/connection/supervisor/default_client_errors.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "sdk/core/logging/debug_log.h"
#include "sdk/features/analytics/analytics_event_registry.h"
#include "sdk/model/actions/push_token_actions.h"
#include "sdk/model/client/default_player_client_context.h"
#include "sdk/model/client/player_messages.h"
#include "sdk/serialization/inspection/pretty_printer.h"

namespace Vantor {
namespace {

using SessionProtocol::SessionStartSuccess;

/// Each is taken out before it runs, since it may add more or empty the queue.
void RunAll(std::deque<std::function<void()>>& queue) {
    // Checking afresh each time lets an item clear the queue, as `Stop` does. If an item throws,
    // it is already gone and those behind it stay queued.
    while (!queue.empty()) {
        const std::function<void()> next = std::move(queue.front());
        queue.pop_front();
        next();
    }
}

// Exceptions of the delegate end here, because the callers are model code in the middle of its
// work and the handling of a lost connection. `model` is null for an event that belongs to no
// model.
void ReportAnalyticsEvent(IVantorClientAnalyticsDelegate& delegate, const LogChannel& log,
                          const AnalyticsEventBase& payload, const IModel* model) {
    // Looked up outside the `try`, as the error message needs it; a failure of the lookup itself
    // reaches the caller.
    const AnalyticsEventSpec& spec = AnalyticsEventRegistry::Instance().GetEventSpec(DynamicTypeOf(payload));
    try {
        delegate.OnAnalyticsEvent(spec, payload, model);
    } catch (const std::exception& error) {
        log.Error("Exception during OnAnalyticsEvent() for {EventType}: {Exception}", spec.EventType,
                  DescribeException(error));
    }
}

} // namespace

DefaultClient::DefaultClient(VantorClientOptions options) : _options(std::move(options)) {
    auto& connectionDelegate = _options.ConnectionOptions.ConnectionDelegate;
    // `connectionDelegate` refers to the option itself, so the default is stored there and `Start`
    // passes it on.
    if (!connectionDelegate) connectionDelegate = std::make_shared<DefaultVantorConnectionDelegate>();
    // The delegate is given this client's own address, so the client must stay in place while the
    // delegate is in use. Values that the game had set in these two fields are overwritten.
    connectionDelegate->SessionStartHook = static_cast<ISessionStartHook*>(this);
    connectionDelegate->SessionContext = static_cast<ISessionContextProvider*>(this);

    auto& localizationDelegate = _options.LocalizationDelegate;
    if (!localizationDelegate) localizationDelegate = std::make_shared<DefaultVantorLocalizationDelegate>();
    localizationDelegate->SessionContext = static_cast<ISessionContextProvider*>(this);
}

void DefaultClient::Start(std::function<void()> exitRequestedCallback) {
    IVantorPlatform& platform = *_options.Services.Platform;
    VantorSDK::Start({
        .Game = _options.Game,
        .Services = _options.Services,
        .DefaultLogLevel = _options.LoggingOptions.DefaultLogLevel,
        .LogLevelOverrides = _options.LoggingOptions.LogLevelOverrides,
        .BuildVersion = _options.AppInfoOptions.BuildVersion.ValueOr(
            BuildVersion{platform.PlatformInfo().ApplicationVersion, std::string(), std::string()}),
        .AutoCreateVantorSDKBehavior = _options.AutoCreateVantorSDKBehavior,
        .ServerEndpoint = _options.ConnectionOptions.ServerEndpoint,
        .ConnectionConfig = _options.ConnectionOptions.ConnectionConfig,
        .OfflineOptions = _options.OfflineOptions,
        .ConnectionDelegate = _options.ConnectionOptions.ConnectionDelegate,
        .LocalizationDelegate = _options.LocalizationDelegate,
        .SessionContext = static_cast<ISessionContextProvider*>(this),
        .ExitRequestedCallback = std::move(exitRequestedCallback),
    });
    // Possible only now, since the listeners go to the dispatcher of the running SDK.
    AddListeners();
    _listeners += platform.PushMessagingTokenReceived.Subscribe(this, &DefaultClient::OnFirebaseTokenReceived);
}

void DefaultClient::Stop() {
    ClearSessionState();
    // Removed while the dispatcher still exists, and before the SDK stops, so that messages raised
    // by the stop do not reach a client without a session.
    _listeners.Clear();
    // A start left over here would begin a session of the old run at the first `Update` after
    // another `Start`.
    _initialState = nullptr;
    _heldMessages.clear();
    _pendingSessionFuncs.clear();
    // The check allows a call without a running SDK, such as a second `Stop`.
    if (VantorSDK::IsRunning()) VantorSDK::Stop();
}

// Registers a handler that needs a player context, and decides at each arrival whether to run it,
// hold it or drop the message. Handlers may therefore use `_playerContext` without a check of
// their own.
template <class Message>
void DefaultClient::AddPlayerListener(std::function<void(const Message&)> handler) {
    _listeners += VantorSDK::MessageDispatcher().AddListener<Message>([this, handler](Shared<const Message> message) {
        // Asked before the context, because a waiting start means that the message belongs to the
        // coming session even if an old context still exists. The closure shares ownership of the
        // message, which thus outlives its dispatch until `BeginSession` runs it.
        if (_initialState) {
            _heldMessages.push_back([handler, message] { handler(*message); });
        } else if (_playerContext) {
            // A disconnect is the exception below, because it is normal without a session and
            // deserves no warning.
            handler(*message);
        } else if constexpr (!std::is_same_v<Message, DisconnectedFromServer>) {
            _mainLog.Warning("Dropped {Type}, which arrived outside a session", TypeOf<Message>().Name);
        }
    });
}

void DefaultClient::AddListeners() {
    MessageDispatcher& dispatcher = VantorSDK::MessageDispatcher();
    _listeners += dispatcher.AddListener<SessionStartSuccess>([this](Shared<const SessionStartSuccess> start) {
        // The context is built later, from `Update` and not in the middle of the dispatch.
        // Messages held for an earlier start that never began belong to that session, so they go.
        _initialState = std::move(start);
        _heldMessages.clear();
    });
    _listeners += dispatcher.AddListener<SocialAuthenticateForceReconnect>([this](const auto&) {
        _mainLog.Info("Received SocialAuthenticateForceReconnect");
        // Closing with an error, rather than plainly, makes `Update` report the loss to the game.
        VantorSDK::Connection().CloseWithError(/*flushEnqueuedMessages=*/true,
                                               MakeShared<SocialAuthenticateForceReconnectConnectionError>());
    });

    const auto execute = [this](const auto& message) { _playerContext->ExecuteServerAction(message); };
    AddPlayerListener<PlayerChecksumMismatch>([this](const auto& mismatch) { OnChecksumMismatch(mismatch); });
    AddPlayerListener<PlayerAckActions>(
        [this](const PlayerAckActions& ack) { _playerContext->PurgeSnapshotsUntil(ack.UntilPosition()); });
    AddPlayerListener<PlayerExecuteUnsynchronizedServerAction>(execute);
    AddPlayerListener<PlayerEnqueueSynchronizedServerAction>(execute);
    AddPlayerListener<DisconnectedFromServer>([this](const auto&) { _playerContext->OnDisconnected(); });
}

void DefaultClient::OnSessionStarted(int32_t logicVersion, Shared<const ISharedGameConfig> gameConfig) {
    // Must be set before `BeginSession` runs, because the player's state is deserialized with this
    // version and this config.
    _currentLogicVersion = logicVersion;
    _currentPlayerGameConfig = std::move(gameConfig);
}

void DefaultClient::Connect() {
    VantorConnection& connection = VantorSDK::Connection();
    if (connection.Status() == ConnectionStatus::Error) {
        // Needed when the new attempt fails before the next `Update`: that call would see nothing
        // but the error status, take it for the old error and keep silent.
        _hasHandledCurrentConnectionError = false;
        connection.Close(/*flushEnqueuedMessages=*/false);
    }
    connection.Connect();
}

void DefaultClient::Update() {
    const auto status = [] { return VantorSDK::Connection().Status(); };
    if (status() != ConnectionStatus::Error) {
        // Done before the SDK's own update, so the old context is gone before messages of a new
        // connection are dispatched. A status of `Error` does not lead here, which leaves the
        // context in place for `OnConnectionLost`.
        if (_playerContext && status() != ConnectionStatus::Connected) ClearSessionState();
        _hasHandledCurrentConnectionError = false;
    }

    VantorSDK::Update();
    // The local copy keeps the message alive, since `BeginSession` resets the member while it
    // still holds a reference to the message.
    if (const auto start = _initialState) BeginSession(*start);

    // The exchange runs in the error state alone: the first frame finds false and reports, later
    // frames find true. The flag is set before the callbacks, so a `Connect` made from one of them
    // can reset it. Coming after `BeginSession`, a start and an error from the same update count
    // as a lost session.
    if (status() == ConnectionStatus::Error && !std::exchange(_hasHandledCurrentConnectionError, true)) {
        const VantorConnection& connection = VantorSDK::Connection();
        OnConnectionLost(ConnectionLostEvent::FromError(connection.State(), connection.Statistics(),
                                                        VantorCore::Options().GameMagic));
    }

    // A listener of the model may clear the session.
    if (const auto context = _playerContext) context->Update(VantTime::Now());
}

void DefaultClient::ClearSessionState() {
    _mainLog.Info("Clearing session state");
    // Gives up this client's share alone, so `Update` can finish with its copy. Functions waiting
    // for a session stay queued for the next one.
    _playerContext = nullptr;
}

void DefaultClient::BeginSession(const SessionStartSuccess& start) {
    _mainLog.Info("Initial state received, starting session");
    const Shared<IPlayerModelBase> player = ReadPlayer(*start.PlayerState);

    const int32_t operation = start.PlayerState->CurrentOperation;
    const VantTime now = VantTime::Now();
    // From here on `EnqueueFuncToExecuteDuringSession` runs its function at once, even ahead of
    // those still waiting.
    _playerContext = _options.CreatePlayerContext
                         ? _options.CreatePlayerContext(player, operation, start.PlayerId, _currentLogicVersion, now)
                         : DefaultCreatePlayerContext(player, operation, start.PlayerId, _currentLogicVersion, now);

    const Shared<IOfflineServer>& offlineServer = _options.ConnectionOptions.ConnectionDelegate->OfflineServer;
    if (VantorSDK::Connection().Endpoint().IsOfflineMode() && offlineServer) {
        // Each session has a new context, so the offline server has to be given its journal again.
        offlineServer->SetPlayerJournal(ShareJournalOf(_playerContext));
    }
    VantorSDK::LocalizationManager().OnSessionStart(start, *player);
    // Reset before the replay. Otherwise a player message arriving during it would be held instead
    // of handled, and the next `Update` would begin the same session again.
    _initialState = nullptr;
    // Messages from the server come before the game's own functions, because they follow directly
    // on the state just loaded.
    RunAll(_heldMessages);

    if (!_pendingSessionFuncs.empty()) _mainLog.Debug("Flushing {Count} session funcs", _pendingSessionFuncs.size());
    RunAll(_pendingSessionFuncs);
    // Told last, when the held messages and the waiting functions have been run.
    if (_options.LifecycleDelegate) _options.LifecycleDelegate->OnSessionStarted();
}

Shared<IPlayerModelBase> DefaultClient::ReadPlayer(const SessionProtocol::InitialPlayerState& state) const {
    const Shared<IPlayerModelBase> player = state.PlayerModel.Deserialize(GameConfig(), _currentLogicVersion);
    // Version, config, log and analytics handler are attached here, before a context gets the
    // model and runs anything on it.
    player->LogicVersion = _currentLogicVersion;
    player->SetGameConfig(_currentPlayerGameConfig);
    player->Log = _playerLog;
    _playerLog.Debug("Deserialized initial state: {InitialState}", PrettyPrint::Verbose(*player));

    if (_options.AnalyticsDelegate) {
        // Captures the delegate and a copy of the log, so the handler does not depend on this
        // client.
        player->AnalyticsEventHandler = PlayerAnalyticsEventHandler(
            [delegate = _options.AnalyticsDelegate, log = _mainLog](const IModel& model, const PlayerEventBase& event) {
                // The context outlives a lost connection, so the model may still raise events
                // then; those are left out.
                if (VantorSDK::Connection().Status() != ConnectionStatus::Connected) return;
                ReportAnalyticsEvent(*delegate, log, event, &model);
            });
    }
    return player;
}

Shared<IPlayerClientContext> DefaultClient::DefaultCreatePlayerContext(Shared<IPlayerModelBase> model,
                                                                       int32_t currentOperation, EntityId playerId,
                                                                       int32_t logicVersion, VantTime now) const {
    // Used when the game supplies no `CreatePlayerContext`. The sender looks up the dispatcher at
    // each call instead of keeping a reference to it.
    return MakeShared<DefaultPlayerClientContext>(PlayerClientContextSettings{
        .Log = _playerLog,
        .PlayerModel = std::move(model),
        .CurrentOperation = currentOperation,
        .PlayerId = playerId,
        .LogicVersion = logicVersion,
        .TimelineHistory = VantorSDK::TimelineHistory(),
        .SendMessageToServer = [](MessagePtr message) { return VantorSDK::MessageDispatcher().SendMessage(message); },
        .EnableConsistencyChecks = _options.DebuggingOptions.EnablePlayerConsistencyChecks,
        .Granularity = _options.DebuggingOptions.PlayerChecksumGranularity,
        .StartTime = now,
    });
}

IPlayerModelBase& DefaultClient::Player() const {
    // Requires a session, as the context is not checked. The reference should not be kept beyond
    // the current use, because the model may go with the session.
    return _playerContext->Journal().StagedModel();
}

void DefaultClient::OnChecksumMismatch(const PlayerChecksumMismatch& mismatch) {
    _mainLog.Warning("Received PlayerChecksumMismatch from server, resolving details and ending session");
    // Has to happen while the context still exists, since it is the context that works out the
    // details from the server's message.
    const auto details = MakeShared<PlayerChecksumMismatchDetails>(_playerContext->ResolveChecksumMismatch(mismatch));
    VantorSDK::MessageDispatcher().SendMessage(details);

    // Stays null when the details carry no action; the error then has the tick and the model
    // difference alone.
    Shared<const PlayerActionBase> action;
    if (!details->Action.IsEmpty())
        action = details->Action.Deserialize(Player().GetDataResolver(), Player().LogicVersion);
    // Flushing lets the details sent above go out before the connection closes.
    VantorSDK::Connection().CloseWithError(
        /*flushEnqueuedMessages=*/true, MakeShared<PlayerChecksumMismatchConnectionError>(
                                            details->TickNumber, action, details->PlayerModelDiff.OrEmpty()));
}

void DefaultClient::OnConnectionLost(const ConnectionLostEvent& lost) {
    // `Update` leaves the context alone during an error, so its presence tells a lost session from
    // a failed start. This picks both the log text and the callback.
    const bool hadSession = _playerContext != nullptr;
    _mainLog.Info(hadSession
                      ? "Session lost (reason={Reason}, errorCode={TechnicalErrorCode}, "
                        "errorString={TechnicalErrorString}, extraInfo={ExtraTechnicalInfo}, "
                        "errorType={TechnicalErrorType})"
                      : "Connection lost before session started (reason={Reason}, errorCode={TechnicalErrorCode}, "
                        "errorString={TechnicalErrorString}, extraInfo={ExtraTechnicalInfo}, "
                        "errorType={TechnicalErrorType})",
                  lost.Reason, lost.TechnicalErrorCode, lost.TechnicalErrorString, lost.ExtraTechnicalInfo,
                  lost.TechnicalError->Name());

    if (_options.AnalyticsDelegate) {
        // Goes straight to the delegate, because the handler set in `ReadPlayer` drops events
        // while there is no connection. It comes before the check of the lifecycle delegate, so it
        // is reported without one too.
        ReportAnalyticsEvent(*_options.AnalyticsDelegate, _mainLog, lost.AnalyticsEvent(), nullptr);
    }
    if (!_options.LifecycleDelegate) return;
    if (hadSession) {
        _options.LifecycleDelegate->OnSessionLost(lost);
    } else {
        _options.LifecycleDelegate->OnFailedToStartSession(lost);
    }
}

void DefaultClient::EnqueueFuncToExecuteDuringSession(std::function<void()> func) {
    // Runs before this method returns when there is a session. Otherwise the function waits,
    // through failed attempts as well, until a session begins or `Stop` discards it.
    if (_playerContext) return func();

    _mainLog.Debug("Enqueued func to execute when session starts");
    _pendingSessionFuncs.push_back(std::move(func));
}

void DefaultClient::OnFirebaseTokenReceived(const std::string& token) {
    _mainLog.Debug("Received a push-messaging token");
    // The token is captured by value because the function may run long after this call, and the
    // player is looked up when it runs, as there may be none yet.
    EnqueueFuncToExecuteDuringSession([this, token] {
        // A token already known for this device needs no action, so receiving it again changes
        // nothing.
        if (Player().PushNotifications.HasFirebaseMessagingToken(Player().SessionDeviceId.OrEmpty(), token)) return;
        _playerContext->ExecuteAction(PlayerAddFirebaseMessagingToken(token));
    });
}

void DefaultClient::OnSocialAuthenticateResult(const SocialAuthenticateResult& result) {
    const Ptr<IVantorClientSocialAuthenticationDelegate> delegate = _options.SocialAuthenticationDelegate;
    if (!delegate) {
        _mainLog.Warning(
            "Received SocialAuthenticateResult from the server, but the SocialAuthenticationDelegate is null -- the "
            "delegate needs to be set when initializing the SDK for the social authentication feature to work "
            "properly.");
        return;
    }

    const std::string& userId = result.PlatformUserId.OrEmpty();
    // There are three outcomes: a failure, a success, and a success that brings along the state of
    // a conflicting player, which the delegate has to resolve.
    if (!result.IsSuccess) {
        delegate->OnSocialAuthenticationFailure(result.Platform, userId);
    } else if (result.ConflictingPlayer.IsEmpty()) {
        delegate->OnSocialAuthenticationSuccess(result.Platform, userId);
    } else {
        // Read with the resolver and the logic version of the current player, so this branch needs
        // a session.
        const Shared<IPlayerModelBase> other =
            result.ConflictingPlayer.Deserialize(Player().GetDataResolver(), Player().LogicVersion);
        // The delegate may keep the model, and its references point into the config.
        other->SetGameConfig(Player().GameConfig);
        delegate->OnSocialAuthenticationConflict(result.Platform, userId, other);
    }
}

void DefaultClient::OnSharedGameConfigUpdated(const ConfigArchive& newArchive) {
    // Applies to an offline session alone; otherwise the config is the one handed over at the
    // session's start.
    if (!_playerContext || !_options.ConnectionOptions.ServerEndpoint.IsOfflineMode()) return;

    try {
        // Imported before the session is touched, so an archive that cannot be read leaves the
        // player on the old config.
        const Shared<const ISharedGameConfig> gameConfig =
            GameConfigFactory::Instance().ImportSharedGameConfig(PatchedConfigArchive::WithNoPatches(newArchive));
        // Pending actions are flushed while the config they were made under is still in place.
        _playerContext->FlushActions();
        _playerContext->Journal().UpdateSharedGameConfig(gameConfig);
        if (_options.GameConfigDelegate) _options.GameConfigDelegate->OnSharedGameConfigUpdated(gameConfig);
    } catch (const std::exception& error) {
        // An exception from the game's config delegate ends here too, and by then the journal
        // already has the new config.
        DebugLog::Warning("Failed to update SharedGameConfig: {Exception}", DescribeException(error));
    }
}

} // namespace Vantor
