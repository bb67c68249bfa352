/*
 * Opens the special-offers popup, fills it and sees a purchase through to its end. Both openers
 * pass a state made by MakeState, from which PopulateContent takes the offers and the store and
 * builds the packs. A pack's buy event leads to PurchasePack, whose callbacks hide the loader and,
 * unless the purchase failed, ask for a rebuild. A rebuild destroys the packs, so whatever runs
 * later has to check that its popup and pack still exist.
 */
#include "client/shop/offers/shop_offers_popup.h"

#include "client/analytics/analytics_collector.h"
#include "client/analytics/builders/offer_analytics.h"
#include "client/app/screen/fullscreen_loading.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/board/popups/item_info_openers.h"
#include "client/shop/iap_extensions.h"
#include "client/shop/iap_manager.h"
#include "client/shop/offers/offer_impressions.h"
#include "client/shop/offers/offer_purchase_failure.h"
#include "client/shop/offers/offers_popups.h"
#include "client/shop/shop_openers.h"
#include "client/ui/buttons/label_buttons.h"
#include "client/ui/links/surroundings.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "engine/frame/routine.h"
#include "engine/scene/lookup.h"
#include "logic/actions/shop/stock_actions.h"
#include "logic/board/items/item_definition.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/offers/quillory_offer_group_info.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "logic/shop/store_status.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;

namespace {

// The services are borrowed pointers, collected once at opening and used for as long as the popup
// has this state. Without a player the board id is a default one.
ShopOfferPopupMenuState MakeState(bool automaticShow) {
    const auto player = VantorClient::PlayerModel();
    return {
        .PurchaseManager = &IAPManager::PurchaseManager(),
        .AutomaticShow = automaticShow,
        .Menus = MenuController::Instance(),
        .RewardsAnimations = RewardAnimationController::Instance(),
        .OffersManager = &OffersManager::Offers(),
        .LoadingIndicator = FullscreenLoading::Instance(),
        .MergeBoardId = player ? player->ActiveMergeBoardId : MergeBoardId(),
    };
}

} // namespace

void ShowShopOffersPopupMenu(MenuController& menus) {
    menus.Open(MenuTags::shopOffersPopupMenuTag, MakeState(false));
}

bool TryAutoShowShopOffersPopupMenu(MenuController& menus) {
    const auto player = VantorClient::PlayerModel();
    // The player is checked first because the later conditions dereference it.
    if (!player || !IAPManager::PurchaseManager().ReadyForPurchases()) return false;
    if (!OffersExtensions::HasActiveOffers(OffersManager::Offers(),
                                           Vantor::OfferPlacementId::FromString(OfferPlacements::OffersPopup))) {
        return false;
    }
    if (!ProgressState::IsShopOffersAvailable(*player) || !player->StoreStatus->ShouldAutoShowShopOffer(*player)) {
        return false;
    }

    menus.Open(MenuTags::shopOffersPopupMenuTag, MakeState(true));
    return true;
}

void ShopOffersPopup::PopulateContent() {
    // Shown again when a popup that left it in view closes, over what it showed.
    DisposeContent();
    const ShopOfferPopupMenuState& state = MenuState();
    // Refreshed before the groups are read, so that the packs are built from the manager's current
    // offers.
    state.OffersManager->Refresh();
    const ActiveOfferGroups groups = OffersExtensions::GetActiveOffers(*state.OffersManager, PlacementId());
    if (groups.empty()) {
        // Leaves before the opening is recorded: a popup with nothing to show does not run
        // SetShopOfferLastOpened.
        StartRoutine(CloseOnceShown());
        return;
    }

    const PlayerModel& player = *VantorClient::PlayerModel();
    // Read before the action below records this opening, so the packs get the state from before
    // the player came in.
    const bool showRedDot = player.StoreStatus->ShouldShowShopOfferNotification();
    StaticActionExecutor::Instance().ExecuteAction(SetShopOfferLastOpened());

    // Until the store is ready a single notice takes the place of both the packs and the button to
    // the shop. Nothing here waits for the store, so the notice stays until the content is built
    // again.
    if (!state.PurchaseManager->ReadyForPurchases()) {
        QQuickItem* block = Engine::Instantiate(_storeNotReady, _contentMountPoint);
        if (auto* text = qobject_cast<Engine::Label*>(Engine::FindChild(block, "Text"))) {
            text->SetText(QString::fromStdString(LocMan::Get("IAPShopPurchaseStartedError_StoreInitNotCompleted")));
        }
    } else {
        AddItemPacks(groups, showRedDot);
        AddMoreButton();
    }
    Surroundings::NotifyDirector();
}

Engine::Routine ShopOffersPopup::CloseOnceShown() {
    // Going back is refused while the popup is still coming in, and an empty popup would stay.
    co_await Engine::WaitUntil([this] { return !Menus().IsInTransition(); });
    // Another menu may have come on top during the wait; then nothing is closed.
    if (Menus().GetCurrentMenu() == this) CloseMenuButton();
}

