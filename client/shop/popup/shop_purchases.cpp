/*
 * Fills the shop with cells and offer panes, and carries a press on one of them through to its
 * outcome. A purchase with in-game currency runs within the press: check, warning or action, then
 * the cell is redrawn. A purchase with real money only starts there and ends later, for an offer
 * in the callbacks given to the offers manager, for a store product in PurchaseHasBeenCompleted or
 * PurchaseEndedWithoutResult. For the store road, the pressed cell, its product and the fact of
 * waiting are kept in members between the two halves. Services and board are read from the host's
 * state, and messages open on the host's menu stack.
 */
#include "client/shop/popup/shop_purchases.h"

#include "client/analytics/analytics_collector.h"
#include "client/analytics/builders/offer_analytics.h"
#include "client/app/screen/fullscreen_loading.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/board/flights/rewards_animations.h"
#include "client/board/popups/item_info_openers.h"
#include "client/board/popups/not_enough_openers.h"
#include "client/shop/offers/offer_impressions.h"
#include "client/shop/offers/offer_pane.h"
#include "client/shop/offers/offer_popups_library.h"
#include "client/shop/offers/offer_purchase_failure.h"
#include "client/shop/offers/offer_ui_services.h"
#include "client/shop/offers/offers_list_container.h"
#include "client/shop/offers/offers_manager.h"
#include "client/shop/purchase_manager.h"
#include "client/shop/shop_openers.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/lookup.h"
#include "engine/scene/templates.h"
#include "logic/actions/board/buy_actions.h"
#include "logic/actions/shop/stock_actions.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/in_app_product_info.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;
using Vantor::Shared;

namespace {

constexpr std::string_view OkKey = "ShopWarningOrError_Ok";

/// The energy of a pack that is not an energy item.
constexpr int64_t DefaultEnergyAmount = 100;

// A check result that is answered with a plain message, and the text keys of that message.
struct Warning {
    CheckBeforePurchase Result;
    std::string_view TitleKey;
    std::string_view DescriptionKey;
};

// A result with no row here, other than NotEnoughCurrency, shows nothing and lets the purchase go
// on. A new result that has to stop a purchase therefore needs a row.
constexpr Warning Warnings[] = {
    {CheckBeforePurchase::NegativePrice, "ShopWarningOrError_TitleIncorrectPrice",
     "ShopWarningOrError_DescriptionIncorrectPrice"},
    {CheckBeforePurchase::MaxAmountAlreadyBought, "ShopWarningOrError_TitleMaxBought",
     "ShopWarningOrError_DescriptionMaxBought"},
    {CheckBeforePurchase::DefinitionMissing, "ShopWarningOrError_TitleDefinitionMissing",
     "ShopWarningOrError_DescriptionDefinitionMissing"},
    {CheckBeforePurchase::NoEventOngoing, "ShopWarningOrError_TitleNoEvent", "ShopWarningOrError_DescriptionNoEvent"},
};

// Fetched anew at each use instead of being held, so a callback that runs later works on the model
// of that moment. A player model has to be loaded.
PlayerModel& Player() {
    return *VantorClient::PlayerModel();
}

// A price of 50 diamonds against a balance of 30 gives 20. Nothing is clamped, so a balance above
// the price gives a negative number; the caller asks only after the check has said
// NotEnoughCurrency. Currencies other than diamonds and coins give 0.
int64_t MissingAmount(const PlayerModel& player, Currencies currency, int64_t price) {
    switch (currency) {
        case Currencies::Diamonds: return price - player.Wallet->GetAmountOfDiamonds();
        case Currencies::Coins: return price - player.Wallet->GetAmountOfCoins();
        default: return 0;
    }
}

// Does nothing in a scene that has no navigation controller.
void RecheckHud(bool shopRedDot) {
    INavigationController* navigation = Engine::FindInScene<INavigationController>();
    if (!navigation) return;

    navigation->RecheckPocketItemIcon();
    if (shopRedDot) navigation->RecheckShopRedDotIndicator();
}

} // namespace

