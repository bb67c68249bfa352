/*
 * Fills one cell of the event shop and carries a press of its buy button through to the reward
 * flight. Initialize stores the offer and the callbacks taken from the menu state, then Refresh
 * looks up the live shop event and SetState derives stock, button and lock from it. A press
 * refreshes once more, runs the purchase callback and lets the goods fly only when that callback
 * reports success. Initialize has to come first, since the other paths do nothing without an
 * offer.
 */
#include "client/events/shop/event_shop_item.h"

#include "client/app/session/vantor_client.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/events/shop/event_shop_popup.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/texts/loc_man.h"
#include "logic/events/shop_events/event_offer_info.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/rewards/rewards.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void EventShopItem::Initialize(const EventOfferInfo& offer, const EventShopMenuState& state,
                               std::function<void()> onPostPurchase) {
    // Kept as a pointer, not a copy, so the offer must outlive this cell.
    _offerInfo = &offer;
    _shopEventId = state.ShopEventId;
    _purchase = state.OfferPurchaseAction;
    _onPostPurchase = std::move(onPostPurchase);
    SetBuyButton(offer);

    const PlayerModel& player = *VantorClient::PlayerModel();
    const auto& rewards = offer.Rewards.OrEmpty();
    // The picture shows the first reward that is not event points. An offer of points alone finds
    // none, and the indicator is hidden.
    const auto shown =
        std::ranges::find_if(rewards, [](const auto& reward) { return !reward.template As<RewardEventPoints>(); });
    SetActive(_indicator, shown != rewards.end());
    if (shown != rewards.end())
        _indicator->SetIndicator(*shown, player, *MenuController::Instance(), DefaultIconLibrary());
    Refresh();
}

// Without a player or a running shop event the cell keeps its last look and its last _canBuy.
void EventShopItem::Refresh() {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    const ShopEventModel* shopEvent = player ? player->ShopEvents->TryGetState(_shopEventId) : nullptr;
    if (shopEvent && _offerInfo) SetState(*shopEvent, *_offerInfo);
}

// The kind of cost picks the button's form. A cost of none of these three kinds leaves the button
// untouched.
void EventShopItem::SetBuyButton(const EventOfferInfo& offer) {
    const ICost* cost = offer.Cost.Get();
    if (const auto* eventCurrency = dynamic_cast<const EventCurrencyCost*>(cost)) {
        _buyButton->SetCurrency(eventCurrency->EventCurrencyId, *VantorClient::PlayerModel());
        _buyButton->SetAmount(eventCurrency->CurrencyAmount);
    } else if (const auto* gameCurrency = dynamic_cast<const GameCurrencyCost*>(cost)) {
        _buyButton->SetCurrencyAndAmount(gameCurrency->Type, gameCurrency->CurrencyAmount);
    } else if (dynamic_cast<const NoCost*>(cost)) {
        _buyButton->SetNoCostCurrency();
    }
}

// An offer without a limit counts as never sold out. With a limit of 3 and 1 consumed, 2 remain
// and the text tells so; at 3 consumed the button goes and the check mark appears.
void EventShopItem::SetState(const ShopEventModel& shopEvent, const EventOfferInfo& offer) {
    const PlayerModel& player = *VantorClient::PlayerModel();
    const auto* offerState = shopEvent.EventOffers.TryGetState(offer.EventOfferId);
    const Nullable<int32_t> limit =
        offer.ActivableParams ? offer.ActivableParams->MaxConsumesPerActivation : Nullable<int32_t>();
    const int32_t consumed = offerState && offerState->LatestActivation ? offerState->LatestActivation->NumConsumed : 0;
    const int32_t remaining = limit ? *limit - consumed : 0;

    // An offer whose activation has ended, as by its total limit, would take the price and give nothing.
    const bool offerActive = offerState && offerState->IsActive(player);
    _canBuy = offerActive && (!limit || remaining > 0);
    SetActive(_buyButton, _canBuy);
    SetActive(_checkMark, limit && remaining <= 0);
    SetActive(_lockedVisuals, !offerState);

    // A single-purchase offer needs no count, because the check mark alone tells that it is gone.
    if (!limit || *limit == 1) return _itemDesc->SetText(QString());
    _itemDesc->SetText(remaining > 0 ? LocMan::GetFormatted("MergeGridShop_ItemsLeft", remaining)
                                     : LocMan::Get("MergeGridShop_OutOfStock"));
}

void EventShopItem::PurchaseButtonPressed() {
    if (MenuController::Instance()->RefusesClick(this) || !_offerInfo) return;
    // Opening the not-enough popup may replace this cell's popup state, so hold on to the callbacks.
    const auto purchase = _purchase;
    const auto after = _onPostPurchase;
    if (!purchase) return;
    // The state may have moved since the last refresh, so _canBuy is worked out again just before
    // it is relied on.
    Refresh();
    if (_canBuy && purchase(*_offerInfo)) FlyTheGoods(*_offerInfo);
    // Runs after a refused purchase too, so the shop's cells follow the current state either way.
    if (after) after();
}

void EventShopItem::FlyTheGoods(const EventOfferInfo& offer) const {
    IRewardsAnimations* animations = RewardAnimationController::Instance();
    if (!animations) return;

    // The points fill the shop's bar, which shows them arriving.
    RewardList goods;
    for (const auto& reward : offer.Rewards.OrEmpty()) {
        if (!reward.As<RewardEventPoints>()) goods.push_back(reward);
    }
    // An offer of nothing but points has nothing to fly.
    if (goods.empty()) return;
    animations->AnimateRewardsCollection(WorldPosition(_indicator->VisualsGroup()), goods, std::nullopt, {});
}

} // namespace Client
