// The part of a player's state that every game shares, the model's fixed-rate clock, and the order of the hooks that a
// game's own model fills in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/collections/ordered_set.h"
#include "sdk/core/ids/entity_id.h"
#include "sdk/core/logging/log_channel.h"
#include "sdk/core/math/fixed_point.h"
#include "sdk/features/analytics/analytics_event_handler.h"
#include "sdk/features/purchases/in_app_product_id.h"
#include "sdk/model/model.h"
#include "sdk/model/player/player_account.h"
#include "sdk/model/player/push_notifications.h"

namespace Vantor {

class DynamicPurchaseContent;
class IModelEntityIdRemapper;
class IPlayerModelBase;
class IPlayerModelClientListenerCore;
class IPlayerModelServerListenerCore;
class IPlayerVantOfferGroups;
class ISharedGameConfig;
class PlayerEventBase;
class PlayerEventLog;
class PlayerMailItem;
class PurchaseAnalyticsContext;
class ResolvedPurchaseContentBase;
class RewardContextBase;
class VantInGameMail;
struct InAppProductInfoBase;
struct InAppPurchaseEvent;
struct InAppPurchaseReport;
struct LanguageInfo;
struct PendingDynamicPurchaseContent;
struct PendingNonDynamicPurchaseContext;
struct PlayerExperimentsState;
struct PlayerPendingSynchronizedServerActions;
struct PlayerSubscriptionsModel;
struct VantGuid;
template <class T>
class Task;

using PlayerAnalyticsEventHandler = AnalyticsEventHandler<IPlayerModelBase, PlayerEventBase>;
using PlayerEventStream = ContextWrappingAnalyticsEventHandler<IPlayerModelBase, PlayerEventBase>;

/// A game's model keeps its members outside the tags 1 to 5, 7 to 9, 12 to 98 and 10000 to 19999. The exception is 42,
/// which is for its `VantOfferGroups`, whose type the game chooses.
class IPlayerModelBase : public IModel {
public:
    IPlayerModelBase();
    IPlayerModelBase(const IPlayerModelBase&) = delete;
    IPlayerModelBase& operator=(const IPlayerModelBase&) = delete;
    ~IPlayerModelBase() override;

    // What the game keeps in members of its own.
    virtual EntityId GetPlayerId() const = 0;
    virtual void SetPlayerId(EntityId playerId) = 0;
    virtual Nullable<std::string> GetPlayerName() const = 0;
    virtual void SetPlayerName(Nullable<std::string> name) = 0;
    virtual int32_t GetPlayerLevel() const = 0;
    virtual void SetPlayerLevel(int32_t level) = 0;

    // The clock. It moves only with ticks, and it is the only one that rules may read.
    int32_t TicksPerSecond() const { return GetTicksPerSecond(); }
    VantTime GetTimeOnTick(int32_t tick) const;
    VantTime CurrentTime() const { return GetTimeOnTick(CurrentTick); }
    PlayerLocalTime GetCurrentLocalTime() const { return {CurrentTime(), TimeZoneInfo.CurrentUtcOffset}; }

    void SetGameConfig(Shared<const ISharedGameConfig> gameConfig) { GameConfig = std::move(gameConfig); }
    /// Throws when the config is of another type.
    template <class TConfig>
    const TConfig& GetGameConfig() const {
        return Cast<TConfig>(*GameConfig);
    }
    const IGameConfigDataResolver* GetDataResolver() const final;
    std::unique_ptr<IModelRuntimeData> GetRuntimeData() const override;

    /// Rules raise player events with `EventStream().Event(…)`.
    PlayerEventStream EventStream() const { return {*this, AnalyticsEventHandler}; }

    // The life cycle. Each step does the base's part and then calls the game's hook of the same name.
    void InitializeNewPlayerModel(VantTime now, Shared<const ISharedGameConfig> gameConfig, EntityId playerId,
                                  const Nullable<std::string>& name);
    /// Restarts the clock at tick 0. `elapsedTime` is how long the model was in storage.
    void OnRestoredFromPersistedState(VantTime currentTime, VantDuration elapsedTime);
    /// Moves the clock without running the ticks in between.
    void FastForwardTime(VantDuration elapsedTime);
    void OnInitialLogin() { GameOnInitialLogin(); }
    void OnSessionStarted();
    void OnSessionEnded() { GameOnSessionEnded(); }
    void Tick(IChecksumContext& checksumContext) final;
    /// Takes over what must survive when a player is reset: purchases, devices and ways of signing in.
    void ImportAfterReset(const IPlayerModelBase& source);
    /// For a server that moves a player to another deployment.
    virtual Task<void> RemapEntityIdsAsync(IModelEntityIdRemapper& remapper);