// The cell is both sender and context of its connections, so they end with it. The handlers hold
// the shop item by shared pointer but `this` as a plain pointer, so the cell must not outlive this
// object.
ShopEntryMergeBoardItem& ShopPurchases::AddMergeBoardItem(Engine::Template& cellTemplate, const ItemDefinition& item,
                                                          Shared<const IShopItem> shopItem, ShopItemId shopItemId,
                                                          Currencies currency, int64_t price, int32_t amountLeft,
                                                          bool redDot, QQuickItem& container) {
    auto* cell = Engine::Instantiate<ShopEntryMergeBoardItem>(&cellTemplate, &container);
    Engine::SetLocalScale(cell, _host.CellScale());
    cell->Show(item, /*showBuyButton=*/true, /*showInfoButton=*/true);
    cell->SetPrice(currency, price);
    cell->SetAmount(amountLeft, /*useItemsLeftFormat=*/true);
    cell->SetHasIndicator(redDot);

    const Engine::Ref<ShopEntryMergeBoardItem> ref = cell;
    QObject::connect(cell, &ShopEntryMergeBoardItem::ButtonPressed, cell, [this, ref, shopItem, shopItemId] {
        // The definition is the one the cell holds at the press, while the shop item and its id
        // are those it was made with. The dot goes out after the press whether or not anything was
        // bought.
        ProcessBuyItem(*ref->Definition(), *shopItem, shopItemId, *ref);
        ref->SetHasIndicator(false);
    });
    QObject::connect(cell, &ShopEntryMergeBoardItem::InfoButtonPressed, cell,
                     [this](int itemType) { ShowItemInfo(static_cast<ItemType>(itemType)); });
    return *cell;
}

// Lists every row it is given, energy item or not: an EnergyItem with an EnergyAmount of 30 shows
// 30, and a row of another kind shows the default of 100. The price is the one that holds for the
// player when the cell is made.
void ShopPurchases::AddEnergyGridBlocks(Engine::Template& cellTemplate, const ShopExtensions::Rows& energyItems,
                                        QQuickItem& container) {
    for (const ShopItemInfo* info : energyItems) {
        auto* cell = Engine::Instantiate<ShopEntryIcon>(&cellTemplate, &container);
        const auto* energy = info->ActualItem.As<EnergyItem>();
        Engine::SetLocalScale(cell, _host.CellScale());
        const ShopPrice price = info->ActualItem->GetPrice(Player());
        cell->ShowEnergy(price.Currency, price.Amount, energy ? energy->EnergyAmount : DefaultEnergyAmount);

        // The handler keeps its own copies of the item reference and the key, so a press does not
        // reach back into the row.
        const Engine::Ref<ShopEntryIcon> ref = cell;
        QObject::connect(
            cell, &ShopEntryIcon::Clicked, cell,
            [this, ref, item = info->ActualItem, id = info->ConfigKey] { ProcessBuyItem(*item, id, *ref); });
    }
}

// The price shown comes from the purchase manager, not from the product's row, so the host's state
// must hold a manager whenever there are items.
void ShopPurchases::AddInAppEntriesBlock(Engine::Template& cellTemplate, const std::vector<const RealMoneyItem*>& items,
                                         QQuickItem& container) {
    for (const RealMoneyItem* item : items) {
        auto* cell = Engine::Instantiate<ShopEntryIcon>(&cellTemplate, &container);
        const InAppProductInfo& product = item->Product();
        Engine::SetLocalScale(cell, _host.CellScale());
        cell->Show(product, _host.State().PurchaseManager->GetPrice(product), /*showBuyButton=*/true);

        const Engine::Ref<ShopEntryIcon> ref = cell;
        // Only the product's key is captured. If the key has left the config by the time of the
        // press, the press does nothing.
        QObject::connect(cell, &ShopEntryIcon::Clicked, cell, [this, ref, id = product.ConfigKey()] {
            // The config may have changed since the cell was made.
            if (const InAppProductInfo* row = Player().Config().InAppProducts.TryGetValue(id)) BuyInStore(*row, *ref);
        });
    }
}

