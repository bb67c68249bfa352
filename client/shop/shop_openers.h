// The shop's questions to the player, and the ways into the shop.
#pragma once

#include <functional>
#include <string>

#include "client/shop/popup/shop_popup_state.h"
#include "logic/vocabulary.h"

namespace Client {

class MenuController;

/// Asks whether to pay for new shop items. A player who cannot is told the whole cost, not the shortfall.
void ShowShopRefreshMessage(MenuController& menus, const GameLogic::PlayerModel& player,
                            std::function<void()> positiveAction);

/// Pushes the shop over whatever is open, for the player's active board.
void ShowMergeGridShopPopupMenu(MenuController& menus, ShopMenuContentBlock focus, bool openedFromTitleBar,
                                bool forceOpenCoinsAndGems);
/// Takes the top popup away, hidden, and pushes the shop in its place.
void PopMenuAndShowShop(MenuController& menus, ShopMenuContentBlock focus, bool forceOpenCoinsAndGems);
/// The section that sells a currency: coins, diamonds or energy, and none for another.
ShopMenuContentBlock ShopBlockSelling(GameLogic::Currencies currency);

/// The texts are already translated. Hides the current popup, which comes back when this one is closed.
void ShowShopWarningOrErrorPopupMenu(MenuController& menus, std::string title, std::string description,
                                     std::string buttonText);

} // namespace Client
