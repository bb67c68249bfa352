/*
 * Starts the SDK, turns a session start into a player context, and lets the rest of the game reach
 * both through static accessors. A start message is only stored when it arrives; Update, or a
 * player message that comes right behind it, then builds the context, tells localization, runs the
 * functions that waited for a session and informs MainStateManager. From then on acknowledgements
 * and server actions go to that context, and each frame settles the purchases whose receipts have
 * been judged. ClearSessionState ends the session but holds on to its context until the next one
 * begins.
 */
#include "client/app/session/vantor_client.h"

#include "client/app/deployment/build_info.h"
#include "client/app/deployment/deployment_config.h"
#include "client/app/session/client_global.h"
#include "client/app/session/client_log.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/player_client_context.h"
#include "client/app/session/reconnect_states.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/session_events.h"
#include "engine/frame/guard.h"
#include "logic/config/shared_game_config.h"
#include "logic/game_logic.h"
#include "logic/player/player_migrations.h"
#include "logic/player/player_model.h"
#include "sdk/connection/integration/default_delegates.h"
#include "sdk/connection/localization/localization_manager.h"
#include "sdk/connection/messages/social_authentication_messages.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/time/wall_clock.h"
#include "sdk/features/purchases/finish_purchase_actions.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/model/actions/push_token_actions.h"
#include "sdk/model/client/player_messages.h"
#include "sdk/serialization/inspection/pretty_printer.h"

namespace Client {

using namespace Vantor;
using SessionProtocol::SessionStartSuccess;

namespace {

constexpr const char* Undefined = "undefined";

// Not owned. Sdk sets it as the last step of its constructor, so the accessors that read it still
// answer null while VantorSDK::Start runs, and go on doing so if the start throws.
VantorClient* current = nullptr;

EngineLogger::LevelOverrides LogLevelOverridesOf(const DeploymentSpec& deployment) {
    EngineLogger::LevelOverrides overrides;
    for (const auto& [channel, level] : deployment.LogLevelOverrides) {
        // The warning has to come before the assignment, while the earlier level is still there to
        // be named. If a channel is listed first with Debug and then with Warning, both levels are
        // logged and Warning stays in the map.
        if (overrides.contains(channel)) {
            CLog::Warning("Duplicate log level override for channel {0}: {1} vs {2}. Using the latter.", channel,
                          overrides[channel], level);
        }
        overrides[channel] = level;
    }

    std::vector<std::string> entries;
    // Built from the finished map and not from the deployment's list, so each channel shows once,
    // with the level that is in force.
    for (const auto& [channel, level] : overrides) entries.push_back(Format("{0}: {1}", channel, level));
    CLog::Log("Logger config: level={0} overrides={1}", deployment.LogLevel, "{ " + Join(", ", entries) + " }");
    return overrides;
}

// Called while the arguments for Sdk are put together, so a game that has not connected
// MakeDelegates fails before the SDK is started.
SessionDelegates MakeSessionDelegates() {
    if (!Session().MakeDelegates) throw InvalidOperationException("The game has not set up its session delegates");
    return Session().MakeDelegates();
}

} // namespace

/// The running SDK, with all that it holds on to.
struct VantorClient::Sdk final : ISessionContextProvider {
    Sdk(VantorClient& client, const DeploymentSpec& deployment, SessionDelegates delegates)
        : ConnectionDelegate(std::move(delegates.Connection)) {
        const std::shared_ptr<IVantorClientLocalizationDelegate> localizationDelegate =
            std::move(delegates.Localization);
        // Both delegates get their session context before VantorSDK::Start receives them, so it is
        // in place should the start already call on them.
        localizationDelegate->SessionContext = this;
        ConnectionDelegate->SessionContext = this;

        VantorSDK::Start({
            .Game = GameLogic::GameLogicDeclarations(),
            .Services = Host.Services(),
            .DefaultLogLevel = deployment.LogLevel,
            .LogLevelOverrides = LogLevelOverridesOf(deployment),
            .BuildVersion = {BuildInfo::Version(), std::string("local"), BuildInfo::CommitId()},
            .ServerEndpoint = deployment.Endpoint(),
            .OfflineOptions = {.PersistState = deployment.PersistState,
                               .SupportedSchemaVersions = {GameLogic::PlayerMigrations::OldestSchemaVersion,
                                                           GameLogic::PlayerMigrations::CurrentSchemaVersion}},
            .ConnectionDelegate = ConnectionDelegate,
            .LocalizationDelegate = localizationDelegate,
            .SessionContext = this,
        });
        current = &client;
    }

    // The body runs before the members are destroyed, so the accessors already answer null when
    // Host goes and shuts the SDK down.
    ~Sdk() override { current = nullptr; }

