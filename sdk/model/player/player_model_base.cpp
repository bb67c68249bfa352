/*
 * Takes a player model through its life: it creates or restores the state, moves the clock, and
 * calls the game's hooks along the way. The current time is not stored but derived from
 * TimeAtFirstTick, CurrentTick and the tick rate, so creating and restoring a model set both
 * fields before the hook runs. The config, the log and the listeners are not serialized either;
 * PlayerModelRuntimeDataBase carries them from one model to another.
 */
#include "sdk/model/player/player_model_base.h"

#include "sdk/config/experiments/player_experiments_state.h"
#include "sdk/config/language_info.h"
#include "sdk/config/shared_game_config_base.h"
#include "sdk/features/analytics/player_event_log.h"
#include "sdk/features/mail/player_mail_item.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/model/client/player_messages.h"
#include "sdk/model/entity_id_remapper.h"
#include "sdk/model/model_util.h"
#include "sdk/model/player/player_listeners.h"
#include "sdk/serialization/table.h"

namespace Vantor {

// A reserved range stops before its second number, so 12 to 41 and 43 to 98 belong to the base and
// 42 stays free for the game. TotalIapSpend has no member here, and OnDeserialized rebuilds it
// from the purchases and subscriptions that were read.
VANT_ABSTRACT(IPlayerModelBase, "Vantor.Core.Player",
    Base(IModel),
    ReservedMembers(1, 6), ReservedMembers(7, 10), ReservedMembers(12, 42), ReservedMembers(43, 99),
    ReservedMembers(10000, 20000),
    Member(1, TimeAtFirstTick, Transient, ExcludeFromGdprExport),
    Member(2, CurrentTick, Transient, ExcludeFromGdprExport),
    Member(3, IsOnline, NoChecksum, Transient, ExcludeFromGdprExport),
    Member(4, IsBanned, NoChecksum),
    Member(5, TimeZoneInfo),
    Member(8, SessionDeviceId, NoChecksum, Transient, ExcludeFromGdprExport),
    Member(12, Stats, NoChecksum),
    Member(13, Language),
    Member(14, FirebaseMessagingTokensLegacy, ExcludeFromGdprExport, Hide),
    Member(16, InAppPurchaseHistory, NoChecksum),
    Member(17, PendingInAppPurchases, NoChecksum),
    Member(18, NumFailedInAppPurchases, ServerOnly),
    Member(19, FailedInAppPurchaseHistory, ServerOnly),
    Member(20, LegacyMailInbox, NoChecksum, ExcludeFromGdprExport),
    Member(22, ReceivedBroadcastIds, ServerOnly, ExcludeFromGdprExport),
    Member(23, AttachedDevices, ServerOnly),
    Member(24, LoginHistory, ServerOnly),
    Member(25, AttachedAuthMethods, NoChecksum),
    Member(28, DeletionStatus, NoChecksum),
    Member(29, ScheduledForDeletionAt, NoChecksum),
    Member(30, EventLog, ServerOnly),
    Member(32, PendingSynchronizedServerActions, ServerOnly),
    Member(33, PushNotifications, ExcludeFromGdprExport),
    Member(34, LastKnownLocation),
    Member(35, PendingDynamicPurchaseContents),
    Member(37, LanguageSelectionSource),
    Member(38, SearchVersion, ServerOnly),
    Member(39, Experiments, ServerOnly),
    Member(40, SessionToken, NoChecksum, Transient, ExcludeFromGdprExport, Sensitive),
    Member(41, PendingNonDynamicPurchaseContexts),
    Member(43, IsDeveloper, Transient),
    Member(44, ServerOptions, Transient),
    Member(45, MailInbox),
    Member(46, IAPSubscriptions),
    Member(47, IsClientConnected, ServerOnly, Transient),
    Member(48, ClientAppPauseStatus, ServerOnly, Transient),
    OnDeserialized(UpdateTotalIapSpend));

IPlayerModelServerListenerCore& IPlayerModelServerListenerCore::Empty() {
    static IPlayerModelServerListenerCore listener;
    return listener;
}

IPlayerModelClientListenerCore& IPlayerModelClientListenerCore::Empty() {
    static IPlayerModelClientListenerCore listener;
    return listener;
}

// The listeners start as the empty ones rather than null, and UpdateTotalIapSpend dereferences
// IAPSubscriptions without a check, so these members have to be filled before the model is used.
IPlayerModelBase::IPlayerModelBase()
    : Log(LogChannel::Empty()),
      ServerListenerCore(&IPlayerModelServerListenerCore::Empty()),
      ClientListenerCore(&IPlayerModelClientListenerCore::Empty()),
      EventLog(MakeOwned<PlayerEventLog>()),
      Experiments(MakeOwned<PlayerExperimentsState>()),
      IAPSubscriptions(MakeOwned<PlayerSubscriptionsModel>()) {}

IPlayerModelBase::~IPlayerModelBase() = default;

// With 10 ticks a second, tick 25 lies 2.5 seconds after TimeAtFirstTick.
VantTime IPlayerModelBase::GetTimeOnTick(int32_t tick) const {
    return ModelUtil::TimeAtTick(tick, TimeAtFirstTick, TicksPerSecond());
}

const IGameConfigDataResolver* IPlayerModelBase::GetDataResolver() const {
    return GameConfig.Get();
}

std::unique_ptr<IModelRuntimeData> IPlayerModelBase::GetRuntimeData() const {
    return std::make_unique<PlayerModelRuntimeDataBase>(*this);
}

void IPlayerModelBase::InitializeNewPlayerModel(VantTime now, Shared<const ISharedGameConfig> gameConfig,
                                                EntityId playerId, const Nullable<std::string>& name) {
    Stats = {};
    Stats.CreatedAt = now;
    Stats.LastLoginAt = now;
    // Has to come before gameConfig is moved from below. The hook is passed *GameConfig for the
    // same reason, as the parameter is spent by then.
    Language = &gameConfig->DefaultLanguage();
    TimeAtFirstTick = now;
    CurrentTick = 0;
    GameConfig = std::move(gameConfig);
    GameInitializeNewPlayerModel(now, *GameConfig, playerId, name);
}

void IPlayerModelBase::OnRestoredFromPersistedState(VantTime currentTime, VantDuration elapsedTime) {
    // The clock comes first, so that whatever follows reads currentTime from CurrentTime(). The
    // time in storage does not move it; elapsedTime goes only to the game's hook.
    TimeAtFirstTick = currentTime;
    CurrentTick = 0;
    TryAdjustActivableActivations();
    GameOnRestoredFromPersistedState(elapsedTime);
}

void IPlayerModelBase::FastForwardTime(VantDuration elapsedTime) {
    // Only whole ticks count: 1.25 seconds at 10 ticks a second moves the clock by 12 ticks, or
    // 1.2 seconds, while the game's hook still receives the full 1.25.
    const auto numTicks = static_cast<int32_t>(ModelUtil::FloorTicksPerDuration(elapsedTime, TicksPerSecond()));
    Log.Debug("Fast-forwarding {NumTicks} ticks ({ElapsedTime})", numTicks, elapsedTime);
    CurrentTick += numTicks;
    GameFastForwardTime(elapsedTime);
}

void IPlayerModelBase::OnSessionStarted() {
    if (OfferGroups() && ShouldRefreshVantOffersAtSessionStart()) RefreshVantOffers();
    GameOnSessionStarted();
}

void IPlayerModelBase::Tick(IChecksumContext& checksumContext) {
    GameTick(checksumContext);
    ++CurrentTick;
}

// Fields not named here, such as Stats and MailInbox, keep this model's values unless the game's
// hook takes them over. The subscriptions are assigned through the pointer, so each model keeps
// its own object.
void IPlayerModelBase::ImportAfterReset(const IPlayerModelBase& source) {
    InAppPurchaseHistory = source.InAppPurchaseHistory;
    NumFailedInAppPurchases = source.NumFailedInAppPurchases;
    FailedInAppPurchaseHistory = source.FailedInAppPurchaseHistory;
    PendingInAppPurchases = source.PendingInAppPurchases;
    PendingDynamicPurchaseContents = source.PendingDynamicPurchaseContents;
    PendingNonDynamicPurchaseContexts = source.PendingNonDynamicPurchaseContexts;
    *IAPSubscriptions = *source.IAPSubscriptions;
    AttachedDevices = source.AttachedDevices;
    LoginHistory = source.LoginHistory;
    AttachedAuthMethods = source.AttachedAuthMethods;
    // Needs the purchase history and the subscriptions in place, as the total is derived from
    // both.
    UpdateTotalIapSpend();
    GameImportAfterReset(source);
}

Task<void> IPlayerModelBase::RemapEntityIdsAsync(IModelEntityIdRemapper& remapper) {
    // The remapper is held by reference across the co_await, so it must live until the task has
    // finished.
    SetPlayerId(co_await remapper.RemapEntityIdAsync(GetPlayerId()));
}

std::vector<std::string> IPlayerModelBase::GetAllFirebaseMessagingTokens() const {
    std::vector<std::string> tokens = FirebaseMessagingTokensLegacy;
    for (std::string& token : PushNotifications.GetFirebaseMessagingTokens()) tokens.push_back(std::move(token));
    return tokens;
}

PlayerModelRuntimeDataBase::PlayerModelRuntimeDataBase(const IPlayerModelBase& model)
    : _gameConfig(model.GameConfig),
      _logicVersion(model.LogicVersion),
      _log(model.Log),
      _serverListenerCore(model.ServerListenerCore),
      _clientListenerCore(model.ClientListenerCore),
      _analyticsEventHandler(model.AnalyticsEventHandler) {}

// Separate from the side-effect part, so a replayed model can get the config and logic version its
// rules need while its listeners stay silent.
void PlayerModelRuntimeDataBase::CopyResolversTo(IModel& model) const {
    auto& player = Cast<IPlayerModelBase>(model);
    player.GameConfig = _gameConfig;
    player.LogicVersion = _logicVersion;
}

void PlayerModelRuntimeDataBase::CopySideEffectListenersTo(IModel& model) const {
    auto& player = Cast<IPlayerModelBase>(model);
    player.Log = _log;
    player.ServerListenerCore = _serverListenerCore;
    player.ClientListenerCore = _clientListenerCore;
    player.AnalyticsEventHandler = _analyticsEventHandler;
}

bool PlayerModelUtil::IsPlayerModelClass(const TypeInfo& type) {
    // A type registered as abstract, like IPlayerModelBase itself, passes IsA, so the Kind test is
    // what leaves it out.
    return type.Kind == TypeKind::Class && type.IsA(TypeOf<IPlayerModelBase>());
}

} // namespace Vantor
