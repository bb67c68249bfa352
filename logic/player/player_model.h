// One player's whole state. The server stores it; during a session both sides advance their own copy by the same ticks
// and actions, and compare checksums. Its parts are only declared here: include the header of each part that you use.
#pragma once

#include <deque>
#include <span>

#include "logic/analytics/player_analytics_event_proxy.h"
#include "logic/board/merge_board_id.h"
#include "logic/events/event_ids.h"
#include "sdk/core/random/random_pcg.h"
#include "sdk/model/player/player_model_base.h"

namespace GameLogic {

class DailyTaskStatus;
class GameSettings;
class IPlayerModelClientListener;
class IPlayerModelServerListener;
class IPlayerModifier;
class IScriptedEventCondition;
class ISerializedAction;
class PlayerBoardEventsModel;
class PlayerGarageCleanupEventsModel;
class PlayerIdentity;
class PlayerQuilloryOffersGroupModel;
class PlayerShopEventsModel;
class PlayerStateReporter;
class ScriptedEvent;
class SpawnFactoryState;
class StoreStatus;
class Surveys;
class WeightedDistributionStates;
struct Traits12SurveyStatus;

struct MergeBoardWithEndTime {
    Ptr<MergeBoard> Board;
    Nullable<VantTime> EndTime;
};

/// An item whose next fill lies further ahead than its whole waiting time.
struct BrokenItemTimer {
    Ptr<MergeBoard> Board;
    Ptr<MergeItem> Item;
};

class PlayerModel final : public IPlayerModelBase {
    VANT_DECLARE_FRIEND(PlayerModel);

public:
    static constexpr int32_t GameTicksPerSecond = 15;

    /// A blank to read into; `PlayerModelUtil::CreateNewPlayerModel` makes a new player.
    PlayerModel();
    ~PlayerModel() override;

    /// `GameConfig` as the game's type.
    const SharedGameConfig& Config() const;
    int32_t PlayerLevel() const;
    PlayerLocalTime CurrentLocalTime() const { return GetCurrentLocalTime(); }
    bool IsBoundToZVID() const;

    // Boards.
    /// The garage, the story event board and, if asked for, the boards of the running board events.
    std::vector<Ptr<MergeBoard>> GetMergeBoards(bool includeBoardEvents = true) const;
    std::vector<MergeBoardWithEndTime> GetMergeBoardsWithEndTime(bool includeBoardEvents = true) const;
    /// The id of any story event gives the story event board, whichever event that holds.
    Ptr<MergeBoard> TryGetMergeBoard(MergeBoardId boardId) const;
    Ptr<MergeBoard> TryGetMergeBoard(MergeBoardId boardId, bool& isLegacyEvent, bool& isBoardEvent) const;
    /// Null for every board but the garage.
    Ptr<BoardInventory> GetInventory(MergeBoardId boardId) const;
    bool IsCertainEventBoardOnForPlayer(EventId eventId) const;
    Nullable<BrokenItemTimer> TryGetBrokenItemTimer() const;

    IPlayerModifier& AddModifier(Owned<IPlayerModifier> modifier);
    void AddScriptedEvent(Shared<const IScriptedEventCondition> condition, Shared<const ISerializedAction> action);
    /// Takes the event out of the model. Null when there is none with the id.
    Shared<const ScriptedEvent> TryGetScriptedEvent(int32_t id);
    void AddMailToInbox(Shared<const VantInGameMail> contents, Nullable<VantTime> sentAt = nullptr);

    /// Dropped while the player is not online, unless forced.
    void SendAnalyticsEvent(const PlayerEventBase& event, bool force = false) const;
    void SendAnalyticsEvents(std::span<const Shared<const PlayerEventBase>> events) const;
    /// For the player's event log, online or not. Null is ignored.
    void CollectPlayerEvent(const PlayerEventBase* event) const;
    void CollectPlayerEvent(const PlayerEventBase& event) const { CollectPlayerEvent(&event); }

    /// The server's share of a login.
    void OnPlayerLogin(VantTime loginTime, Nullable<std::string> clientVersion);

