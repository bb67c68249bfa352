#include "client/shop/offers/shop_offer_groups_popup.h"

#include "client/board/flights/reward_animation_controller.h"
#include "client/shop/offers/offer_purchase_failure.h"
#include "client/shop/offers/offers_popups.h"
#include "engine/frame/routine.h"
#include "engine/scene/lookup.h"
#include "engine/scene/templates.h"
#include "logic/shop/offers/quillory_offer_group_info.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;

bool TryToShowShopOfferGroupPopupMenu(MenuController& menus) {
    IOffersManager& offers = OffersManager::Offers();
    offers.Refresh();
    if (!OffersExtensions::HasActiveOffers(offers,
                                           Vantor::OfferPlacementId::FromString(OfferPlacements::OffersPopup))) {
        return false;
    }

    menus.Open(MenuTags::shopOfferGroupsPopupMenuTag,
               ShopOfferGroupsMenuState{
                   .OffersManager = &offers,
                   .RewardsAnimations = RewardAnimationController::Instance(),
                   .PoolManager = GameObjectPoolManager::Instance(),
               },
               CurrentPopup::HidesFirst);
    return true;
}

void ShopOfferGroupsPopup::PopulateContent() {
    // Shown again when a popup that left it in view closes, over what it showed.
    DisposeContent();
    const ShopOfferGroupsMenuState& state = MenuState();
    state.OffersManager->Refresh();
    const ActiveOfferGroups groups = OffersExtensions::GetActiveOffers(*state.OffersManager, OfferPlacementId());
    if (groups.empty()) {
        StartRoutine(CloseOnceShown());
        return;
    }

    for (const ActiveOfferGroupPtr& group : groups) {
        for (const ActiveOfferPtr& offer : group->Offers()) {
            auto* element = Engine::Instantiate<ShopOfferElement>(_offerElement, _contentMountPoint);
            element->Initialize(offer->Info(), offer->PurchasePrice(), state.PoolManager);
            // An offer that is used up stays listed, saying so in place of a button that could only fail.
            const bool purchasable = offer->CanBePurchased();
            Engine::SetActive(Engine::FindChild(element, "BuyBundle"), purchasable);
            Engine::SetActive(Engine::FindChild(element, "SoldOut"), !purchasable);
            const Engine::Ref<ShopOfferElement> ref(element);
            element->PurchaseButtonClicked.SubscribePermanently([this, offer, ref] { Purchase(offer, ref); });
        }
    }
}

Engine::Routine ShopOfferGroupsPopup::CloseOnceShown() {
    // Going back is refused while the popup is still coming in, and an empty popup would stay.
    co_await Engine::WaitUntil([this] { return !Menus().IsInTransition(); });
    if (Menus().GetCurrentMenu() == this) CloseMenuButton();
}

void ShopOfferGroupsPopup::Purchase(const ActiveOfferPtr& offer, Engine::Ref<ShopOfferElement> element) {
    if (!AcceptClick()) return;
    // Until the popup is built again after the purchase, which may take the store and the server a while.
    if (element) Engine::SetActive(Engine::FindChild(element, "BuyBundle"), false);

    const Engine::Ref<ShopOfferGroupsPopup> self(this);
    IRewardsAnimations* animations = MenuState().RewardsAnimations;
    MenuState().OffersManager->PurchaseOffer(
        offer->Info(), offer->ParentGroup().Group(),
        [self, element, animations, menus = &Menus()](const QuilloryOfferInfo& info,
                                                      const QuilloryOfferGroupInfo& group) {
            Vantor::CLog::Log("Successfully purchased an offer [offer={0}][group={1}]", info.OfferId, group.GroupId);
            // Once the rewards have flown home, the popup says what they were.
            const auto told = [self, menus, rewards = RewardsToTellOf(info)] {
                if (self) self->RefreshContent();
                ShowPurchaseRewards(*menus, rewards);
            };
            if (!self || !element || !animations) return told();
            element->AnimateReward(*animations, told);
        },
        [self, info = &offer->Info()](const PurchaseResult& result) {
            Vantor::CLog::Warning("Failed to purchase an offer [offer={0}][result={1}]", info->OfferId,
                                  result.FailureReason());
            if (self) self->RefreshContent();
        },
        [self](UnfinishedPurchaseReason reason) {
            if (!self) return;
            ShowOfferPurchaseUnfinished(self->Menus(), reason);
            self->RefreshContent();
        });
}

void ShopOfferGroupsPopup::RefreshContent() {
    // A purchase may end after the popup was closed, or while another covers it: it is built again when shown.
    if (Menus().GetCurrentMenu() != this) return;
    DisposeContent();
    PopulateContent();
}

void ShopOfferGroupsPopup::DisposeContent() {
    for (QQuickItem* child : Engine::ChildrenOf(_contentMountPoint)) {
        if (auto* element = Engine::GetComponent<ShopOfferElement>(child)) element->Teardown();
        Engine::DestroyObject(child);
    }
}

} // namespace Client
