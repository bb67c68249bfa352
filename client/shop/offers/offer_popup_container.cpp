/*
 * Runs an offer group's popup from opening through purchase to rebuilding or closing. The view
 * model is shared by the menu state, the click handlers and the running purchase, and its
 * OfferGroup decides what comes next: a group means the panes are built again, null means the
 * popup closes. A pane's click goes to the model, whose answer returns through a callback that
 * flies the rewards and then resets the content. Purchases end at a later time, so the callbacks
 * check whether the popup and the pane still exist.
 */
#include "client/shop/offers/offer_popup_container.h"

#include "client/app/screen/fullscreen_loading.h"
#include "client/board/popups/item_info_openers.h"
#include "client/shop/iap_extensions.h"
#include "client/shop/offers/offer_popups_library.h"
#include "client/shop/offers/offer_purchase_failure.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "engine/frame/routine.h"
#include "engine/scene/lookup.h"
#include "logic/board/items/item_definition.h"
#include "logic/player/rewards/rewards.h"
#include "logic/shop/offers/quillory_offer_group_info.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace GameLogic;

void ShowOfferGroupPopup(MenuController& menus, const ActiveOfferGroupPtr& group) {
    IOffersManager& offers = OffersManager::Offers();
    offers.Refresh();

    // The group's id is in the tag, so two groups that share a container template still get a menu
    // each.
    const std::string tag = Vantor::Format("dynamic:Offers:{0}", group->Group().GroupId);
    IMenuSection* section = menus.FindMenuWithTag(tag, OfferPopups().GetContainer(group->Visuals()));
    if (!section) return;

    // Has to be owned by a shared pointer, because PurchaseOffer calls shared_from_this.
    auto model = std::make_shared<OffersPopupViewModel>();
    model->Menus = &menus;
    model->OffersManager = &offers;
    model->LoadingIndicator = FullscreenLoading::Instance();
    model->OfferGroup = group;
    menus.PushAndShow(*section, CurrentPopup::StaysVisible, OfferPopupMenuState{std::move(model)});
}

void OffersPopupViewModel::PurchaseOffer(const ActiveOfferPtr& activeOffer, std::function<void(bool)> onComplete) {
    LoadingIndicator->ShowLoader();
    // The success handler clears OfferGroup, yet needs the old group's placement and id to find
    // its successor.
    const ActiveOfferGroupPtr group = OfferGroup;
    OffersManager->PurchaseOffer(
        activeOffer->Info(), group->Group(),
        [self = shared_from_this(), group, onComplete](const QuilloryOfferInfo&, const QuilloryOfferGroupInfo&) {
            self->LoadingIndicator->HideLoader();
            self->OffersManager->Refresh();
            // Null is the answer unless the search below finds the same group with something left
            // to buy; a group that has vanished and one that is sold out therefore end alike.
            self->OfferGroup = nullptr;
            for (const ActiveOfferGroupPtr& refreshed :
                 OffersExtensions::GetActiveOffers(*self->OffersManager, group->Placement())) {
                if (refreshed->Group().GroupId != group->Group().GroupId) continue;
                const auto offers = refreshed->Offers();
                if (std::ranges::any_of(offers, [](const ActiveOfferPtr& offer) { return offer->CanBePurchased(); })) {
                    self->OfferGroup = refreshed;
                    break;
                }
            }
            // Comes last, since the callback leads to ResetContent, which reads OfferGroup.
            onComplete(true);
        },
        [self = shared_from_this(), onComplete](const PurchaseResult& result) {
            self->LoadingIndicator->HideLoader();
            ShowOfferPurchaseFailed(*self->Menus, result);
            onComplete(false);
        },
        [self = shared_from_this(), onComplete](UnfinishedPurchaseReason reason) {
            self->LoadingIndicator->HideLoader();
            ShowOfferPurchaseUnfinished(*self->Menus, reason);
            onComplete(false);
        });
}

void OffersPopupViewModel::ShowItemInfo(const RewardPtr& reward) const {
    const auto* item = dynamic_cast<const RewardItem*>(reward.Get());
    // Rewards that are not items have no information popup, so the click does nothing.
    if (!item) return;

    ShowShopItemInfoPopupMenu(*Menus, item->Item().MergeChain(), item->Item(), CurrentPopup::StaysVisible);
}