// Flattens the groups, in their order, into one list of the offers that can be bought now, and has
// one container page through them.
void ShopPurchases::AddInAppItemPackEntriesBlock(Engine::Template& listTemplate, const ActiveOfferGroups& groups,
                                                 float paneScale, QQuickItem& mount) {
    // Drops the subscriptions to an earlier list, which would otherwise pile up with each rebuild
    // of the shop.
    _paneClicks.Clear();
    std::vector<ActiveOfferPtr> offers;
    for (const ActiveOfferGroupPtr& group : groups) {
        for (const ActiveOfferPtr& offer : group->Offers()) {
            if (offer->CanBePurchased()) offers.push_back(offer);
        }
    }

    auto* list = Engine::Instantiate<OffersListContainer>(&listTemplate, &mount);
    list->Initialize(OfferUiServices::OfScene(), paneScale, offers);
    _paneClicks += list->PurchaseClicked.Subscribe([this](const OffersListContainer::PurchaseContext& context) {
        BuyOffer(context.Offer, context.RewardsAnimator);
    });
    // Rewards that are not items have no info popup, so a click on one is ignored.
    _paneClicks += list->InfoClicked.Subscribe([this](const RewardPtr& reward) {
        if (const auto* item = dynamic_cast<const RewardItem*>(reward.Get())) ShowItemInfo(item->Item().ConfigKey);
    });

    // The shop's offers count as shown of themselves.
    if (IAnalyticsCollector* analytics = AnalyticsCollector::Instance()) {
        for (const ActiveOfferGroupPtr& group : groups) {
            for (const ActiveOfferPtr& offer : group->Offers()) {
                GenericAnalyticsExtensions::OfferImpression(*analytics, offer->Info(), group->Placement(),
                                                            /*automaticShow=*/true);
            }
        }
    }
    GenericAnalyticsExtensions::OffersImpressionsToDPL2(Player(), groups, /*shownAutomatically=*/true);
}

// Exactly one loader is shown here and each of the three outcomes hides it: bought, failed, or
// ended unfinished. Without an offers manager the press does nothing.
void ShopPurchases::BuyOffer(const ActiveOfferPtr& offer, Engine::Ref<OfferPane> pane) {
    IOffersManager* offers = _host.State().OffersManager;
    if (!offers) return;
    ILoadingIndicator* loader = _host.State().LoadingIndicator;
    // Shown before the purchase is asked for, so that an outcome reported during the call would
    // still find it up and hide it.
    if (loader) loader->ShowLoader();
    // The offer may be bought once the shop has closed and gone: the loader and the messages go on without it.
    const std::weak_ptr<const bool> shop = _lifetime;
    // The callbacks take the loader and the menu stack as captured pointers, so that they need not
    // go through `this`. The host may be reached only after `shop` has been found not expired.
    offers->PurchaseOffer(
        offer->Info(), offer->ParentGroup().Group(),
        [this, shop, loader, pane, menus = &_host.Stack()](const QuilloryOfferInfo& bought,
                                                           const QuilloryOfferGroupInfo&) {
            if (loader) loader->HideLoader();
            // Once the rewards have flown home, the shop says what they were.
            const auto told = [this, shop, menus, rewards = RewardsToTellOf(bought)] {
                if (!shop.expired()) _host.OnPostPurchase();
                ShowPurchaseRewards(*menus, rewards);
            };
            // With the pane gone there is nothing for the rewards to fly from, so the rebuild and
            // the reward popup come at once. Otherwise the pane is handed `told` to run after its
            // animation.
            if (!pane) return told();
            pane->AnimateRewards(told);
        },
        [loader, menus = &_host.Stack()](const PurchaseResult& result) {
            if (loader) loader->HideLoader();
            ShowOfferPurchaseFailed(*menus, result);
        },
        [this, shop, loader, menus = &_host.Stack()](UnfinishedPurchaseReason reason) {
            if (loader) loader->HideLoader();
            // A deferred purchase gets a message and leaves the content as it is. Any other reason
            // gets no message, and the shop is rebuilt if it still exists.
            if (reason == UnfinishedPurchaseReason::Deferred) return ShowOfferPurchaseUnfinished(*menus, reason);
            if (!shop.expired()) _host.OnPostPurchase();
        });
}

// Plays the sound of the press besides asking the item, so it belongs once at the start of each
// purchase.
CheckBeforePurchase ShopPurchases::PreCheckForBuy(const IShopItem& shopItem) {
    AudioExtensions::Click(SharedAudioPlayer());
    return shopItem.CallBeforePurchase(Player());
}

// Returns true when the player has been told why the purchase cannot go on, and the caller must
// then stop. False means that there was nothing to say.
bool ShopPurchases::ShowPossibleErrorOrWarningFromCheckBeforePurchaseResult(CheckBeforePurchase result,
                                                                            Currencies currency, int64_t price) {
    MenuController& menus = _host.Stack();
    if (result == CheckBeforePurchase::NotEnoughCurrency) {
        // With a price of 120 coins and a balance of 90, the popup gets the cost of 120 and the
        // missing 30. The shop is closed first, because CloseShop goes back and the new popup
        // should not yet be on the stack then.
        const int64_t missing = MissingAmount(Player(), currency, price);
        _host.CloseShop();
        ShowNotEnoughSomethingPopupMenu(menus, GameCurrencyCost(currency, price), missing);
        return true;
    }
    for (const Warning& warning : Warnings) {
        if (warning.Result != result) continue;

        ShowShopWarningOrErrorPopupMenu(menus, LocMan::Get(warning.TitleKey), LocMan::Get(warning.DescriptionKey),
                                        LocMan::Get(OkKey));
        return true;
    }
    return false;
}

