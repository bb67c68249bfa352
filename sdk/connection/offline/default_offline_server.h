// Stands in for the network when the game has no server: a transport that answers the session protocol itself, from the
// built-in config and a local player. It checks nothing. Everything happens on the main thread, inside `Open`, `Update`
// or `EnqueueClose`.
//
// With `PersistState` the player is stored on a pause, when the connection ends, and a second after an action. A store
// that fails is tried again soon, and again, for as long as it fails; the game hears once when that goes on. A stored
// player that the disk refuses is asked for again a little later, and later still, while the session start waits; one
// that cannot be read is taken from the copy of the store before, and only then replaced by a new one, of which the
// game hears. What cannot be read is kept aside.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "sdk/connection/messages/session_protocol_messages.h"
#include "sdk/connection/offline/offline_options.h"
#include "sdk/connection/offline/offline_server.h"
#include "sdk/connection/transport/message_transport.h"
#include "sdk/core/logging/log_channel.h"
#include "sdk/model/journal/journal_position.h"
#include "sdk/model/player/player_listeners.h"

namespace Vantor {

class ISharedGameConfig;
class OfflineStateFile;
class PlayerActionBase;
struct DefaultPersistedOfflineState;
struct PlayerFlushActions;
struct VantRequestMessage;

/// Made while the SDK runs.
class DefaultOfflineServer : public MessageTransport, public IOfflineServer, public IPlayerModelServerListenerCore {
public:
    static const EntityId OfflinePlayerId;
    /// Actions come in bursts, and one store serves them all.
    static constexpr VantDuration StoreDelay = VantDuration::FromSeconds(1);
    /// With the store delay, bounds what a crash takes from the player when a single store fails: under two seconds.
    static constexpr VantDuration StoreRetryDelay = VantDuration::FromMilliseconds(500);
    /// A single failure is the disk's business; this many in a row the player should hear of.
    static constexpr int FailedStoresBeforeWarning = 3;
    static constexpr VantDuration DeletionRequestSafetyDelay = VantDuration::FromDays(7);

    explicit DefaultOfflineServer(const VantorOfflineOptions& offlineOptions);

    static std::string GetPersistedStatePath();

    void SetDebugDiagnosticsRef(std::shared_ptr<TransportCounters> counters) override {}
    void Open() override;
    void EnqueueSendMessage(const MessagePtr& message) override;
    void EnqueueClose() override;
    Task<> EnqueueWriteFence() override { return CompletedTask(); }
    void Dispose() override;

    void Update() override;
    void TryPersistState() override;
    void SetPlayerJournal(Shared<IClientPlayerModelJournal> playerJournal) override;

    /// Once in the server's life, on the main thread, when storing the player has failed time after time. Storing goes
    /// on being tried.
    Event<> OnStoringKeepsFailing;

    /// On the main thread, when a session has begun with a new player because no stored copy could be read or used.
    /// What was stored has been kept aside.
    Event<> OnStartedOverUnreadablePlayer;

    /// The very model that the client acts on. Null before `SetPlayerJournal` and after the connection has ended.
    IPlayerModelBase* PlayerModel() const;

    void SendToClient(const MessagePtr& message);
    void ExecutePlayerServerAction(const PlayerActionBase& action);
    void EnqueueServerAction(const PlayerActionBase& action);
    /// For a listener of the model: a real server would react only once it had received the action that is running.
    void PostponeAction(std::function<void()> reaction);

    void DynamicInAppPurchaseRequested(InAppProductId productId) override;
    void StaticInAppPurchaseContextRequested(InAppProductId productId) override;
    void InAppPurchased(const InAppPurchaseEvent& purchase, const InAppProductInfoBase& product) override;

protected:
    struct SessionPlayer {
        Shared<IPlayerModelBase> Model;
        bool IsNew = false;
    };
    using LanguageResource = std::pair<LanguageId, ContentHash>;

    const LogChannel& Log() const { return _log; }

    // For a game whose model has a server listener of its own. The model may outlive the server, so whoever overrides
    // the first undoes it in the second.
    virtual void SetSelfAsPlayerListener(IPlayerModelBase& player) {}
    virtual void RemoveSelfAsPlayerListener(IPlayerModelBase& player) {}