void ShopOffersPopup::AddItemPacks(const ActiveOfferGroups& groups, bool showRedDot) {
    const ShopOfferPopupMenuState& state = MenuState();
    for (const ActiveOfferGroupPtr& group : groups) {
        for (const ActiveOfferPtr& offer : group->Offers()) {
            // Sold-out offers get no pack, and no impression is reported for them in this loop.
            if (offer->AvailablePurchases() < 1) continue;

            auto* pack = Engine::Instantiate<ShopOfferItemPack>(_shopEntryItemPack, _contentMountPoint);
            pack->Show(OffersExtensions::PriceOf(offer->Info(), *state.PurchaseManager), offer, showRedDot);
            // The raw pack pointer is held by the pack's own event, so the handler does not
            // outlast the pack it points to.
            pack->PurchaseButtonPressed.SubscribePermanently([this, pack] { PurchasePack(*pack); });
            pack->ItemInfoButtonPressed.SubscribePermanently([this](const ItemDefinition& item) {
                AudioExtensions::Click(SharedAudioPlayer());
                ShowItemInfoPopupMenu(Menus(), item.MergeChain(), item, CurrentPopup::HidesFirst);
            });
            if (IAnalyticsCollector* analytics = AnalyticsCollector::Instance()) {
                GenericAnalyticsExtensions::OfferImpression(*analytics, offer->Info(), PlacementId(),
                                                            state.AutomaticShow);
            }
        }
    }
    // Sent once for the whole set, with the groups as they came, including offers that the loop
    // skipped.
    GenericAnalyticsExtensions::OffersImpressionsToDPL2(*VantorClient::PlayerModel(), groups, state.AutomaticShow);
}

void ShopOffersPopup::AddMoreButton() {
    // The template is optional: without it the popup still shows its packs, just with no way on to
    // the shop.
    if (!_moreButton) return CLog::Log("ShopOffersPopup TweenedButton is null!");

    QQuickItem* more = Engine::Instantiate(_moreButton, _contentMountPoint);
    auto* labeled = Engine::GetComponent<LabeledButton>(more);
    if (!labeled) return CLog::Log("ShopOffersPopup LabeledButton or LabeledButton.Label is null!");
    labeled->Set(
        [this] {
            if (Menus().RefusesClick(this)) return;
            PopMenuAndShowShop(Menus(), ShopMenuContentBlock::Diamonds, false);
        },
        "SpecialOffers_More");
}

void ShopOffersPopup::PurchasePack(ShopOfferItemPack& pack) {
    // Checked before the loader appears, so a refused click leaves nothing to undo.
    if (!AcceptClick()) return;

    const ShopOfferPopupMenuState& state = MenuState();
    state.LoadingIndicator->ShowLoader();
    // The store may answer after the popup has closed or been rebuilt. These references can be
    // tested for that, while the loader and the animations are captured on their own so that they
    // can be used without the popup.
    const Engine::Ref<ShopOffersPopup> self(this);
    const Engine::Ref<ShopOfferItemPack> clicked(&pack);
    // A handle of its own rather than a reference into the pack, since a rebuild during the call
    // would destroy the pack.
    const ActiveOfferPtr offer = pack.Offer();
    ILoadingIndicator* loader = state.LoadingIndicator;
    IRewardsAnimations* animations = state.RewardsAnimations;
    state.OffersManager->PurchaseOffer(
        offer->Info(), offer->ParentGroup().Group(),
        [self, clicked, loader, animations, menus = &Menus()](const QuilloryOfferInfo& bought,
                                                              const QuilloryOfferGroupInfo&) {
            // Each of the three callbacks hides the loader before anything else, even when the
            // popup is gone; otherwise it would stay over the screen.
            loader->HideLoader();
            // Once the rewards have flown home, the popup says what they were.
            const auto told = [self, menus, rewards = RewardsToTellOf(bought)] {
                // The rebuild comes before the rewards are told: Rebuild does nothing unless this
                // popup is the current menu, so a menu opened over it first would put the rebuild
                // off.
                if (self) self->OnPostPurchase();
                ShowPurchaseRewards(*menus, rewards);
            };
            // With the popup or the pack gone there are no cells for the rewards to fly from, so
            // they are told at once.
            if (!self || !clicked) return told();
            // The positions are taken now, while the cells exist; the rebuild inside told destroys
            // them.
            animations->AnimateRewardsCollection(clicked->ItemPositions(), told);
        },
        [self, loader](const PurchaseResult& result) {
            loader->HideLoader();
            if (self) self->PurchaseHasFailed(result);
        },
        [self, loader](UnfinishedPurchaseReason reason) {
            loader->HideLoader();
            if (!self) return;
            ShowOfferPurchaseUnfinished(self->Menus(), reason);
            self->OnPostPurchase();
        });
}

// The packs stay as they are, since there is no rebuild after a failure. When called from
// PurchasePack the loader has already been hidden once.
void ShopOffersPopup::PurchaseHasFailed(const PurchaseResult& result) {
    MenuState().LoadingIndicator->HideLoader();
    ShowOfferPurchaseFailed(Menus(), result);
}

void ShopOffersPopup::Rebuild() {
    // A purchase may end after the popup was closed, or while another covers it: it is built again when shown.
    if (Menus().GetCurrentMenu() != this) return;
    DisposeContent();
    PopulateContent();
}

// Destroys everything under the mount point: packs, store notice and shop button alike. Plain
// pointers to packs are not to be used after this.
void ShopOffersPopup::DisposeContent() {
    Engine::DestroyChildren(_contentMountPoint);
}

// False until Initialize has supplied a manager. It applies the same offers test as the automatic
// opening, but not that one's checks of the store and the player's progress.
bool ShopOffersCheck::IsAvailable() const {
    return _offersManager && OffersExtensions::HasActiveOffers(
                                 *_offersManager, Vantor::OfferPlacementId::FromString(OfferPlacements::OffersPopup));
}

} // namespace Client
