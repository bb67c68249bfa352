/*
 * Builds the cells of a flash sale, sells from them and starts them anew when the period ends.
 * RefreshFlashSaleOffers fills the lists of groups and offers, AddFlashSaleGrid makes cells for
 * the board items in them, and a cell's button leads to Purchase, which checks the wallet before
 * the offers manager gets the offer. A poller compares the player's clock with the shared end time
 * and calls OfferExpired, which resets the cells and moves that time on. The lists only grow until
 * Reset, so it has to run before the content is built again.
 */
#include "client/shop/popup/shop_flash_sales.h"

#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/shop/offers/flash_sale_extensions.h"
#include "client/shop/offers/offers_manager.h"
#include "client/shop/popup/shop_purchases.h"
#include "client/ui/navigation/hud.h"
#include "engine/scene/lookup.h"
#include "engine/scene/templates.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/offers/quillory_offer_group_info.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "sdk/features/offers/offer_actions.h"
#include "sdk/features/offers/player_offer_groups.h"

namespace Client {

using namespace GameLogic;
using Vantor::Nullable;
using Vantor::VantTime;

namespace {

constexpr double PollSeconds = 1;

// Not tested for null, so a player must be there; PollRefresh makes sure of it before it gets
// here.
PlayerModel& Player() {
    return *VantorClient::PlayerModel();
}

void RefreshOffersIfDue() {
    // Asked first because this runs for each cell that is built, and the action is only wanted
    // when a refresh is due.
    if (!Player().HasVantOffersToRefresh()) return;

    StaticActionExecutor::Instance().ExecuteAction(Vantor::MakeShared<Vantor::PlayerRefreshVantOffers>());
}

// The epoch stands for no end: there is no activation, or it has no EndAt. The poller skips that
// value, and the title shows no countdown for it.
VantTime ActivationEnd(const Nullable<Vantor::ActivableActivation>& activation) {
    return activation && activation->EndAt ? *activation->EndAt : VantTime::Epoch;
}

VantTime ActivationEnd(const IActiveOfferGroup& group) {
    return ActivationEnd(group.Activation());
}

/// A listed group keeps the activation of when it was listed; at the end of a period the player's own is the next one.
Nullable<Vantor::ActivableActivation> CurrentActivation(const PlayerModel& player, const IActiveOfferGroup& group) {
    // A player without offer groups, or without a state for this one, falls back to the activation
    // of the listed group.
    const Vantor::IPlayerVantOfferGroups* groups = player.OfferGroups();
    const Vantor::VantOfferGroupModelBase* state = groups ? groups->TryGetState(group.Group()) : nullptr;
    return state ? state->LatestActivation : group.Activation();
}

// Diamonds and coins are looked up in the wallet. A price in any other currency gives
// DefinitionMissing, which stops Purchase before it reaches the offers manager.
CheckBeforePurchase CheckWallet(const PlayerModel& player, Currencies currency, int64_t price) {
    switch (currency) {
        case Currencies::Diamonds:
        case Currencies::Coins:
            return player.Wallet->CanAfford(currency, price) ? CheckBeforePurchase::Ok
                                                             : CheckBeforePurchase::NotEnoughCurrency;
        default: return CheckBeforePurchase::DefinitionMissing;
    }
}

} // namespace

// The cells are only forgotten here, not destroyed: they are children of the container, which
// ShopPopup::ClearContent empties.
void ShopFlashSales::Reset() {
    _activeFlashSaleOffers.clear();
    _activeOfferGroups.clear();
    _createdFlashSaleItems.clear();
    _eventSaleCategoryTitle = nullptr;
}

void ShopFlashSales::RefreshFlashSaleOffers(std::string placementId) {
    // Kept even when there is no offers manager, since OfferExpired loads the same placement
    // again.
    _lastOpenedPlacementID = std::move(placementId);
    const IOffersManager* offers = _host.State().OffersManager;
    if (!offers) return;

    const Vantor::OfferPlacementId placement = Vantor::OfferPlacementId::FromString(_lastOpenedPlacementID);
    ActiveOfferGroups groups = OffersExtensions::GetActiveAndUsedOffers(*offers, placement);
    if (groups.empty()) groups = OffersExtensions::GetItemsAtCoolDown(*offers, placement);

    const PlayerModel& player = Player();
    for (const ActiveOfferGroupPtr& group : groups) {
        // The group is kept even if none of its offers passes the conditions, so that OfferExpired
        // can still read its next end.
        _activeOfferGroups.push_back(group);
        for (const ActiveOfferPtr& offer : group->Offers()) {
            if (offer->Info().PlayerConditionsAreFulfilled(player)) _activeFlashSaleOffers.push_back(offer);
        }
    }
}

void ShopFlashSales::AddFlashSaleGrid(const std::string& placementId, Engine::Template& cellTemplate,
                                      QQuickItem& container) {
    // Offers that are already listed are used as they are; the placement is read only when the
    // list is empty.
    if (_activeFlashSaleOffers.empty()) RefreshFlashSaleOffers(placementId);

    for (const ActiveOfferPtr& offer : _activeFlashSaleOffers) {
        const QuilloryOfferInfo& info = offer->Info();
        // A sale needs a stock and a price in a game currency, and only sells board items.
        if (info.InAppProduct || !info.MaxPurchasesPerActivation || !info.Cost()) continue;

        for (const Vantor::Shared<const PlayerReward>& reward : info.OfferRewards()) {
            const auto* item = dynamic_cast<const RewardItem*>(reward.Get());
            if (item) AddFlashSaleCell(item->Item(), offer, cellTemplate, container);
        }
    }
    if (_activeFlashSaleOffers.empty()) Engine::SetActive(&container, false);
}

void ShopFlashSales::AddFlashSaleCell(const ItemDefinition& item, const ActiveOfferPtr& offer,
                                      Engine::Template& cellTemplate, QQuickItem& container) {
    auto* cell = Engine::Instantiate<ShopEntryMergeBoardItem>(&cellTemplate, &container);
    Engine::SetLocalScale(cell, _host.CellScale());
    _createdFlashSaleItems.emplace_back(cell);

    // Each cell overwrites this time, so with offers from several groups the last cell built
    // decides the countdown and the poll.
    _flashSaleExpiresTime = ActivationEnd(offer->ParentGroup());
    if (_eventSaleCategoryTitle) _eventSaleCategoryTitle->SetRefreshInText(_flashSaleExpiresTime);
    // Through the journal, so that the server's checksums agree.
    RefreshOffersIfDue();

    const QuilloryOfferInfo& info = offer->Info();
    // AddFlashSaleGrid has let through only offers with a purchase limit and a cost, so both are
    // read without a test.
    const int32_t maximum = *info.MaxPurchasesPerActivation;
    const int32_t amountLeft = AmountLeft(*offer);
    const Currencies currency = info.Cost()->Currency();
    cell->Show(item, /*showBuyButton=*/offer->CanBePurchased(), /*showInfoButton=*/true);
    // The price to come back to is the one at full stock: for a maximum of 3 it is asked with 3,
    // even if only 1 is left now.
    cell->SetResetValues(maximum, FlashSaleExtensions::GetDynamicFlashSalePrice(*offer, maximum), currency);
    if (offer->CanBePurchased()) {
        cell->SetAmount(amountLeft, /*useItemsLeftFormat=*/true);
        cell->SetPrice(currency, FlashSaleExtensions::GetDynamicFlashSalePrice(*offer, amountLeft));
    } else {
        // An offer that can't be bought reads as out of stock, whatever AmountLeft says.
        cell->SetAmount(0, /*useItemsLeftFormat=*/true);
        cell->DisablePurchaseButton();
    }
    cell->SetHasIndicator(false);

    // The cell is the context object of both connections, so Qt drops them when it is destroyed.
    // The lambdas also hold this, which therefore has to outlive the cells.
    const Engine::Ref<ShopEntryMergeBoardItem> ref = cell;
    QObject::connect(cell, &ShopEntryMergeBoardItem::ButtonPressed, cell,
                     [this, ref, offer] { Purchase(offer, *ref); });
    QObject::connect(cell, &ShopEntryMergeBoardItem::InfoButtonPressed, cell,
                     [this](int itemType) { _purchases.ShowItemInfo(static_cast<ItemType>(itemType)); });
}

// With a limit of 3 and 1 consumed, 3 - 1 = 2 are left. It is worked out from the player at each
// call and not stored, so the callback of a purchase gets the new count.
int32_t ShopFlashSales::AmountLeft(const IActiveOffer& offer) const {
    const QuilloryOfferInfo& info = offer.Info();
    return info.MaxPurchasesPerActivation.ValueOr(0) -
           FlashSaleExtensions::GetConsumedFlashSaleAmounts(Player(), offer.ParentGroup().Group(), info.OfferId);
}

void ShopFlashSales::Purchase(const ActiveOfferPtr& offer, ShopEntryMergeBoardItem& cell) {
    const QuilloryOfferInfo& info = offer->Info();
    const Currencies currency = info.Cost()->Currency();
    // Worked out at the tap and not taken from the cell, because the price depends on how many are
    // left.
    const int64_t price = FlashSaleExtensions::GetDynamicFlashSalePrice(*offer, AmountLeft(*offer));
    const CheckBeforePurchase check = CheckWallet(Player(), currency, price);
    _purchases.ShowPossibleErrorOrWarningFromCheckBeforePurchaseResult(check, currency, price);
    if (check != CheckBeforePurchase::Ok) return;
    IOffersManager* offers = _host.State().OffersManager;
    if (!offers) return;

    // The purchase may end after the cell is gone, so the callback holds a reference that it can
    // test.
    const Engine::Ref<ShopEntryMergeBoardItem> ref = &cell;
    offers->PurchaseOffer(
        info, offer->ParentGroup().Group(),
        [this, ref, offer](const QuilloryOfferInfo& bought, const QuilloryOfferGroupInfo&) {
            if (ref) {
                const int32_t left = AmountLeft(*offer);
                ref->SetAmount(left, /*useItemsLeftFormat=*/true);
                // With nothing left, SetAmount has just hidden the buy button, and SetPrice would
                // show it again.
                if (left > 0) {
                    ref->SetPrice(bought.Cost()->Currency(),
                                  FlashSaleExtensions::GetDynamicFlashSalePrice(*offer, left));
                }
            }
            // Runs after each purchase without asking whether a refresh is due, and also when the
            // cell no longer exists.
            StaticActionExecutor::Instance().ExecuteAction(Vantor::MakeShared<Vantor::PlayerRefreshVantOffers>());
            if (INavigationController* navigation = Engine::FindInScene<INavigationController>()) {
                navigation->RecheckPocketItemIcon();
            }
        },
        [this](const PurchaseResult& result) { _purchases.PurchaseHasFailed(result); });
}

void ShopFlashSales::StartPolling(Engine::Component& owner, QQuickItem& container) {
    // Stops an earlier poller first, so that two never run side by side.
    StopPolling();
    _poller = owner.StartRoutine(PollRefresh(&container));
}

void ShopFlashSales::StopPolling() {
    _poller.Stop();
    _poller = {};
}

Engine::Routine ShopFlashSales::PollRefresh(Engine::Ref<QQuickItem> container) {
    while (container) {
        co_await Engine::WaitSeconds(PollSeconds);
        // Both are looked up anew at each turn. While one is missing the turn is skipped and the
        // loop goes on.
        if (!MainStateManager::Instance() || !VantorClient::PlayerModel()) continue;
        // The end itself still belongs to the period: only a later time counts as over.
        if (_flashSaleExpiresTime == VantTime::Epoch || Player().CurrentTime() <= _flashSaleExpiresTime) continue;

        OfferExpired(*container);
    }
}

void ShopFlashSales::OfferExpired(QQuickItem& container) {
    // Comes before the loop, which reads the activations that a due refresh may change.
    RefreshOffersIfDue();

    VantTime expires = VantTime::Epoch;
    for (const ActiveOfferGroupPtr& group : _activeOfferGroups) {
        const Nullable<Vantor::ActivableActivation> activation = CurrentActivation(Player(), *group);
        // An activation that was ended explicitly has no new period to offer. The cells stay as
        // they are, and the time to wait for is the end of the cooldown, or the epoch without one.
        if (activation && activation->EndedExplicitly) {
            expires = activation->CooldownEndAt.ValueOr(VantTime::Epoch);
            continue;
        }
        expires = ActivationEnd(activation);
        // The list does not tell which group a cell came from, so each group that gets here resets
        // all the cells.
        for (const Engine::Ref<ShopEntryMergeBoardItem>& cell : _createdFlashSaleItems) {
            if (!cell) continue;
            Engine::SetActive(cell, true);
            cell->ResetValues();
        }
    }
    // The last group's end wins.
    _flashSaleExpiresTime = expires;
    if (_eventSaleCategoryTitle) _eventSaleCategoryTitle->SetRefreshInText(_flashSaleExpiresTime);
    // A sale that had nothing to show is built anew, title and poller included, rather than over what is there.
    if (Engine::ChildCount(&container) == 0) return _host.Rebuild();

    Engine::SetActive(&container, true);
    RefreshFlashSaleOffers(_lastOpenedPlacementID);
}

} // namespace Client