    virtual SessionPlayer CreatePlayerModelForSession(const SessionProtocol::SessionStartRequest& request,
                                                      const Shared<const ISharedGameConfig>& gameConfig);
    /// The place for migrations. Throwing makes the stored player count as unreadable.
    virtual void OnPlayerRestored(IPlayerModelBase& player, int32_t storedSchemaVersion) {}
    virtual void OnSessionStart(IPlayerModelBase& player) {}
    virtual void HandleCustomMessage(const VantMessage& message);
    virtual std::string GetBuiltinGameConfigDirectoryPath() const;
    virtual std::string GetBuiltinGameConfigArchivePath() const;
    /// The language that the session is to run in.
    virtual LanguageResource GetLocalizationLanguageResource(const SessionProtocol::SessionResourceProposal& proposal,
                                                             const ISharedGameConfig& gameConfig);
    virtual void OnExecutedPlayerServerAction(const PlayerActionBase& action) {}

    const Shared<const ISharedGameConfig>& GetBuiltinGameConfig();

private:
    struct JournalPositionedAction {
        JournalPosition Position;
        std::function<void()> Invoke;
    };
    /// Thrown past the game's hooks when the disk has refused a stored copy and should be asked again later.
    struct ReadAgainLater {
        VantDuration Delay;
    };
    struct PostponedSessionStart {
        SessionProtocol::SessionStartRequest Request;
        /// On the scheduler's clock.
        VantDuration DueAt;
    };

    void HandleMessage(const VantMessage& message);
    void CountReceived(const VantMessage& message);
    void HandleRequest(const VantRequestMessage& request);
    void AcknowledgeFlush(const PlayerFlushActions& flush);
    void Acknowledge(JournalPosition position);
    /// Once the player with an ended purchase has been stored after all.
    void ReleaseHeldAcknowledgement();
    void FlushPostponedActions(JournalPosition acknowledged);
    VantSerialized<PlayerActionBase> Serialize(const PlayerActionBase& action) const;

    // default_offline_server_session.cpp
    void AcceptLogin();
    void StartSession(const SessionProtocol::SessionStartRequest& request);
    SessionProtocol::SessionResourceCorrection GetResourceCorrection(
        const SessionProtocol::SessionResourceProposal& proposal);
    /// Null when no copy of the stored player can be used; those that exist are then set aside. A player that another
    /// version of the game has stored is not replaced by the copy before it.
    Shared<IPlayerModelBase> TryRestorePlayer(const Shared<const ISharedGameConfig>& gameConfig);
    /// Logs a version outside the supported range.
    bool IsSupportedSchemaVersion(int32_t schemaVersion) const;
    Shared<IPlayerModelBase> RestorePlayer(const DefaultPersistedOfflineState& state,
                                           const Shared<const ISharedGameConfig>& gameConfig);
    void ScheduleStore(VantDuration delay = StoreDelay);
    void StoreIfDue();
    /// Tries a failed store again, and warns once when failures pile up.
    void FollowUpFailedStores();
    void Store(Executor* workers);

    const LogChannel _log;
    const VantorOfflineOptions _offlineOptions;
    const int32_t _logicVersion;
    const std::shared_ptr<OfflineStateFile> _stateFile;

    bool _isConnected = true;
    std::deque<MessagePtr> _incomingMessages;
    /// None until the session has started.
    std::optional<int32_t> _numPayloadMessagesReceived;
    Shared<const ISharedGameConfig> _builtinGameConfig;
    Shared<IClientPlayerModelJournal> _playerJournal;
    std::deque<JournalPositionedAction> _postponedActions;

    /// The player has run up to this time. After a suspension it lies far back, and the player is stored as of then,
    /// so that the next session makes up for the gap.
    VantTime _lastFrameAt;
    /// On the scheduler's clock.
    std::optional<VantDuration> _storeDueAt;
    bool _hasWarnedOfFailingStores = false;

    /// How often in a row each copy of the stored player has been refused by the disk.
    std::map<std::string, int> _refusedReads;
    std::optional<PostponedSessionStart> _postponedSessionStart;
    bool _startsOverUnusableSave = false;
    /// A purchase has ended in an action that could not be stored: nothing past it is acknowledged until a store
    /// succeeds, so that the store keeps offering the transaction meanwhile.
    bool _acknowledgementHeldUntilStored = false;
    std::optional<JournalPosition> _heldAcknowledgement;
};

} // namespace Vantor