void OfferPopupContainer::PopulateContent() {
    // Content may still stand from an earlier showing, and would be doubled without this.
    DisposeContent();
    const OffersPopupViewModel& model = *MenuState().Model;
    // Shown again over a group that was sold out while the popup was covered.
    if (!model.OfferGroup) return CloseOnceShown();
    const OfferUiServices services = model.UiServices();
    const IActiveOfferGroup& group = *model.OfferGroup;

    for (const ActiveOfferPtr& offer : group.Offers()) {
        // Offers that cannot be bought get no pane: of three offers with one sold out, two are
        // drawn.
        if (offer->CanBePurchased()) AddPane(offer, services);
    }

    const auto title = group.Visuals().GroupTitleLocId();
    // A group without a title gets no header, and so no close button from it either.
    if (title && !title->empty()) {
        auto* header =
            Engine::Instantiate<OfferHeader>(OfferPopups().GetOfferGroupHeader(group.Visuals()), _headerMountPoint);
        header->Text(LocMan::Get(*title));
        _paneClicks += header->CloseButtonClicked.Subscribe([this] { CloseMenuButton(); });
    }
    Engine::Instantiate(OfferPopups().GetOfferGroupBackground(group.Visuals()), _backgroundMountPoint);
}

void OfferPopupContainer::AddPane(const ActiveOfferPtr& offer, const OfferUiServices& services) {
    auto* pane = Engine::Instantiate<OfferPane>(services.PopupsLibrary->GetOfferPane(offer->Visuals()), _mountPoint);
    pane->Initialize(offer, services, _offersUiOptions ? _offersUiOptions->PaneScale() : 1);

    // These references can be tested after their objects are gone, which a raw pointer captured by
    // the callbacks could not.
    const Engine::Ref<OfferPopupContainer> self(this);
    const Engine::Ref<OfferPane> clicked(pane);
    _paneClicks +=
        pane->PurchaseButtonClicked.Subscribe([self, clicked, model = MenuState().Model](const ActiveOfferPtr& bought) {
            // Keeps a second click on this pane from starting another purchase while the first is
            // running.
            clicked->InteractionEnabled = false;
            model->PurchaseOffer(bought, [self, clicked, menus = model->Menus, bought](bool succeeded) {
                if (!self) return;
                // Nothing was won, so there is no flight to wait for.
                if (!succeeded) return self->ResetContent();
                // Once the rewards have flown home, the popup says what they were.
                const auto told = [self, menus, rewards = RewardsToTellOf(bought->Info())] {
                    // Must precede the telling, because ResetContent does nothing once another
                    // menu is on top.
                    if (self) self->ResetContent();
                    if (menus) ShowPurchaseRewards(*menus, rewards);
                };
                // Without the pane there are no cells to fly from, so the flight is skipped and
                // the rewards are told at once.
                if (!clicked) return told();
                clicked->AnimateRewards(told);
            });
        });
    _paneClicks += pane->InfoButtonClicked.Subscribe(
        [model = MenuState().Model](const RewardPtr& reward) { model->ShowItemInfo(reward); });
}

void OfferPopupContainer::DisposeContent() {
    // Handlers go before the panes and the header that raise their events.
    _paneClicks.Clear();
    for (QQuickItem* child : Engine::ChildrenOf(_mountPoint)) {
        // Children of the mount point that are not panes belong to the layout and stay.
        if (Engine::GetComponent<OfferPane>(child)) Engine::DestroyObject(child);
    }
    Engine::DestroyChildren(_headerMountPoint);
    Engine::DestroyChildren(_backgroundMountPoint);
}

void OfferPopupContainer::ResetContent() {
    // A purchase may end after the player has closed the popup, or while another covers it; popping then would
    // take someone else's popup, or leave the stack waiting for a transition that never comes.
    if (Menus().GetCurrentMenu() != this) return;
    // A missing state is tested first, since the model is reached through it.
    if (!HasMenuState() || !MenuState().Model->OfferGroup) return Menus().PopMenuAndShowPrevious();

    DisposeContent();
    PopulateContent();
}

void OfferPopupContainer::CloseOnceShown() {
    StartRoutine([this]() -> Engine::Routine {
        // PopulateContent may run while the popup is still being shown, so the pop waits for the
        // transition to end. The menu is checked again afterwards, as another may have come on top
        // during the wait.
        co_await Engine::WaitUntil([this] { return !Menus().IsInTransition(); });
        if (Menus().GetCurrentMenu() == this) Menus().PopMenuAndShowPrevious();
    });
}

} // namespace Client