    /// The legacy tokens, then those of the devices.
    std::vector<std::string> GetAllFirebaseMessagingTokens() const;
    /// Called after a new key has been added to `AttachedAuthMethods`.
    virtual void OnAuthenticationAttached(const AuthenticationKey& key) {}

    // Offers and activables.
    /// Null for a game without offers.
    virtual IPlayerVantOfferGroups* OfferGroups() const { return nullptr; }
    void RefreshVantOffers();
    bool HasVantOffersToRefresh() const;
    /// Returns how many activations were adjusted.
    int32_t TryAdjustActivableActivations();

    // Purchases.
    /// Grants a product's fixed content, and returns what that was. A game that sells anything overrides it.
    virtual Shared<const ResolvedPurchaseContentBase> OnClaimedInAppProduct(const InAppPurchaseEvent& purchase,
                                                                            const InAppProductInfoBase& product);
    virtual void OnClaimedSubscriptionPurchase(const InAppPurchaseEvent& purchase,
                                               const InAppProductInfoBase& product) {}
    // For the game's analytics: a purchase has become pending, and one has been claimed.
    virtual void OnInAppPurchaseReported(const InAppPurchaseReport& report) {}
    virtual void OnInAppPurchaseCompleted(const InAppPurchaseEvent& purchase) {}
    void UpdateTotalIapSpend();
    /// When it answers false, `error` receives the reason.
    bool CanSetPendingDynamicInAppPurchase(const InAppProductInfoBase& product, std::string* error = nullptr) const;
    void SetPendingDynamicInAppPurchase(const InAppProductInfoBase& product,
                                        Shared<const DynamicPurchaseContent> content,
                                        Nullable<std::string> gameProductAnalyticsId,
                                        Shared<const PurchaseAnalyticsContext> gameAnalyticsContext);
    /// Moves a pending purchase that has its verdict to the history of valid or of failed purchases.
    void RemoveAndCatalogCompletedPendingInAppPurchase(const std::string& transactionId);

    // The contexts with which the SDK consumes the game's rewards.
    virtual Owned<RewardContextBase> MakePurchaseRewardContext(const InAppPurchaseEvent& purchase) const { return {}; }
    virtual Owned<RewardContextBase> MakeMailRewardContext(const std::string& mailType, const VantGuid& mailId) const {
        return {};
    }

    // Set by the model's owner; never serialized. A listener must outlive the model or be replaced before it ends.
    Shared<const ISharedGameConfig> GameConfig;
    LogChannel Log;
    Ptr<IPlayerModelServerListenerCore> ServerListenerCore;
    Ptr<IPlayerModelClientListenerCore> ClientListenerCore;
    PlayerAnalyticsEventHandler AnalyticsEventHandler;

    VantTime TimeAtFirstTick;
    int32_t CurrentTick = 0;

    bool IsOnline = false;
    Nullable<std::string> SessionDeviceId;
    Vantor::SessionToken SessionToken;
    bool IsClientConnected = false;
    Vantor::ClientAppPauseStatus ClientAppPauseStatus = Vantor::ClientAppPauseStatus::Running;
    Vantor::ServerOptions ServerOptions;
    Owned<PlayerPendingSynchronizedServerActions> PendingSynchronizedServerActions;

    bool IsBanned = false;
    bool IsDeveloper = false;
    PlayerDeletionStatus DeletionStatus = PlayerDeletionStatus::None;
    VantTime ScheduledForDeletionAt;
    PlayerStatisticsCore Stats;
    int32_t SearchVersion = 0;
    Owned<PlayerEventLog> EventLog;
    Owned<PlayerExperimentsState> Experiments;

