/*
 * Turns the states of the player's offer groups into snapshots for the views, and carries
 * purchases through to their handlers. A listing picks states by placement and phase, then builds
 * groups whose offers hold the price and count of that moment, so views list again on
 * `OffersSetUpdated`. A currency offer is bought by one action. A product offer is prepared by an
 * action, awaited until the server confirms it, started in the store, and kept in `_pendingOffers`
 * by product id until a store event claims it. `Start` subscribes to those events, so it has to
 * run before such a purchase can end.
 */
#include "client/shop/offers/offers_manager.h"

#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/app/session/vantor_utilities.h"
#include "client/shop/iap_manager.h"
#include "engine/frame/routine.h"
#include "logic/actions/shop/offer_actions.h"
#include "logic/player/player_model.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/offers/quillory_offer_group_info.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "sdk/core/logging/clog.h"
#include "sdk/features/offers/offer_actions.h"
#include "sdk/features/offers/player_offer_groups.h"

namespace Client {

using namespace GameLogic;
using Vantor::Nullable;
using Vantor::VantTime;

namespace {

IOffersManager* standInManager = nullptr;

// A snapshot of one offer: price and count are fixed when it is made, while the info and the
// parent are borrowed. `ParentGroup` dereferences `_parent`, so `SetParent` has to come first;
// `ActiveOfferGroup::Make` sees to that.
class ActiveOffer final : public IActiveOffer {
public:
    ActiveOffer(const QuilloryOfferInfo& info, OfferPrice price, Nullable<int32_t> purchasesLeft)
        : _info(&info), _price(std::move(price)), _purchasesLeft(purchasesLeft) {}

    const IActiveOfferGroup& ParentGroup() const override { return *_parent; }
    const IOfferVisuals& Visuals() const override { return *_info; }
    const QuilloryOfferInfo& Info() const override { return *_info; }
    // No limit reads as 0 here, just as a used-up one does, and only `CanBePurchased` tells them
    // apart: unset gives 0 and true, 0 gives 0 and false, 2 gives 2 and true.
    int32_t AvailablePurchases() const override { return _purchasesLeft.ValueOr(0); }
    bool CanBePurchased() const override { return !_purchasesLeft || *_purchasesLeft > 0; }
    const OfferPrice& PurchasePrice() const override { return _price; }

    void SetParent(const IActiveOfferGroup& parent) { _parent = &parent; }

private:
    const IActiveOfferGroup* _parent = nullptr;
    const QuilloryOfferInfo* _info;
    OfferPrice _price;
    Nullable<int32_t> _purchasesLeft;
};

// Has to be owned by a `shared_ptr`, as `Make` arranges: on a group that is not,
// `shared_from_this` in `Offers` throws.
class ActiveOfferGroup final : public IActiveOfferGroup, public std::enable_shared_from_this<ActiveOfferGroup> {
public:
    ActiveOfferGroup(const QuilloryOfferGroupInfo& group, Nullable<Vantor::ActivableActivation> activation)
        : _group(&group), _activation(std::move(activation)) {}

    /// The offers share the group's ownership, so the group is made first and then filled.
    static std::shared_ptr<ActiveOfferGroup> Make(const QuilloryOfferGroupInfo& group,
                                                  Nullable<Vantor::ActivableActivation> activation,
                                                  std::vector<ActiveOffer> offers) {
        auto made = std::make_shared<ActiveOfferGroup>(group, std::move(activation));
        // The vector is not changed after this, so the addresses of its elements, which `Offers`
        // hands out, stay valid as long as the group lives.
        made->_offers = std::move(offers);
        for (ActiveOffer& offer : made->_offers) offer.SetParent(*made);
        return made;
    }

