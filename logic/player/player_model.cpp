/*
 * Ties the player's state to storage, to the host's listeners and to the SDK. The member table
 * lists what is serialized; listeners, wallet events and the reporter are not in it, so a blank
 * model starts with empty listeners and a reporter of its own, and a runtime data object carries
 * the live ones over to another copy. SDK callbacks about logins and purchases go through the
 * reporter, and only while it is heard. Analytics events take a separate path, straight to the
 * event stream.
 */
#include "logic/player/player_model.h"

#include <algorithm>

#include "logic/actions/operations/purchase_operations.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/spawn_factory_state.h"
#include "logic/board/producers/weighted_distribution_states.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/mail/surveys.h"
#include "logic/player/daily_tasks/daily_task_status.h"
#include "logic/player/game_settings.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_identity.h"
#include "logic/player/player_model_listeners.h"
#include "logic/player/player_modifier.h"
#include "logic/player/player_state_reporter.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/statistics.h"
#include "logic/player/story/scripted_event.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/in_app_product_rewards.h"
#include "logic/shop/offers/player_quillory_offers_group_model.h"
#include "logic/shop/store_status.h"
#include "sdk/core/exceptions.h"
#include "sdk/features/mail/in_game_mail_integration.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/model/player/player_listeners.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// After reading, `AdoptWallet` must run, because the wallet's link to the reporter is not among
// the members. `ActiveMergeBoardId` is transient, which agrees with restoring and login: both put
// the player back on the map.
VANT_CLASS(PlayerModel, "GameLogic.Player",
    Base(IPlayerModelBase), TypeCode(1),
    Member(11, Random, ExcludeFromGdprExport),
    Member(42, VantOfferGroups),
    Member(99, PlayerId),
    Member(100, GameSettings),
    Member(101, Statistics),
    Member(102, PlayerIdentity),
    Member(103, Wallet),
    Member(104, ProgressState),
    Member(105, StoreStatus),
    Member(106, SpawnFactoryState),
    Member(107, GarageBoardInventory, ExcludeFromGdprExport),
    Member(109, GarageMergeBoard, ExcludeFromGdprExport),
    Member(111, EventMergeBoard, ExcludeFromGdprExport),
    Member(113, DistributionStates),
    Member(114, SocialRewardsClaimed),
    Member(115, DailyTaskStatus),
    Member(117, Surveys),
    Member(201, ActiveMergeBoardId, Transient),
    Member(202, BoardEvents),
    Member(203, ShopEvents),
    Member(204, PlayerModifiers),
    Member(205, AnalyticsEvents, ServerOnly),
    Member(206, ScriptedEventNextId),
    Member(207, RegisteredScriptedEvents),
    Member(209, Completed12TraitsSurveys),
    Member(210, GarageCleanupEvents),
    OnDeserialized(AdoptWallet));

// Holds what must survive when one copy of the model takes the place of another. It is filled from
// the old copy and then applied to the new one.
class PlayerModelRuntimeData final : public PlayerModelRuntimeDataBase {
public:
    // Reads through `Wallet`, which the model's constructor leaves unset, so the model must have
    // been deserialized or initialized first.
    explicit PlayerModelRuntimeData(const PlayerModel& model)
        : PlayerModelRuntimeDataBase(model),
          _serverListener(model.ServerListener),
          _clientListener(model.ClientListener),
          _walletEvents(model.Wallet->Events),
          _isReporting(model._reporter->IsWatching()) {}

    // The target needs its wallet too. Its reporter is started if the source's was watching, but
    // one that already watches is not stopped when the source's was not.
    void CopySideEffectListenersTo(IModel& model) const override {
        PlayerModelRuntimeDataBase::CopySideEffectListenersTo(model);
        auto& player = Cast<PlayerModel>(model);
        player.ServerListener = _serverListener;
        player.ClientListener = _clientListener;
        player.Wallet->Events = _walletEvents;
        if (_isReporting) player._reporter->StartWatching();
    }

private:
    Ptr<IPlayerModelServerListener> _serverListener;
    Ptr<IPlayerModelClientListener> _clientListener;
    // Shared rather than copied, so whoever subscribed to the old wallet's events also hears the
    // new wallet.
    Shared<WalletEvents> _walletEvents;
    // Only the fact is kept, not the reporter: each reporter is bound to the model that made it
    // and cannot move to another.
    bool _isReporting;
};

// The empty listeners let the rules call a listener without a null check. Wallet, progress, boards
// and the other parts not named here stay unset until the model is deserialized or
// `GameInitializeNewPlayerModel` makes them. `_reporter` is declared last in the class, so the
// other members exist by the time it receives `*this`.
PlayerModel::PlayerModel()
    : ServerListener(&IPlayerModelServerListener::Empty()),
      ClientListener(&IPlayerModelClientListener::Empty()),
      DistributionStates(MakeOwned<WeightedDistributionStates>()),
      BoardEvents(MakeOwned<PlayerBoardEventsModel>()),
      ShopEvents(MakeOwned<PlayerShopEventsModel>()),
      GarageCleanupEvents(MakeOwned<PlayerGarageCleanupEventsModel>()),
      DailyTaskStatus(MakeOwned<GameLogic::DailyTaskStatus>()),
      VantOfferGroups(MakeOwned<PlayerQuilloryOffersGroupModel>()),
      Surveys(MakeOwned<GameLogic::Surveys>()),
      _reporter(MakeOwned<PlayerStateReporter>(*this)) {}

