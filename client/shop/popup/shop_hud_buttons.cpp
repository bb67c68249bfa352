/*
 * Gives the HUD a table of taps that open the shop, which differ in the content block they ask for
 * and in whether the shop counts as opened from the title bar.
 */
#include "client/shop/popup/shop_hud_buttons.h"

#include "client/shop/shop_openers.h"
#include "client/ui/popups/menu_controller.h"

namespace Client {

namespace {

void OpenFromBoard(QQuickItem&) {
    ShowMergeGridShopPopupMenu(*MenuController::Instance(), ShopMenuContentBlock::None, /*openedFromTitleBar=*/false,
                               /*forceOpenCoinsAndGems=*/false);
}

void OpenAtCoins(QQuickItem&) {
    ShowMergeGridShopPopupMenu(*MenuController::Instance(), ShopMenuContentBlock::Coins, /*openedFromTitleBar=*/true,
                               /*forceOpenCoinsAndGems=*/false);
}

void OpenAtDiamonds(QQuickItem&) {
    ShowMergeGridShopPopupMenu(*MenuController::Instance(), ShopMenuContentBlock::Diamonds,
                               /*openedFromTitleBar=*/true, /*forceOpenCoinsAndGems=*/false);
}

constexpr HudButtonTap Buttons[] = {
    {"Shop", HudTap::WithoutPopup, &OpenFromBoard},
    {"Coins", HudTap::WithoutPopup, &OpenAtCoins},
    {"Diamonds", HudTap::WithoutPopup, &OpenAtDiamonds},
};

} // namespace

std::span<const HudButtonTap> ShopHudButtonTaps() {
    // The span points into the constant array above, which has static storage, so it stays valid
    // for as long as the program runs.
    return Buttons;
}

} // namespace Client