    Vantor::OfferPlacementId Placement() const override { return _group->Placement; }
    std::vector<ActiveOfferPtr> Offers() const override {
        const auto self = shared_from_this();
        std::vector<ActiveOfferPtr> offers;
        // Points to the offer but shares the ownership of the group, so a view that keeps one
        // offer keeps its parent and all its siblings alive.
        for (const ActiveOffer& offer : _offers) offers.push_back(ActiveOfferPtr(self, &offer));
        return offers;
    }
    const IOfferGroupVisuals& Visuals() const override { return *_group; }
    const QuilloryOfferGroupInfo& Group() const override { return *_group; }
    const Nullable<Vantor::ActivableActivation>& Activation() const override { return _activation; }

private:
    const QuilloryOfferGroupInfo* _group;
    Nullable<Vantor::ActivableActivation> _activation;
    std::vector<ActiveOffer> _offers;
};

// How `BuildGroup` fills an offer: `ActiveOnly` prices the active ones and leaves the others
// empty, `Every` prices both, and `Cooldown` gives each the text "0" and no purchases. `Cooldown`
// also makes `List` collect the groups in cooldown instead of the active ones.
enum class Pricing { ActiveOnly, Every, Cooldown };

// Unset means no limit. With a maximum of 3 per activation and 1 bought in the latest one, 2 are
// left; once another limit is reached the answer is 0, whatever that difference is.
Nullable<int32_t> PurchasesLeft(const PlayerModel& player, const QuilloryOfferGroupInfo& group,
                                const QuilloryOfferInfo& offer, const Vantor::VantOfferGroupModelBase& state) {
    // An offer sold out for the player or for its group stays active until the group's next refresh, and buying it
    // again could only fail.
    const Vantor::IPlayerVantOfferGroups* groups = player.OfferGroups();
    if (groups && groups->GetOfferStatus(group, offer, player).AnyPurchaseLimitReached()) return 0;
    // Comes after the check above, because an offer without a maximum per activation can still
    // have reached another limit and would then pass for unlimited.
    if (!offer.MaxPurchasesPerActivation) return {};
    return *offer.MaxPurchasesPerActivation - state.GetOfferNumPurchasedDuringLatestActivation(offer.OfferId);
}

ActiveOfferGroupPtr BuildGroup(const PlayerModel& player, const Vantor::VantOfferGroupModelBase& state,
                               Pricing pricing) {
    // `MatchingStates` has dropped the states without info, so the dereference holds. The cast is
    // unchecked and expects the game's own type of group.
    const auto& group = static_cast<const QuilloryOfferGroupInfo&>(*state.ActivableInfo);
    std::vector<ActiveOffer> offers;
    if (!group.Offers) return ActiveOfferGroup::Make(group, state.LatestActivation, {});
    for (const auto& reference : *group.Offers) {
        // The cast gives null both for a reference that leads nowhere and for an offer of another
        // type, and either is skipped.
        const auto* offer = dynamic_cast<const QuilloryOfferInfo*>(reference.MaybeRef());
        if (!offer) continue;
        const bool active = state.OfferIsActive(offer->OfferId, player);
        // An active offer is listed without asking for its conditions again; an inactive one stays
        // only while the player meets them.
        if (!active && !offer->PlayerConditionsAreFulfilled(player)) continue;

        if (pricing == Pricing::Cooldown) {
            offers.emplace_back(*offer, OfferPrice::OfStore("0"), 0);
        } else if (active || pricing == Pricing::Every) {
            offers.emplace_back(*offer, OffersExtensions::PriceOf(*offer, IAPManager::PurchaseManager()),
                                PurchasesLeft(player, group, *offer, state));
        } else {
            offers.emplace_back(*offer, OfferPrice(), 0);
        }
    }
    return ActiveOfferGroup::Make(group, state.LatestActivation, std::move(offers));
}

// The pointers lead into the player's model, so callers hold the player while they use them and do
// not store them.
std::vector<const Vantor::VantOfferGroupModelBase*> MatchingStates(const PlayerModel& player,
                                                                   const PlacementMatcher& matcher, bool cooldown) {
    std::vector<const Vantor::VantOfferGroupModelBase*> states;
    const Vantor::IPlayerVantOfferGroups* groups = player.OfferGroups();
    if (!groups) return states;
    const VantTime now = player.CurrentTime();
    for (const Vantor::VantOfferGroupModelBase* state :
         cooldown ? groups->GetStates() : groups->GetActiveStates(player)) {
        if (!state->ActivableInfo) continue;
        // `GetStates` is not narrowed to one phase as `GetActiveStates` is, so the cooldown is
        // tested here.
        if (cooldown && !state->IsInCooldown(now)) continue;
        if (matcher(state->ActivableInfo->Placement)) states.push_back(state);
    }
    return states;
}

ActiveOfferGroups List(const PlacementMatcher& matcher, Pricing pricing) {
    ActiveOfferGroups result;
    const auto player = VantorClient::PlayerModel();
    if (!player) return result;
    for (const auto* state : MatchingStates(*player, matcher, pricing == Pricing::Cooldown)) {
        // A matching group is listed even when all its offers were skipped, so a view can meet a
        // group with none.
        result.push_back(BuildGroup(*player, *state, pricing));
    }
    return result;
}

} // namespace

PlacementMatcher OffersExtensions::Matching(Vantor::OfferPlacementId placement) {
    // Captured by value, so the matcher may outlive the argument.
    return [placement](Vantor::OfferPlacementId candidate) { return candidate == placement; };
}

IOffersManager& OffersManager::Offers() {
    if (standInManager) return *standInManager;
    return *Instance();
}

void OffersManager::ReplaceOffersManager(IOffersManager* standIn) {
    standInManager = standIn;
}

void OffersManager::Start() {
    IPurchaseManager& purchases = IAPManager::PurchaseManager();
    _purchaseEvents += purchases.PurchaseCompleted.Subscribe(this, &OffersManager::OnPurchaseComplete);
    _purchaseEvents +=
        purchases.PurchaseEndedWithoutResult.Subscribe(this, &OffersManager::OnPurchaseEndedWithoutResult);
    StartRoutine(RefreshRoutine());
}

void OffersManager::OnBeingDestroyed() {
    // Ends the store's calls into this object here, without waiting for its members to be
    // destroyed.
    _purchaseEvents.Clear();
}

// Refreshes as soon as there is a player and then after each interval, 5 seconds by default. The
// interval is read anew on every turn, so a changed value counts from the next wait.
Engine::Routine OffersManager::RefreshRoutine() {
    co_await VantorUtilities::AwaitPlayer();
    while (true) {
        Refresh();
        co_await Engine::WaitSeconds(_refreshIntervalInSeconds);
    }
}

void OffersManager::Refresh() {
    const auto player = VantorClient::PlayerModel();
    // Asking first keeps the routine from running an action and making the views rebuild on every
    // turn when nothing is due.
    if (!player || !player->HasVantOffersToRefresh()) return;

    StaticActionExecutor::Instance().ExecuteAction(Vantor::MakeShared<Vantor::PlayerRefreshVantOffers>());
    OffersSetUpdated.Invoke(false);
}

bool OffersManager::HasActiveOffers(const PlacementMatcher& placementMatcher) const {
    const auto player = VantorClient::PlayerModel();
    // Counts groups, not offers: an active group whose offers are all sold out still gives true.
    return player && !MatchingStates(*player, placementMatcher, false).empty();
}

Nullable<VantTime> OffersManager::NearestOfferDeadline(const PlacementMatcher& placementMatcher) const {
    const auto player = VantorClient::PlayerModel();
    if (!player) return {};
    Nullable<VantTime> nearest;
    for (const auto* state : MatchingStates(*player, placementMatcher, false)) {
        const Nullable<VantTime> end = state->GetActivationVisibilityEndsAtTime(*player);
        // A group without an end is passed over: of none, 18:00 and 15:00 the result is 15:00, and
        // it stays unset when no group has an end.
        if (end && (!nearest || *end < *nearest)) nearest = end;
    }
    return nearest;
}

ActiveOfferGroups OffersManager::GetActiveOffers(const PlacementMatcher& placementMatcher) const {
    return List(placementMatcher, Pricing::ActiveOnly);
}

ActiveOfferGroups OffersManager::GetActiveAndUsedOffers(const PlacementMatcher& placementMatcher) const {
    return List(placementMatcher, Pricing::Every);
}

ActiveOfferGroups OffersManager::GetItemsAtCooldown(const PlacementMatcher& placementMatcher) const {
    return List(placementMatcher, Pricing::Cooldown);
}

// Whether the offer has a product decides the path. For a product, `offer` and `group` have to
// outlive the whole purchase, because the routine and the waiting handler keep their addresses.
void OffersManager::PurchaseOffer(const QuilloryOfferInfo& offer, const QuilloryOfferGroupInfo& group,
                                  OfferCompletion onCompletion, OfferFailure onFailure, OfferUnfinished onUnfinished) {
    const auto player = VantorClient::PlayerModel();
    if (!player) return;

    if (!offer.InAppProduct) {
        const VantActionResult result = StaticActionExecutor::Instance().ExecuteAction(
            Vantor::MakeShared<PlayerPreparePurchaseSoftCurrencyVantOffer>(group, offer, player->ActiveMergeBoardId));
        if (!result.IsSuccess()) {
            return onFailure(
                PurchaseResult(PurchaseResultStatus::FailedInPurchasing, {}, FailureReason::VantorActionFailed));
        }
        // The buyer's handler runs before the event, on which the views rebuild, so it still finds
        // the view that the purchase came from.
        onCompletion(offer, group);
        OffersSetUpdated.Invoke(true);
        return;
    }

    // A tap that the model would refuse, on an offer that has just reached its limit and is still shown, or while the
    // store handles an earlier purchase of the product, fails quietly: the dry run says why as a warning.
    const auto prepare = Vantor::MakeShared<Vantor::PlayerPreparePurchaseVantOffer>(group, offer);
    if (const VantActionResult refused = StaticActionExecutor::Instance().DryExecuteAction(*prepare);
        !refused.IsSuccess()) {
        CLog::Warning("An offer cannot be bought now [offer={0}][result={1}]", offer.OfferId, refused);
        return onFailure(PurchaseResult(PurchaseResultStatus::FailedInPurchasing, offer.InAppProduct.Key(),
                                        FailureReason::FailedToPrepareOrder));
    }
    // The dry run has just accepted the same action, so a refusal here is unexpected and logged as
    // an error, not as a warning.
    const VantActionResult prepared = StaticActionExecutor::Instance().ExecuteAction(prepare);
    if (!prepared.IsSuccess()) {
        CLog::Error("Failed to purchase offer - failed to prepare offer [result={0}]", prepared);
        return onFailure(PurchaseResult(PurchaseResultStatus::FailedInPurchasing, offer.InAppProduct.Key(),
                                        FailureReason::FailedToPrepareOrder));
    }
    StartRoutine(
        AwaitOrderThenBuy(&offer, &group, std::move(onCompletion), std::move(onFailure), std::move(onUnfinished)));
}

// Waits for the server's confirmation before it turns to the store, so that what the payment
// brings is settled before the player is asked to pay. The handlers are kept only once the store
// has accepted the start.
Engine::Routine OffersManager::AwaitOrderThenBuy(const QuilloryOfferInfo* offer, const QuilloryOfferGroupInfo* group,
                                                 OfferCompletion onCompletion, OfferFailure onFailure,
                                                 OfferUnfinished onUnfinished) {
    const auto& product = static_cast<const InAppProductInfo&>(offer->InAppProduct.Ref());
    const Vantor::InAppProductId productId = product.ProductId;
    while (true) {
        // Fetched anew each frame, as the player may go away between two frames; the routine then
        // ends without calling a handler.
        const auto player = VantorClient::PlayerModel();
        if (!player) co_return;
        const auto* pending = player->PendingDynamicPurchaseContents.TryGetValue(productId);
        // A missing entry and any other status both mean another frame of waiting.
        if (pending && pending->Status == Vantor::PendingDynamicPurchaseContentStatus::ConfirmedByServer) break;
        co_await Engine::EndOfFrame();
    }

    // Nothing is kept in `_pendingOffers` yet, so a purchase that does not start is reported here
    // and leaves no entry behind.
    if (IAPManager::PurchaseManager().BuyProductID(product, group->Placement) != StartPurchaseResult::Ok) {
        co_return onFailure(
            PurchaseResult(PurchaseResultStatus::FailedInPurchasing, productId, FailureReason::FailedToPrepareOrder));
    }
    // One event of the store brings success and failure alike, so both handlers are folded into
    // one.
    auto onResult = [this, offer, group, onCompletion = std::move(onCompletion),
                     onFailure = std::move(onFailure)](const PurchaseResult& result) {
        if (!result.IsSuccess()) return onFailure(result);
        onCompletion(*offer, *group);
        OffersSetUpdated.Invoke(true);
    };
    // Keyed by product, because the store's events name the product and not the offer.
    _pendingOffers[productId] = {std::move(onResult), std::move(onUnfinished)};
}

void OffersManager::OnPurchaseComplete(const PurchaseResult& result) {
    const auto found = _pendingOffers.find(result.ProductId());
    // Purchases that no offer started arrive here too, and are ignored.
    if (found == _pendingOffers.end()) return;
    // Moved out and erased before the call: the handler may lead to a new purchase of the same
    // product, and erasing afterwards could remove that one's entry.
    auto handler = std::move(found->second.OnResult);
    _pendingOffers.erase(found);
    handler(result);
}

void OffersManager::OnPurchaseEndedWithoutResult(const Vantor::InAppProductId& product,
                                                 UnfinishedPurchaseReason reason) {
    const auto found = _pendingOffers.find(product);
    if (found == _pendingOffers.end()) return;
    // The views would wait for good: a deferred purchase is delivered later as a new one, and the others never are.
    auto handler = std::move(found->second.OnUnfinished);
    // This drops `OnResult` as well, so when a deferred purchase is delivered later,
    // `OnPurchaseComplete` finds no entry and the offer's handlers stay silent.
    _pendingOffers.erase(found);
    // The handler is optional, and calling an empty `std::function` would throw.
    if (handler) handler(reason);
}

} // namespace Client