    // Asks anew on each call, so the SDK and the delegates get null between sessions and the new
    // context once one has begun.
    IPlayerClientContext* PlayerContext() const override { return VantorClient::PlayerContext().Get(); }

    // Declared before ConnectionDelegate, and so built before it and destroyed after it. The
    // constructor body relies on Host being complete when it asks for its services.
    SdkHost Host;
    const std::shared_ptr<IVantorClientConnectionDelegate> ConnectionDelegate;
};

// The order matters: the listeners need the dispatcher of a started SDK, and a forced session
// needs both. ForceSessionStart begins its session before this constructor returns, which works
// because Sdk has already set `current`.
VantorClient::VantorClient()
    : _sdk(std::make_unique<Sdk>(*this, DeploymentConfig::Selected(), MakeSessionDelegates())) {
    ListenToServer();
    if (MainStateManager::WasForceSpawned()) ForceSessionStart();
}

VantorClient::~VantorClient() {
    if (!VantorSDK::IsRunning()) return;

    // A desktop quits without the pause in which a phone would send the player's last actions.
    Engine::Guarded([this] {
        // Flushing comes before closing, so that the last actions are among the enqueued messages
        // that Close is told to flush.
        if (_playerContext) _playerContext->FlushActions();
        VantorSDK::Connection().Close(/*flushEnqueuedMessages=*/true);
    });
    // Runs while the SDK is still up, since the dispatcher is needed here. `_sdk` is the first
    // member declared and therefore the last destroyed, after the listeners and the contexts.
    ClearSessionState();
}

// Null both without a client and with a client that has no session. The pointer does not keep the
// context alive.
Ptr<IPlayerClientContext> VantorClient::PlayerContext() {
    return current ? current->_playerContext.get() : nullptr;
}

// Takes the staged model from the journal on each call. The cast is not checked at run time, so
// the model that a session is started with must be a GameLogic::PlayerModel.
Ptr<GameLogic::PlayerModel> VantorClient::PlayerModel() {
    const Ptr<IPlayerClientContext> context = PlayerContext();
    return context ? &static_cast<GameLogic::PlayerModel&>(context->Journal().StagedModel()) : nullptr;
}

// Depends on the client alone and not on a session, so the connection can also be reached between
// two sessions.
Ptr<VantorConnection> VantorClient::Connection() {
    return current ? &VantorSDK::Connection() : nullptr;
}

Ptr<MessageDispatcher> VantorClient::MessageDispatcher() {
    return current ? &VantorSDK::MessageDispatcher() : nullptr;
}

Ptr<NetworkDiagnosticsManager> VantorClient::NetworkDiagnosticsManager() {
    return current ? &VantorSDK::NetworkDiagnosticsManager() : nullptr;
}

Shared<const LocalizationLanguage> VantorClient::ActiveLanguage() {
    return VantorSDK::ActiveLanguage();
}

std::string VantorClient::ClientBuildNumber() {
    return VantorSDK::BuildVersion().Version.ValueOr(Undefined);
}

std::string VantorClient::BackendBuildNumber() {
    return Undefined;
}

std::string VantorClient::ConfigVersion() {
    return Undefined;
}

std::string VantorClient::VantorDeploymentEnvironment() {
    return current ? DeploymentConfig::Instance().SelectedSpecId : Undefined;
}

SdkHost& VantorClient::Host() const {
    return _sdk->Host;
}

// Subscribes a handler that needs a player context. The listener captures `this`, so its
// subscription is kept in `_listeners`, which lives no longer than the client.
template <class Message, class Handler>
void VantorClient::AddPlayerListener(Handler handler) {
    _listeners += VantorSDK::MessageDispatcher().AddListener<Message>([this, handler](const Message& message) {
        // The message may have come right behind the start of its session.
        BeginSessionIfStarted();
        if (_playerContext) return handler(*_playerContext, message);
        ClientLog::Main().Warning("Dropping {Message}, which arrived outside a session", TypeOf<Message>().Name);
    });
}

void VantorClient::ListenToServer() {
    Vantor::MessageDispatcher& dispatcher = VantorSDK::MessageDispatcher();
    // Building the session is left to BeginSessionIfStarted. A second start that arrives before
    // the first is taken replaces it.
    _listeners += dispatcher.AddListener<SessionStartSuccess>(
        [this](Shared<const SessionStartSuccess> start) { _initialState = std::move(start); });
    _listeners += dispatcher.AddListener<SocialAuthenticateForceReconnect>([](const SocialAuthenticateForceReconnect&) {
        ClientLog::Main().Info("Received SocialAuthenticateForceReconnect from server, forcing reconnect");
        Connection()->CloseWithError(/*flushEnqueuedMessages=*/true,
                                     MakeShared<SocialAuthenticateMustReconnectState>());
    });

    AddPlayerListener<PlayerAckActions>([](IPlayerClientContext& context, const PlayerAckActions& ack) {
        ClientLog::Main().Debug("VantorClient.OnPlayerAckActions(): UntilPosition={UntilPosition}",
                                ack.UntilPosition());
        // Snapshots up to the acknowledged position are no longer needed once the server has
        // confirmed the actions before it.
        context.PurgeSnapshotsUntil(ack.UntilPosition());
    });
    // Generic, because the two kinds of server action are different message types that are
    // executed through the same call.
    const auto execute = [](IPlayerClientContext& context, const auto& message) {
        context.ExecuteServerAction(message);
    };
    AddPlayerListener<PlayerExecuteUnsynchronizedServerAction>(execute);
    AddPlayerListener<PlayerEnqueueSynchronizedServerAction>(execute);
}

// Begins a session without waiting for a server, for a state manager that was force-spawned. It
// makes a new player from the built-in config and packs it into the same start message that a
// server would send, so that BeginSession needs no second path. An archive that cannot be loaded
// makes this throw, and the client's constructor with it.
void VantorClient::ForceSessionStart() {
    const int32_t logicVersion = GameLogic::GlobalOptions().SupportedLogicVersions.MaxVersion;
    const auto config = SdkEnvironment::Instance().LoadBuiltinGameConfig();
    _sdk->ConnectionDelegate->OnSessionStarted(logicVersion, config);
    // Without `PersistState`, or this throwaway player would replace the stored one.
    _sdk->ConnectionDelegate->CreateOfflineTransport({});

    const auto player = PlayerModelUtil::CreateNewPlayerModel<GameLogic::PlayerModel>(VantTime::Now(), config,
                                                                                      EntityId::None, std::string());
    player->TimeZoneInfo = PlayerTimeZoneInfo{WallClock::Current().LocalUtcOffset(DateTime::UtcNow())};

    const auto start = MakeShared<SessionStartSuccess>();
    start->LogicVersion = logicVersion;
    start->PlayerId = player->PlayerId;
    // Past the tick itself, so that the scene can execute actions from its first moment.
    start->PlayerState = SessionProtocol::InitialPlayerState{
        .PlayerModel = {*player, VantSerializationFlags::SendOverNetwork, logicVersion}, .CurrentOperation = 1};
    _initialState = start;
    Update();
}

// The SDK goes first, so that a start it delivers becomes a session in the same frame. Purchases
// come last and can then be settled for the new player straight away.
void VantorClient::Update() {
    VantorSDK::Update();
    BeginSessionIfStarted();
    SettleValidatedPurchases();
}

// Called from Update and from the player listeners. Whichever comes first begins the session, and
// later calls find nothing stored.
void VantorClient::BeginSessionIfStarted() {
    // Taken out first, so that a start that fails is not tried again in every frame.
    if (const auto start = std::exchange(_initialState, nullptr)) BeginSession(*start);
}

void VantorClient::BeginSession(const SessionStartSuccess& start) {
    const ClientGlobal& global = ClientGlobal::Instance();
    // The config and logic version come from ClientGlobal and not from the message, so they must
    // be set for this session before its start is handled.
    const Shared<IPlayerModelBase> player =
        start.PlayerState->PlayerModel.Deserialize(global.SharedGameConfig.Get(), global.LogicVersion);
    player->LogicVersion = global.LogicVersion;
    player->SetGameConfig(global.SharedGameConfig);
    player->Log = ClientLog::Player();
    ClientLog::Main().Debug("Deserialized initial state: {InitialState}", PrettyPrint::Verbose(*player));

    const DeploymentSpec& deployment = DeploymentConfig::Selected();
    const auto* payload = start.GamePayload.As<SessionStartInfo>();
    // The ended session's model is let go only here, once the new one has been read. Pointers that
    // views kept into the old model end with it, unless something else shares the context.
    _endedContext.reset();
    // The context looks up the dispatcher for each message it sends instead of holding a pointer
    // to it. When the start brings no SessionStartInfo payload, the account token is null.
    _playerContext = std::make_shared<PlayerClientContext>(
        PlayerClientContextSettings{
            .Log = ClientLog::Player(),
            .PlayerModel = player,
            .CurrentOperation = start.PlayerState->CurrentOperation,
            .PlayerId = start.PlayerId,
            .LogicVersion = global.LogicVersion,
            .TimelineHistory = VantorSDK::TimelineHistory(),
            .SendMessageToServer = [](const MessagePtr& message) { return MessageDispatcher()->SendMessage(message); },
            .EnableConsistencyChecks = deployment.PlayerConsistencyChecks,
            .Granularity = ChecksumGranularity::PerActionSingleTickPerFrame,
            .StartTime = VantTime::Now(),
        },
        payload ? payload->ZVIDGameAccountToken : nullptr);

    // Each session has a new context and so a new journal, which the offline server must be given
    // again each time.
    if (deployment.IsOfflineMode()) {
        _sdk->ConnectionDelegate->OfflineServer->SetPlayerJournal(ShareJournalOf(_playerContext));
    }
    // PlayerModel() reads `_playerContext`, so this has to follow its assignment. The waiting
    // functions run next, and the state manager hears of the session after them.
    VantorSDK::LocalizationManager().OnSessionStart(start, *PlayerModel());
    FlushSessionFuncs();
    MainStateManager::Instance()->DidSetInitialState();
}

void VantorClient::FlushSessionFuncs() {
    if (_pendingSessionFuncs.empty()) return;

    ClientLog::Main().Debug("Flushing {Count} session funcs", _pendingSessionFuncs.size());
    // The list is emptied before the first function runs, so each is called once, in the order of
    // arrival. Each has its own guard, so that one that fails does not hold back the rest. A
    // function that enqueues another while running has it executed at once, since the context is
    // already set.
    for (const auto& func : std::exchange(_pendingSessionFuncs, {})) Engine::Guarded(func);
}

// Runs in each frame and does nothing without a player. The loop goes over a copy of the pending
// purchases, because executing an action changes the model's own collection.
void VantorClient::SettleValidatedPurchases() {
    const Ptr<GameLogic::PlayerModel> player = PlayerModel();
    if (!player) return;

    // Settling a purchase takes it out of the model.
    for (const auto pending = player->PendingInAppPurchases; const auto& [transactionId, purchase] : pending) {
        // Of three purchases, one with a valid receipt, one with a used receipt and one in another
        // state, the first is claimed, the second is cleared and the third is left to be looked at
        // again in the next frame.
        if (purchase->Status == InAppPurchaseStatus::ValidReceipt) {
            ClientLog::Main().Info("AUTO-CLAIMING PENDING IN-APP PURCHASE {TransactionId}", transactionId);
            _playerContext->ExecuteAction(PlayerClaimPendingInAppPurchase(transactionId));
        } else if (purchase->Status == InAppPurchaseStatus::ReceiptAlreadyUsed) {
            ClientLog::Main().Info("AUTO-CLEARING PENDING DUPLICATE IN-APP PURCHASE {TransactionId}", transactionId);
            _playerContext->ExecuteAction(PlayerClearPendingDuplicateInAppPurchase(transactionId));
        }
    }
}

void VantorClient::ClearSessionState() {
    // Moving leaves `_playerContext` null, so PlayerContext() and PlayerModel() answer null from
    // here on. The check lets a second call, such as the destructor's after a disconnection, keep
    // the ended context instead of overwriting it with null. Functions still waiting for a session
    // are kept for the next one.
    if (_playerContext) _endedContext = std::move(_playerContext);
    VantorSDK::MessageDispatcher().ClearPendingRequests();
}

void VantorClient::EnqueueFuncToExecuteDuringSession(std::function<void()> func) {
    // Run directly, without a guard, so an exception reaches the caller; a function that is queued
    // runs under Engine::Guarded instead.
    if (_playerContext) return func();

    ClientLog::Main().Debug("Enqueued func to execute when session starts");
    _pendingSessionFuncs.push_back(std::move(func));
}

void VantorClient::ReconnectAfterLocalizationChange() {
    ClientLog::Main().Info("Localization changed, forcing reconnect");
    Connection()->CloseWithError(/*flushEnqueuedMessages=*/true, MakeShared<LocalizationChangedMustReconnectState>());
}

void VantorClient::OnFirebaseTokenReceived(const std::string& token) {
    ClientLog::Main().Debug("Received a push-messaging token");
    // The token is captured by value, as the function may run long after the caller's string is
    // gone. The player is looked up inside for the same reason: there may be none yet.
    EnqueueFuncToExecuteDuringSession([token] {
        const GameLogic::PlayerModel& player = *PlayerModel();
        // A token that the model already holds for this device needs no action, so receiving it
        // again does not add it twice.
        if (player.PushNotifications.HasFirebaseMessagingToken(player.SessionDeviceId.OrEmpty(), token)) return;
        PlayerContext()->ExecuteAction(PlayerAddFirebaseMessagingToken(token));
    });
}

} // namespace Client