    PlayerTimeZoneInfo TimeZoneInfo;
    Nullable<PlayerLocation> LastKnownLocation;
    Ptr<const LanguageInfo> Language;
    Vantor::LanguageSelectionSource LanguageSelectionSource = Vantor::LanguageSelectionSource::AccountCreationAutomatic;

    OrderedDictionary<std::string, PlayerAttachedDevice> AttachedDevices;
    OrderedDictionary<AuthenticationKey, PlayerAuthEntry> AttachedAuthMethods;
    std::vector<PlayerLoginEvent> LoginHistory;
    std::vector<std::string> FirebaseMessagingTokensLegacy;
    PlayerPushNotifications PushNotifications;

    /// By transaction id.
    OrderedDictionary<std::string, Shared<InAppPurchaseEvent>> PendingInAppPurchases;
    OrderedDictionary<InAppProductId, PendingDynamicPurchaseContent> PendingDynamicPurchaseContents;
    OrderedDictionary<InAppProductId, PendingNonDynamicPurchaseContext> PendingNonDynamicPurchaseContexts;
    std::vector<Shared<InAppPurchaseEvent>> InAppPurchaseHistory;
    std::vector<Shared<InAppPurchaseEvent>> FailedInAppPurchaseHistory;
    int32_t NumFailedInAppPurchases = 0;
    Owned<PlayerSubscriptionsModel> IAPSubscriptions;
    /// Not serialized: `UpdateTotalIapSpend` derives it whenever a model has been read.
    F64 TotalIapSpend;

    std::vector<Shared<PlayerMailItem>> MailInbox;
    std::vector<Shared<VantInGameMail>> LegacyMailInbox;
    OrderedSet<int32_t> ReceivedBroadcastIds;

protected:
    virtual int32_t GetTicksPerSecond() const = 0;
    /// Sets the player's id and name, and the game's initial state. `GameConfig` is set by then.
    virtual void GameInitializeNewPlayerModel(VantTime now, const ISharedGameConfig& gameConfig, EntityId playerId,
                                              const Nullable<std::string>& name) = 0;
    virtual void GameOnRestoredFromPersistedState(VantDuration elapsedTime) {}
    virtual void GameFastForwardTime(VantDuration elapsedTime) {}
    virtual void GameOnInitialLogin() {}
    virtual void GameOnSessionStarted() {}
    virtual void GameOnSessionEnded() {}
    /// `CurrentTick` moves on only afterwards.
    virtual void GameTick(IChecksumContext& checksumContext) {}
    virtual void GameImportAfterReset(const IPlayerModelBase& source) {}

    virtual bool ShouldRefreshVantOffersAtSessionStart() const { return true; }
};
VANT_DECLARE(IPlayerModelBase);

/// A game with listeners of its own extends this, and overrides `GetRuntimeData`.
class PlayerModelRuntimeDataBase : public IModelRuntimeData {
public:
    explicit PlayerModelRuntimeDataBase(const IPlayerModelBase& model);

    void CopyResolversTo(IModel& model) const override;
    void CopySideEffectListenersTo(IModel& model) const override;

private:
    Shared<const ISharedGameConfig> _gameConfig;
    int32_t _logicVersion;
    LogChannel _log;
    Ptr<IPlayerModelServerListenerCore> _serverListenerCore;
    Ptr<IPlayerModelClientListenerCore> _clientListenerCore;
    PlayerAnalyticsEventHandler _analyticsEventHandler;
};

namespace PlayerModelConstants {

inline constexpr int32_t MaxPendingInAppTransactions = 100;
inline constexpr size_t FailedInAppPurchaseHistoryMaxSize = 10;

} // namespace PlayerModelConstants

namespace PlayerModelUtil {

template <class TModel>
Shared<TModel> CreateNewPlayerModel(VantTime now, Shared<const ISharedGameConfig> gameConfig, EntityId playerId,
                                    const Nullable<std::string>& name) {
    Shared<TModel> model = MakeShared<TModel>();
    model->InitializeNewPlayerModel(now, std::move(gameConfig), playerId, name);
    return model;
}

/// Whether the type is a concrete player model.
bool IsPlayerModelClass(const TypeInfo& type);

} // namespace PlayerModelUtil
} // namespace Vantor
