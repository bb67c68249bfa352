// The server's copy of one player. It replays what the client has run, and compares the checksums.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/model/client/player_messages.h"
#include "sdk/model/journal/follower_journal.h"
#include "tests/support/connection/peer/peer_game.h"

namespace Vantor {

class PeerPlayer {
public:
    PeerPlayer(const PeerGame& game, Shared<const ISharedGameConfig> config, EntityId playerId);

    const EntityId PlayerId;
    /// The client's actions of all sessions, in the order in which they were replayed.
    std::vector<Shared<const PlayerActionBase>> Actions;
    int NumMismatches = 0;

    /// Throws before the first session.
    IPlayerModelBase& Model() const { return Cast<IPlayerModelBase>(_journal->StagedModel()); }
    /// Makes the player of an account that has not played yet, so that its first session takes it up.
    void Prepare(const std::function<void(IPlayerModelBase&)>& change);
    /// Changes the model behind the client's back.
    void Tamper(const std::function<void(IPlayerModelBase&)>& change);

    /// Creates the model, or takes it up as it was last verified.
    SessionProtocol::InitialPlayerState StartSession(const SessionProtocol::SessionStartRequest& request,
                                                     const std::string& deviceId, SessionToken token);
    /// Gives the acknowledgement or the mismatch; null when there is nothing to say, as after a mismatch. Throws for a
    /// flush that does not follow on from the one before.
    MessagePtr Replay(const PlayerFlushActions& flush);
    /// Gives the message that asks the client to run a server action. The copy here runs it where the client did.
    MessagePtr Issue(Shared<const PlayerActionBase> serverAction);
    /// The same for an action that goes into the player's timeline whatever its kind, as the mail that a server sends.
    MessagePtr IssueSynchronized(Shared<const PlayerActionBase> serverAction);
    /// How long a deletion that the player asks for waits, in which it can still be called off.
    static constexpr VantDuration DeletionRequestSafetyDelay = VantDuration::FromDays(7);
    /// The server actions that answer the player's requests to delete the account and to call that off.
    MessagePtr ScheduleDeletion();
    MessagePtr CancelScheduledDeletion();
    /// The verdicts on the receipts of the purchases that the last flushes reported, and the confirmations of the
    /// purchase contents that they prepared, as messages to the client.
    std::vector<MessagePtr> TakeReceiptVerdicts();

private:
    Shared<IPlayerModelBase> CreateOrRestoreModel();
    void Stage(const PlayerFlushActions::Operation& operation, std::span<const uint32_t> checksums);
    Shared<const PlayerActionBase> TakeIssued(int32_t trackingId);

    const PeerGame& _game;
    const Shared<const ISharedGameConfig> _config;
    Owned<ModelJournal::Follower> _journal;
    bool _hasDiverged = false;
    std::map<int32_t, Shared<const PlayerActionBase>> _issued;
    /// Reported and replayed, but not yet judged.
    std::vector<InAppPurchaseEvent> _unjudgedPurchases;
    /// Prepared contents whose confirmation is on its way to the client.
    std::set<InAppProductId> _confirmationsSent;
    int32_t _lastTrackingId = 0;
};

} // namespace Vantor