// Defined here because the header only declares the parts, and destroying an owned object needs
// its full type.
PlayerModel::~PlayerModel() = default;

// Called after deserialization and again when a new player is given a wallet; any other code that
// replaces `Wallet` must do the same. The check covers data that holds no wallet.
void PlayerModel::AdoptWallet() {
    if (Wallet) Wallet->SetOwner(*_reporter);
}

std::unique_ptr<IModelRuntimeData> PlayerModel::GetRuntimeData() const {
    return std::make_unique<PlayerModelRuntimeData>(*this);
}

const SharedGameConfig& PlayerModel::Config() const {
    return GetGameConfig<SharedGameConfig>();
}

IPlayerVantOfferGroups* PlayerModel::OfferGroups() const {
    return VantOfferGroups.Get();
}

int32_t PlayerModel::PlayerLevel() const {
    return ProgressState->GetCurrentPlayerLevel();
}

void PlayerModel::SetPlayerLevel(int32_t level) {
    throw NotSupportedException("The player level is set through the progress state");
}

// One attached key of the platform is enough; with no keys attached the answer is false.
bool PlayerModel::IsBoundToZVID() const {
    return std::ranges::any_of(AttachedAuthMethods.Keys(), [](const AuthenticationKey& key) {
        return key.Platform == AuthenticationPlatform::ZelvaroId;
    });
}

// The reference stays good when the list grows, since the list holds owners and not the modifiers
// themselves. It ends when the tick drops the expired modifier, so do not keep it.
IPlayerModifier& PlayerModel::AddModifier(Owned<IPlayerModifier> modifier) {
    return *PlayerModifiers.emplace_back(std::move(modifier));
}

void PlayerModel::AddScriptedEvent(Shared<const IScriptedEventCondition> condition,
                                   Shared<const ISerializedAction> action) {
    RegisteredScriptedEvents.emplace_back(
        MakeShared<ScriptedEvent>(ScriptedEventNextId, std::move(condition), std::move(action)));
    // Raised after use, so the first event gets id 0 and the next id 1. The counter is stored with
    // the player and is not lowered when an event is taken out, so ids do not come back.
    ++ScriptedEventNextId;
}

Shared<const ScriptedEvent> PlayerModel::TryGetScriptedEvent(int32_t id) {
    const auto found = std::ranges::find(RegisteredScriptedEvents, id, &ScriptedEvent::Id);
    if (found == RegisteredScriptedEvents.end()) return nullptr;

    // Take a share before erasing: the erase destroys the list's own handle and invalidates
    // `found`.
    Shared<const ScriptedEvent> event = *found;
    RegisteredScriptedEvents.erase(found);
    return event;
}

void PlayerModel::AddMailToInbox(Shared<const VantInGameMail> contents, Nullable<VantTime> sentAt) {
    const auto& integration = IntegrationRegistry::Instance().Get<InGameMailIntegration>();
    const Shared<PlayerMailItem> mail =
        integration.MakePlayerMailItem(std::move(contents), sentAt.ValueOr(CurrentTime()));
    // The mail enters the inbox before anyone is told, so both the mail's own hook and the client
    // listener see a model that already contains it.
    MailInbox.push_back(mail);
    mail->OnAddedToInbox(*this);
    ClientListenerCore->OnNewInGameMail(*mail);
}

Owned<RewardContextBase> PlayerModel::MakeMailRewardContext(const std::string& mailType, const VantGuid& mailId) const {
    return MakeOwned<AnalyticsContext>(AnalyticsContext::ForMail(mailType, mailId));
}

Owned<RewardContextBase> PlayerModel::MakePurchaseRewardContext(const InAppPurchaseEvent& purchase) const {
    return MakeOwned<AnalyticsContext>(AnalyticsContext::ForIAP(purchase.GameProductAnalyticsId));
}

Shared<const ResolvedPurchaseContentBase> PlayerModel::OnClaimedInAppProduct(const InAppPurchaseEvent& purchase,
                                                                             const InAppProductInfoBase& product) {
    const auto& gameProduct = Cast<InAppProductInfo>(product);
    // Taken before the purchase is executed on this model, then handed back to the SDK as the
    // record of what the product held.
    Shared<const ResolvedPurchaseContentBase> content = gameProduct.ResolvedContent();
    MasterFunctions::ExecuteSuccessfulInAppPurchase(*this, gameProduct);
    return content;
}

void PlayerModel::OnAuthenticationAttached(const AuthenticationKey& key) {
    if (_reporter->IsHeard()) _reporter->ReportAuthentication(key);
}

void PlayerModel::OnInAppPurchaseReported(const InAppPurchaseReport& report) {
    if (_reporter->IsHeard()) _reporter->ReportPurchase(report);
}

void PlayerModel::OnInAppPurchaseCompleted(const InAppPurchaseEvent& purchase) {
    if (_reporter->IsHeard()) _reporter->ReportRevenue(purchase);
}

void PlayerModel::SendAnalyticsEvent(const PlayerEventBase& event, bool force) const {
    if (IsOnline || force) EventStream().Event(event);
}

// Never forces, so a whole batch is dropped while the player is offline. The entries must not be
// null.
void PlayerModel::SendAnalyticsEvents(std::span<const Shared<const PlayerEventBase>> events) const {
    for (const auto& event : events) SendAnalyticsEvent(*event);
}

void PlayerModel::CollectPlayerEvent(const PlayerEventBase* event) const {
    if (event) EventStream().Event(*event);
}

} // namespace GameLogic
