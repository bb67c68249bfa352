#include "sdk/connection/offline/default_offline_server.h"

#include <algorithm>

#include "sdk/config/shared_game_config_base.h"
#include "sdk/connection/messages/social_authentication_messages.h"
#include "sdk/connection/offline/offline_state_file.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/features/purchases/development_receipt_validation.h"
#include "sdk/features/purchases/finish_purchase_actions.h"
#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/features/purchases/prepare_purchase_actions.h"
#include "sdk/model/actions/account_actions.h"
#include "sdk/model/client/client_player_model_journal.h"
#include "sdk/model/client/player_client_context.h"
#include "sdk/model/client/player_messages.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/type_registry.h"

namespace Vantor {
namespace {

// Nobody looks for the markers of server actions in a flush, so the ids need not differ.
constexpr int32_t UnsynchronizedTrackingId = 0;
constexpr int32_t SynchronizedTrackingId = 123;

constexpr int32_t MessagesPerSessionAcknowledgement = 32;

constexpr VantDuration SubscriptionLength = VantDuration::FromMinutes(10);

template <class... Messages>
bool IsAnyOf(const VantMessage& message) {
    return (dynamic_cast<const Messages*>(&message) || ...);
}

/// The claim of a purchase, or the clearing of a duplicate: once it is acknowledged, the store forgets the transaction.
bool EndsAPurchase(const PlayerFlushActions::Operation& operation) {
    return dynamic_cast<const PlayerClaimPendingInAppPurchase*>(operation.Action.Get()) ||
           dynamic_cast<const PlayerClearPendingDuplicateInAppPurchase*>(operation.Action.Get());
}

SubscriptionQueryResult NewSubscription(std::string transactionId) {
    const VantTime now = VantTime::Now();
    return {std::move(transactionId), now,
            SubscriptionInstanceState{.StartTime = now,
                                      .ExpirationTime = now + SubscriptionLength,
                                      .RenewalStatus = SubscriptionRenewalStatus::NotExpectedToRenew,
                                      .NumPeriods = 1}};
}

} // namespace

Shared<IClientPlayerModelJournal> ShareJournalOf(const Shared<IPlayerClientContext>& context) {
    return std::shared_ptr<IClientPlayerModelJournal>(context.ToStd(), &context->Journal());
}

const EntityId DefaultOfflineServer::OfflinePlayerId = EntityId::Create(EntityKindCore::Player, 2);

DefaultOfflineServer::DefaultOfflineServer(const VantorOfflineOptions& offlineOptions)
    : _log(VantorSDK::Logs().CreateChannel("offline")),
      _offlineOptions(offlineOptions),
      _logicVersion(VantorCore::Options().SupportedLogicVersions.MaxVersion),
      _stateFile(std::make_shared<OfflineStateFile>(GetPersistedStatePath(), _log)) {}

void DefaultOfflineServer::Open() {
    const Handshake::ServerHello hello(VantorSDK::BuildVersion().Version, std::string("offline"),
                                       VantSerializerTypeRegistry::Instance().FullProtocolHash(), nullptr);
    OnConnect.Invoke(hello, {"offline", AddressFamily::IPv4, std::string("offline")});
}

void DefaultOfflineServer::EnqueueSendMessage(const MessagePtr& message) {
    _incomingMessages.push_back(message);

    // A paused application may be ended without another frame.
    if (message.As<ClientLifecycleHintPausing>()) TryPersistState();
}

void DefaultOfflineServer::EnqueueClose() {
    // A listener may drop the transport.
    const auto self = shared_from_this();
    _isConnected = false;
    for (const MessagePtr& message : std::exchange(_incomingMessages, {})) HandleMessage(*message);

    TryPersistState();
    OnError.Invoke(MakeShared<EnqueuedCloseError>());
}

void DefaultOfflineServer::Dispose() {
    // A close has stored the player already.
    if (std::exchange(_isConnected, false)) TryPersistState();

    if (IPlayerModelBase* player = PlayerModel()) {
        player->ServerListenerCore = &IPlayerModelServerListenerCore::Empty();
        RemoveSelfAsPlayerListener(*player);
    }
    _playerJournal = nullptr;
    _postponedActions.clear();
}

void DefaultOfflineServer::Update() {
    const auto self = shared_from_this();
    _lastFrameAt = VantTime::Now();
    if (_postponedSessionStart && VantorSDK::Services().Scheduler->Uptime() >= _postponedSessionStart->DueAt) {
        StartSession(SessionProtocol::SessionStartRequest(_postponedSessionStart->Request));
    }
    // What the client sends after its session start belongs to the session.
    while (_isConnected && !_postponedSessionStart && !_incomingMessages.empty()) {
        const MessagePtr message = std::move(_incomingMessages.front());
        _incomingMessages.pop_front();
        HandleMessage(*message);
    }
    StoreIfDue();
    ReleaseHeldAcknowledgement();
}

void DefaultOfflineServer::SetPlayerJournal(Shared<IClientPlayerModelJournal> playerJournal) {
    _playerJournal = std::move(playerJournal);
    IPlayerModelBase& player = _playerJournal->StagedModel();
    player.ServerListenerCore = this;
    SetSelfAsPlayerListener(player);
    ScheduleStore();

    // A purchase that an earlier session reported, and that did not live to hear its verdict, is judged in this one.
    for (const Shared<InAppPurchaseEvent>& pending : player.PendingInAppPurchases.Values()) {
        if (pending->Status != InAppPurchaseStatus::PendingValidation) continue;
        if (const InAppProductInfoBase* product = player.GameConfig->TryGetInAppProductInfo(pending->ProductId)) {
            InAppPurchased(*pending, *product);
        }
    }
}

IPlayerModelBase* DefaultOfflineServer::PlayerModel() const {
    return _playerJournal ? &_playerJournal->StagedModel() : nullptr;
}

void DefaultOfflineServer::HandleMessage(const VantMessage& message) {
    _log.Debug("Received {Message}", PrettyPrint::Compact(message));
    CountReceived(message);

    if (const auto* flush = dynamic_cast<const PlayerFlushActions*>(&message)) {
        AcknowledgeFlush(*flush);
    } else if (IsAnyOf<Handshake::LoginRequest>(message)) {
        AcceptLogin();
    } else if (const auto* start = dynamic_cast<const SessionProtocol::SessionStartRequest*>(&message)) {
        StartSession(*start);
    } else if (IsAnyOf<PlayerScheduleDeletionRequest>(message)) {
        ExecutePlayerServerAction(PlayerSetIsScheduledForDeletionAt(VantTime::Now() + DeletionRequestSafetyDelay,
                                                                    PlayerDeletionStatus::ScheduledByUser));
    } else if (IsAnyOf<PlayerCancelScheduledDeletionRequest>(message)) {
        ExecutePlayerServerAction(PlayerSetUnscheduledForDeletion());
    } else if (const auto* request = dynamic_cast<const VantRequestMessage*>(&message)) {
        HandleRequest(*request);
    } else if (!IsAnyOf<SessionAcknowledgementMessage, ClientLifecycleHintPausing, ClientLifecycleHintUnpausing,
                        ClientLifecycleHintUnpaused>(message)) {
        HandleCustomMessage(message);
    }
}

void DefaultOfflineServer::CountReceived(const VantMessage& message) {
    if (!_numPayloadMessagesReceived || IsAnyOf<SessionControlMessage>(message)) return;

    // The client keeps every message, to send it again, until it hears that it has arrived.
    const int32_t count = ++*_numPayloadMessagesReceived;
    if (count % MessagesPerSessionAcknowledgement != 0) return;
    SendToClient(MakeShared<SessionAcknowledgementMessage>(SessionAcknowledgement{.NumReceived = count}));
}

void DefaultOfflineServer::HandleCustomMessage(const VantMessage& message) {
    _log.Warning("Received unknown message {Message}", PrettyPrint::Compact(message));
}

void DefaultOfflineServer::HandleRequest(const VantRequestMessage& request) {
    const auto* signIn = request.Payload.As<SocialAuthenticateRequest>();
    if (!signIn) {
        _log.Warning("Received unknown request {Request}", PrettyPrint::Compact(request));
        return;
    }

    const AuthenticationKey key{signIn->Claim->Platform(), signIn->Claim->ClaimedUserId};
    _log.Info("Accepting social authentication for {Platform}/{UserId}", key.Platform, key.Id);
    ExecutePlayerServerAction(PlayerAttachAuthentication(key));
    SendToClient(MakeShared<SessionVantResponseMessage>(
        request.Id, MakeShared<SocialAuthenticateResult>(key.Platform, key.Id, /*isSuccess=*/true)));
}

void DefaultOfflineServer::AcknowledgeFlush(const PlayerFlushActions& flush) {
    const IPlayerModelBase* player = PlayerModel();
    const std::vector<PlayerFlushActions::Operation> operations =
        flush.Operations.Deserialize(player ? player->GetDataResolver() : GetBuiltinGameConfig().Get(), _logicVersion);
    if (operations.empty()) return;

    const auto isAction = [](const PlayerFlushActions::Operation& operation) { return operation.Action != nullptr; };
    if (std::ranges::any_of(operations, isAction)) ScheduleStore();

    const JournalPosition position = operations.back().EndPosition();
    // The client lets the store forget a purchase once it is acknowledged, and after that only this file remembers
    // what the money bought.
    if (_offlineOptions.PersistState && std::ranges::any_of(operations, EndsAPurchase)) {
        TryPersistState();
        if (_stateFile->ConsecutiveFailures() > 0) _acknowledgementHeldUntilStored = true;
    }
    if (_acknowledgementHeldUntilStored) {
        _heldAcknowledgement = position;
        return;
    }
    Acknowledge(position);
}

void DefaultOfflineServer::Acknowledge(JournalPosition position) {
    SendToClient(MakeShared<PlayerAckActions>(position));
    FlushPostponedActions(position);
}

void DefaultOfflineServer::ReleaseHeldAcknowledgement() {
    if (!_acknowledgementHeldUntilStored || _stateFile->ConsecutiveFailures() > 0 || _stateFile->IsWriting()) return;

    _log.Info("The purchase is stored, and its acknowledgement goes out");
    _acknowledgementHeldUntilStored = false;
    if (const auto position = std::exchange(_heldAcknowledgement, std::nullopt)) Acknowledge(*position);
}

void DefaultOfflineServer::SendToClient(const MessagePtr& message) {
    OnReceive.Invoke(message);
}

VantSerialized<PlayerActionBase> DefaultOfflineServer::Serialize(const PlayerActionBase& action) const {
    return {action, VantSerializationFlags::SendOverNetwork, _logicVersion};
}

void DefaultOfflineServer::ExecutePlayerServerAction(const PlayerActionBase& action) {
    SendToClient(MakeShared<PlayerExecuteUnsynchronizedServerAction>(Serialize(action), UnsynchronizedTrackingId));
    OnExecutedPlayerServerAction(action);
}

void DefaultOfflineServer::EnqueueServerAction(const PlayerActionBase& action) {
    SendToClient(MakeShared<PlayerEnqueueSynchronizedServerAction>(Serialize(action), SynchronizedTrackingId));
    OnExecutedPlayerServerAction(action);
}

void DefaultOfflineServer::PostponeAction(std::function<void()> reaction) {
    _postponedActions.push_back({_playerJournal->StagedPosition(), std::move(reaction)});
}

void DefaultOfflineServer::FlushPostponedActions(JournalPosition acknowledged) {
    while (!_postponedActions.empty() && _postponedActions.front().Position < acknowledged) {
        const std::function<void()> reaction = std::move(_postponedActions.front().Invoke);
        _postponedActions.pop_front();
        reaction();
    }
}

void DefaultOfflineServer::DynamicInAppPurchaseRequested(InAppProductId productId) {
    PostponeAction([=, this] { ExecutePlayerServerAction(PlayerConfirmPendingDynamicPurchaseContent(productId)); });
}

void DefaultOfflineServer::StaticInAppPurchaseContextRequested(InAppProductId productId) {
    PostponeAction(
        [=, this] { ExecutePlayerServerAction(PlayerConfirmPendingNonDynamicPurchaseAnalyticsContext(productId)); });
}

void DefaultOfflineServer::InAppPurchased(const InAppPurchaseEvent& purchase, const InAppProductInfoBase& product) {
    // The receipt is judged now, against the purchases claimed so far; the verdict goes out once the client's report
    // of the purchase has been acknowledged.
    const IPlayerModelBase* player = PlayerModel();
    const DevelopmentReceiptVerdict verdict =
        player ? DevelopmentReceiptValidation::Validate(purchase, *player) : DevelopmentReceiptVerdict{};
    if (verdict.Status != InAppPurchaseStatus::ValidReceipt) {
        _log.Warning("Receipt of transaction {TransactionId} judged {Status}", purchase.TransactionId, verdict.Status);
    }
    PostponeAction(
        [this, verdict, transactionId = purchase.TransactionId, orderId = purchase.OrderId, type = product.Type] {
            Nullable<SubscriptionQueryResult> subscription;
            if (type == InAppProductType::Subscription && verdict.Status == InAppPurchaseStatus::ValidReceipt) {
                subscription = NewSubscription(transactionId.OrEmpty());
            }
            ExecutePlayerServerAction(PlayerInAppPurchaseValidated(
                transactionId, verdict.Status, verdict.IsDuplicateTransaction, orderId, subscription));
        });
}

} // namespace Vantor
