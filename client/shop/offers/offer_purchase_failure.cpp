#include "client/shop/offers/offer_purchase_failure.h"

#include "client/shop/iap_extensions.h"
#include "client/ui/popups/generic_popup.h"
#include "client/ui/popups/menu_tags.h"
#include "client/ui/texts/loc_man.h"

namespace Client {

namespace {

constexpr std::string_view PurchaseErrorLocId = "IAPShopPurchaseGenericError";
constexpr std::string_view PurchaseErrorButtonLocId = "ShopWarningOrError_Ok";

} // namespace

void ShowOfferPurchaseFailed(MenuController& menus, const PurchaseResult& result) {
    GenericPopupMenuState state{
        .TitleText = LocMan::Get(PurchaseErrorLocId),
        .DescriptionText = IapExtensions::Localized(result.FailureReason()),
        .ButtonText = LocMan::Get(PurchaseErrorButtonLocId),
    };
    menus.Open(MenuTags::genericPopupMenuTag, std::move(state), CurrentPopup::HidesFirst);
}

} // namespace Client