// Takes the currency and price from the item as they stand for the player now.
bool ShopPurchases::ShowPossibleErrorOrWarningFromCheckBeforePurchaseResult(CheckBeforePurchase result,
                                                                            const IShopItem& shopItem) {
    const ShopPrice price = shopItem.GetPrice(Player());
    return ShowPossibleErrorOrWarningFromCheckBeforePurchaseResult(result, price.Currency, price.Amount);
}

// Hands over only the item's id and the board of this opening, not the price that the cell shows.
// Every result but Success counts as a refusal.
bool ShopPurchases::TryToBuyItem(ShopItemId shopItemId) {
    const Vantor::VantActionResult result = StaticActionExecutor::Instance().ExecuteAction(
        TryMasterFunctionsBuyWithToyCurrency(shopItemId, _host.State().MergeBoardId));
    return result == ActionResult::Success;
}

void ShopPurchases::ProcessBuyItem(const ItemDefinition& item, const IShopItem& shopItem, ShopItemId shopItemId,
                                   ShopEntryMergeBoardItem& cell) {
    if (ShowPossibleErrorOrWarningFromCheckBeforePurchaseResult(PreCheckForBuy(shopItem), shopItem)) return;

    // A refused purchase, such as of an item that is no longer on sale, still shows the item's state, but flies
    // nothing.
    const bool bought = TryToBuyItem(shopItemId);
    // Price and stock are asked for again because the purchase may have changed both: an item with
    // 3 left, of which one was bought, now shows 2.
    const ShopPrice price = shopItem.GetPrice(Player());
    DoVisualUpdatesAfterPurchase(item.ConfigKey, price.Currency, price.Amount, shopItem.GetAmountsLeft(Player()), cell,
                                 bought);
    RecheckHud(/*shopRedDot=*/true);
}

// The result of the purchase is not looked at, since the cell is redrawn either way with the price
// that holds afterwards. Energy has no flight and no stock count to update.
void ShopPurchases::ProcessBuyItem(const IShopItem& shopItem, ShopItemId shopItemId, ShopEntryIcon& cell) {
    if (ShowPossibleErrorOrWarningFromCheckBeforePurchaseResult(PreCheckForBuy(shopItem), shopItem)) return;

    TryToBuyItem(shopItemId);
    const ShopPrice price = shopItem.GetPrice(Player());
    const auto* energy = dynamic_cast<const EnergyItem*>(&shopItem);
    cell.ShowEnergy(price.Currency, price.Amount, energy ? energy->EnergyAmount : DefaultEnergyAmount);
}

// The cell's price and amount are set in any case. The flight needs more: `animate`, an item type
// other than None, a definition in the config and an animations service.
void ShopPurchases::DoVisualUpdatesAfterPurchase(ItemType itemType, Currencies currency, int64_t price,
                                                 int32_t amountLeft, ShopEntryMergeBoardItem& cell, bool animate) {
    cell.SetPrice(currency, price);
    cell.SetAmount(amountLeft, /*useItemsLeftFormat=*/true);
    if (!animate || itemType == ItemType::None) return;
    IRewardsAnimations* animations = _host.State().RewardsAnimations;
    const ItemDefinition* definition = Player().Config().LookupItem(itemType);
    if (!animations || !definition) return;

    // The shop's items always fly as the garage's, whichever board the shop was opened from.
    const RewardList rewards{Vantor::MakeShared<RewardItem>(MergeBoardId::Garage, *definition, 1,
                                                            /*fromSupport=*/false, CurrencySource::Unknown)};
    // The empty last argument means that nothing waits for the landing, unlike a store purchase,
    // which tells of its rewards then.
    animations->AnimateRewardsCollection(cell.IconPosition(), rewards, std::nullopt, {});
}

