/*
 * Keeps the server's copy of one player and checks the client's run against it. `Prepare` or
 * `StartSession` puts the model into a journal, on which `Replay` stages the flushed operations
 * and commits them with the client's checksums. Server actions are not run when issued: they wait
 * under a tracking id until a flush says where the client ran them. Purchases gathered at the
 * start of a session or during a replay are judged afterwards by `TakeReceiptVerdicts`.
 */
#include "tests/support/connection/peer/peer_player.h"

#include "sdk/config/shared_game_config_base.h"
#include "sdk/features/purchases/development_receipt_validation.h"
#include "sdk/features/purchases/finish_purchase_actions.h"
#include "sdk/features/purchases/player_in_app_purchased.h"
#include "sdk/features/purchases/prepare_purchase_actions.h"
#include "sdk/features/purchases/purchase_content.h"
#include "sdk/model/actions/account_actions.h"
#include "sdk/model/actions/server_action_markers.h"

namespace Vantor {
namespace {

/// Operation 0 of a tick is the tick itself, and a session begins after it.
constexpr int32_t FirstOperation = 1;

} // namespace

PeerPlayer::PeerPlayer(const PeerGame& game, Shared<const ISharedGameConfig> config, EntityId playerId)
    : PlayerId(playerId), _game(game), _config(std::move(config)) {}

// Needs a journal, so `Prepare` or `StartSession` must have run. Only this side's model changes,
// so a later replay can end in a mismatch.
void PeerPlayer::Tamper(const std::function<void(IPlayerModelBase&)>& change) {
    _journal->ModifyHistoryInPlace([&](JournalPosition, IModel& model) { change(Cast<IPlayerModelBase>(model)); });
}

// Shapes the player ahead of a session: the changed model goes into the journal, from which
// `StartSession` restores it.
void PeerPlayer::Prepare(const std::function<void(IPlayerModelBase&)>& change) {
    const Shared<IPlayerModelBase> model = CreateOrRestoreModel();
    model->OnInitialLogin();
    change(*model);
    _journal = MakeOwned<ModelJournal::Follower>(LogChannel::Empty());
    _journal->Setup(model, JournalPosition::FromTickOperationStep(model->CurrentTick, FirstOperation, 0));
}

Shared<IPlayerModelBase> PeerPlayer::CreateOrRestoreModel() {
    const VantTime now = VantTime::Now();
    // The journal stands in for stored state: a player that has one is restored from it, any other
    // is created.
    if (_journal) {
        const Shared<IPlayerModelBase> model = _journal->CheckpointModel().ShareAs<IPlayerModelBase>();
        model->OnSessionEnded();
        // The model's clock can be ahead of `now`. If it is 5 seconds ahead, the time away is zero
        // and not minus 5 seconds.
        model->OnRestoredFromPersistedState(now, std::max(VantDuration::Zero, now - model->CurrentTime()));
        return model;
    }

    const Shared<IPlayerModelBase> model = _game.MakePlayerModel();
    model->LogicVersion = _game.LogicVersion();
    model->InitializeNewPlayerModel(now, _config, PlayerId, "Guest");
    return model;
}

SessionProtocol::InitialPlayerState PeerPlayer::StartSession(const SessionProtocol::SessionStartRequest& request,
                                                             const std::string& deviceId, SessionToken token) {
    const Shared<IPlayerModelBase> model = CreateOrRestoreModel();
    model->TimeZoneInfo = request.TimeZoneInfo.ValueOr(PlayerTimeZoneInfo{}).GetCorrected();
    model->SessionDeviceId = deviceId;
    model->SessionToken = token;
    model->ServerOptions = {DeletionRequestSafetyDelay};
    // This must be asked before the journal is replaced below. After `Prepare` there is a journal
    // already, and the initial login is not repeated.
    if (!_journal) model->OnInitialLogin();
    model->OnSessionStarted();

    _journal = MakeOwned<ModelJournal::Follower>(LogChannel::Empty());
    _journal->Setup(model, JournalPosition::FromTickOperationStep(model->CurrentTick, FirstOperation, 0));
    // A divergence and the issued actions belong to one session. The tracking ids count on, so a
    // new session does not reuse an old id.
    _hasDiverged = false;
    _issued.clear();
    // A purchase that a session reported and that did not live to hear its verdict is judged in the next one.
    _unjudgedPurchases.clear();
    for (const Shared<InAppPurchaseEvent>& pending : model->PendingInAppPurchases.Values()) {
        if (pending->Status == InAppPurchaseStatus::PendingValidation) _unjudgedPurchases.push_back(*pending);
    }
    return {{*model, VantSerializationFlags::SendOverNetwork, _game.LogicVersion()}, FirstOperation};
}

MessagePtr PeerPlayer::Replay(const PlayerFlushActions& flush) {
    // After a mismatch the two models no longer agree, so flushes are ignored until a new session
    // starts.
    if (_hasDiverged) return nullptr;
    const auto operations = flush.Operations.Deserialize(Model().GetDataResolver(), _game.LogicVersion());
    if (operations.empty()) return nullptr;

    // The checksums of all operations form one flat list. With step counts of 2, 1 and 3, the
    // operations take elements 0 to 1, then 2, then 3 to 5.
    std::span<const uint32_t> checksums = flush.Checksums;
    for (const PlayerFlushActions::Operation& operation : operations) {
        // A negative count would become a huge one here and be refused by the check below.
        const auto numSteps = static_cast<size_t>(operation.NumSteps);
        if (numSteps > checksums.size()) throw InvalidDataException("A flush has fewer checksums than steps");
        Stage(operation, checksums.first(numSteps));
        checksums = checksums.subspan(numSteps);
    }

    const CommitResult result = _journal->Commit(_journal->StagedPosition());
    // The whole flush is committed at once, so the end of its last operation acknowledges all of
    // it.
    if (!result.HasConflict) return MakeShared<PlayerAckActions>(operations.back().EndPosition());

    _hasDiverged = true;
    ++NumMismatches;
    // The operation is reported one lower than the journal counts it: 1, the first after the tick,
    // goes out as 0, and 0, the tick itself, as -1.
    const JournalPosition at = result.ConflictAfterPosition;
    return MakeShared<PlayerChecksumMismatch>(at.Tick, at.Operation - 1, result.ChecksumSerializedAfter,
                                              result.ChecksumSerializedBefore);
}

void PeerPlayer::Stage(const PlayerFlushActions::Operation& operation, std::span<const uint32_t> checksums) {
    const JournalPosition staged = _journal->StagedPosition();
    // If the journal stands at tick 10, operation 2, an action must name exactly that place, while
    // a tick must name 11. A gap or a repetition therefore throws before anything of the operation
    // is staged.
    const bool isNext = operation.Action
                            ? operation.StartTick == staged.Tick && operation.OperationIndex == staged.Operation
                            : operation.StartTick == staged.Tick + 1;
    if (!isNext) {
        throw InvalidDataException(Format("Operation {0} of tick {1} does not follow {2}", operation.OperationIndex,
                                          operation.StartTick, staged));
    }
    if (!operation.Action) return _journal->StageTick(checksums);

    Shared<const PlayerActionBase> action = operation.Action;
    // A marker holds only the tracking id of an action that was issued here. The real action is
    // staged in its place, at the point where the client ran it.
    if (const auto* marker = action.As<PlayerSynchronizedServerActionMarker>()) {
        action = TakeIssued(marker->TrackingId);
    } else if (const auto* marker = action.As<PlayerUnsynchronizedServerActionMarker>()) {
        action = TakeIssued(marker->TrackingId);
    } else {
        // The client's own actions are recorded, and a reported purchase is noted for
        // `TakeReceiptVerdicts`.
        Actions.push_back(action);
        const auto* purchase = action.As<PlayerInAppPurchased>();
        if (purchase && purchase->Event) _unjudgedPurchases.push_back(*purchase->Event);
    }
    _journal->StageAction(action, checksums);
}

MessagePtr PeerPlayer::Issue(Shared<const PlayerActionBase> serverAction) {
    if (serverAction.As<PlayerSynchronizedServerActionBase>()) return IssueSynchronized(std::move(serverAction));

    const VantSerialized<PlayerActionBase> serialized(*serverAction, VantSerializationFlags::SendOverNetwork,
                                                      _game.LogicVersion());
    // The action is kept under the same id that the message carries, for `TakeIssued` to find when
    // the client's marker comes back.
    _issued[++_lastTrackingId] = serverAction;
    return MakeShared<PlayerExecuteUnsynchronizedServerAction>(serialized, _lastTrackingId);
}

MessagePtr PeerPlayer::IssueSynchronized(Shared<const PlayerActionBase> serverAction) {
    const VantSerialized<PlayerActionBase> serialized(*serverAction, VantSerializationFlags::SendOverNetwork,
                                                      _game.LogicVersion());
    _issued[++_lastTrackingId] = serverAction;
    return MakeShared<PlayerEnqueueSynchronizedServerAction>(serialized, _lastTrackingId);
}

MessagePtr PeerPlayer::ScheduleDeletion() {
    // The same delay that `StartSession` puts into the model's server options.
    return Issue(MakeShared<PlayerSetIsScheduledForDeletionAt>(VantTime::Now() + DeletionRequestSafetyDelay,
                                                               PlayerDeletionStatus::ScheduledByUser));
}

MessagePtr PeerPlayer::CancelScheduledDeletion() {
    return Issue(MakeShared<PlayerSetUnscheduledForDeletion>());
}

std::vector<MessagePtr> PeerPlayer::TakeReceiptVerdicts() {
    std::vector<MessagePtr> verdicts;
    if (_hasDiverged) return verdicts;

    // The exchange empties the list, so a later call does not judge these purchases again.
    for (const InAppPurchaseEvent& purchase : std::exchange(_unjudgedPurchases, {})) {
        // A report that the rules refused left nothing pending to judge.
        if (!Model().PendingInAppPurchases.ContainsKey(purchase.TransactionId.OrEmpty())) continue;

        const DevelopmentReceiptVerdict verdict = DevelopmentReceiptValidation::Validate(purchase, Model());
        verdicts.push_back(Issue(MakeShared<PlayerInAppPurchaseValidated>(
            purchase.TransactionId, verdict.Status, verdict.IsDuplicateTransaction, purchase.OrderId, nullptr)));
    }
    // A content that the client has asked for is confirmed once, as the real server does.
    std::erase_if(_confirmationsSent, [this](const InAppProductId& product) {
        // Forgets products that no longer wait for a confirmation, so that a new request for the
        // same product is confirmed again.
        const PendingDynamicPurchaseContent* pending = Model().PendingDynamicPurchaseContents.TryGetValue(product);
        return !pending || pending->Status != PendingDynamicPurchaseContentStatus::RequestedByClient;
    });
    for (const auto& [product, pending] : Model().PendingDynamicPurchaseContents) {
        if (pending.Status != PendingDynamicPurchaseContentStatus::RequestedByClient) continue;
        // Until the client has run the confirmation, the content still shows as requested. A
        // failed insert means that one is already on its way, and without this check each flush in
        // between would issue another.
        if (!_confirmationsSent.insert(product).second) continue;
        verdicts.push_back(Issue(MakeShared<PlayerConfirmPendingDynamicPurchaseContent>(product)));
    }
    return verdicts;
}

Shared<const PlayerActionBase> PeerPlayer::TakeIssued(int32_t trackingId) {
    // Extraction makes an id good for one use: a repeated id throws just like an unknown one.
    const auto entry = _issued.extract(trackingId);
    if (!entry) throw InvalidDataException(Format("No server action has the tracking id {0}", trackingId));
    return entry.mapped();
}

} // namespace Vantor