    EntityId GetPlayerId() const override { return PlayerId; }
    void SetPlayerId(EntityId playerId) override { PlayerId = playerId; }
    Nullable<std::string> GetPlayerName() const override { return PlayerName; }
    void SetPlayerName(Nullable<std::string> name) override { PlayerName = std::move(name); }
    int32_t GetPlayerLevel() const override { return PlayerLevel(); }
    /// Throws: the level belongs to `ProgressState`.
    void SetPlayerLevel(int32_t level) override;
    IPlayerVantOfferGroups* OfferGroups() const override;
    std::unique_ptr<IModelRuntimeData> GetRuntimeData() const override;
    Owned<RewardContextBase> MakeMailRewardContext(const std::string& mailType, const VantGuid& mailId) const override;
    Owned<RewardContextBase> MakePurchaseRewardContext(const InAppPurchaseEvent& purchase) const override;
    void OnAuthenticationAttached(const AuthenticationKey& key) override;
    void OnInAppPurchaseReported(const InAppPurchaseReport& report) override;
    void OnInAppPurchaseCompleted(const InAppPurchaseEvent& purchase) override;
    Shared<const ResolvedPurchaseContentBase> OnClaimedInAppProduct(const InAppPurchaseEvent& purchase,
                                                                    const InAppProductInfoBase& product) override;

    // Never serialized. A listener must outlive the model or be replaced before it ends.
    Nullable<std::string> PlayerName = std::string();
    Ptr<IPlayerModelServerListener> ServerListener;
    Ptr<IPlayerModelClientListener> ClientListener;

    EntityId PlayerId;
    Owned<RandomPCG> Random;
    Owned<GameLogic::GameSettings> GameSettings;
    Owned<GameLogic::Statistics> Statistics;
    Owned<GameLogic::PlayerIdentity> PlayerIdentity;
    Owned<GameLogic::Wallet> Wallet;
    Owned<GameLogic::ProgressState> ProgressState;
    std::vector<Owned<IPlayerModifier>> PlayerModifiers;

    Owned<MergeBoard> GarageMergeBoard;
    Owned<BoardInventory> GarageBoardInventory;
    /// Shared by the story events, one at a time.
    Owned<MergeBoard> EventMergeBoard;
    /// The board that the player is looking at, and the only one that ticks. Null on the map.
    MergeBoardId ActiveMergeBoardId;
    Owned<GameLogic::SpawnFactoryState> SpawnFactoryState;
    Owned<WeightedDistributionStates> DistributionStates;

    Owned<PlayerBoardEventsModel> BoardEvents;
    Owned<PlayerShopEventsModel> ShopEvents;
    Owned<PlayerGarageCleanupEventsModel> GarageCleanupEvents;
    Owned<GameLogic::DailyTaskStatus> DailyTaskStatus;
    int32_t ScriptedEventNextId = 0;
    std::vector<Shared<const ScriptedEvent>> RegisteredScriptedEvents;

    Owned<GameLogic::StoreStatus> StoreStatus;
    Owned<PlayerQuilloryOffersGroupModel> VantOfferGroups;
    OrderedSet<std::string> SocialRewardsClaimed;
    Owned<GameLogic::Surveys> Surveys;
    /// By broadcast id.
    OrderedDictionary<int32_t, Traits12SurveyStatus> Completed12TraitsSurveys;
    std::deque<PlayerAnalyticsEventProxy> AnalyticsEvents;

protected:
    int32_t GetTicksPerSecond() const override { return GameTicksPerSecond; }
    void GameInitializeNewPlayerModel(VantTime now, const ISharedGameConfig& gameConfig, EntityId playerId,
                                      const Nullable<std::string>& name) override;
    void GameOnRestoredFromPersistedState(VantDuration elapsedTime) override;
    void GameFastForwardTime(VantDuration elapsedTime) override;
    void GameOnSessionStarted() override;
    void GameOnSessionEnded() override;
    void GameTick(IChecksumContext& checksumContext) override;

private:
    friend class PlayerModelRuntimeData;

    void AdoptWallet();
    void RefreshEnergy(VantTime time);
    void RefreshActiveBoard(VantTime time);
    void ExpireModifiers(VantTime time);

    Owned<PlayerStateReporter> _reporter;
};

} // namespace GameLogic