void ShopPurchases::BuyInStore(const InAppProductInfo& product, ShopEntryIcon& cell) {
    // Both are noted before the store is asked, since the completion looks up here what to fly and
    // from which cell. A later purchase overwrites them.
    _currentProduct = product.ConfigKey();
    _currentIconEntry = &cell;
    // The placement is the garage shop's, whichever view or board the shop was opened with.
    const StartPurchaseResult started = _host.State().PurchaseManager->BuyProductID(
        product, Vantor::OfferPlacementId::FromString(OfferPlacements::GarageShop));
    // A purchase that did not start shows no loader and sets no wait, so there is nothing to undo.
    if (started != StartPurchaseResult::Ok) return;

    _awaitingStore = true;
    if (ILoadingIndicator* loader = _host.State().LoadingIndicator) loader->ShowLoader();
}

// Ends the wait first, so that a following StopWaiting or PurchaseEndedWithoutResult finds nothing
// to do. A failure goes no further than its message.
void ShopPurchases::PurchaseHasBeenCompleted(const PurchaseResult& result) {
    _awaitingStore = false;
    if (ILoadingIndicator* loader = _host.State().LoadingIndicator) loader->HideLoader();
    if (!result.IsSuccess()) return PurchaseHasFailed(result);

    // Once the rewards have flown home, or at once when nothing flies, the shop says what the product brought.
    const InAppProductInfo* bought = Player().Config().InAppProducts.TryGetValue(result.ProductId());
    const auto told = [menus = &_host.Stack(), rewards = bought ? bought->Rewards() : RewardList()] {
        ShowPurchaseRewards(*menus, rewards);
    };
    const InAppProductInfo* product = Player().Config().InAppProducts.TryGetValue(_currentProduct);
    IRewardsAnimations* animations = _host.State().RewardsAnimations;
    // Without a cell to fly from, a known product or an animations service, the reward popup opens
    // directly.
    if (!_currentIconEntry || !product || !animations) return told();

    RewardList rewards;
    // Only the product's currencies fly; the popup afterwards gets the full reward list.
    for (const Shared<const CurrencyReward>& currency : product->Currencies()) {
        rewards.push_back(
            PlayerReward::FromCurrency(currency->Currency(), currency->Amount, CurrencySource::IAPShopOfferPurchase));
    }
    animations->AnimateRewardsCollection(Engine::WorldPosition(_currentIconEntry), rewards, std::nullopt, told);
}

void ShopPurchases::PurchaseEndedWithoutResult(const Vantor::InAppProductId&, UnfinishedPurchaseReason reason) {
    // Another view's purchase, or one that the store offers again from an earlier run, is that view's business.
    if (!std::exchange(_awaitingStore, false)) return;

    if (ILoadingIndicator* loader = _host.State().LoadingIndicator) loader->HideLoader();
    // Deferred is answered with a message alone; the other reasons rebuild the content without
    // one.
    if (reason == UnfinishedPurchaseReason::Deferred) return ShowOfferPurchaseUnfinished(_host.Stack(), reason);
    _host.OnPostPurchase();
}

// Hides the loader itself and so does not rely on its caller having done so.
void ShopPurchases::PurchaseHasFailed(const PurchaseResult& result) {
    if (ILoadingIndicator* loader = _host.State().LoadingIndicator) loader->HideLoader();
    ShowOfferPurchaseFailed(_host.Stack(), result);
}

// Gives up the wait without a message or a rebuild. It does not cancel the purchase in the store:
// a completion that comes later is still handled, while an ending without a result is then
// ignored. The loader of an offer is not touched, as BuyOffer never sets the flag.
void ShopPurchases::StopWaiting() {
    if (!std::exchange(_awaitingStore, false)) return;

    if (ILoadingIndicator* loader = _host.State().LoadingIndicator) loader->HideLoader();
}

// Only runs the action for the board of this opening. The result is dropped and no cell is redrawn
// here.
void ShopPurchases::RefreshFlashDeals() {
    StaticActionExecutor::Instance().ExecuteAction(ForceResetRotatingOffer(_host.State().MergeBoardId));
}

// Serves the info buttons of board item cells and the item rewards of offers alike. The click
// sounds even when the config has no such item, in which case a warning is logged and no popup
// opens.
void ShopPurchases::ShowItemInfo(ItemType itemType) const {
    AudioExtensions::Click(SharedAudioPlayer());
    const ItemDefinition* item = Player().Config().LookupItem(itemType);
    if (!item) return Vantor::CLog::Warning("[Shop] No definition of [item={0}] to show", itemType);

    ShowShopItemInfoPopupMenu(_host.Stack(), item->MergeChain(), *item, CurrentPopup::HidesFirst);
}

} // namespace Client
