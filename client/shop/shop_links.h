// What the shop asks of the events, which stand on it: the shop names none of their popups, so it declares here what
// it needs of them, and the game's top folder answers (client/game/shop_links.cpp).
#pragma once

#include "logic/player/rewards/player_reward.h"

namespace Client {

class MenuController;

namespace EventsFromShop {

/// The reward popup of a purchase, `purchaseRewardsPopupTag`: the events' reward claim, opened for no event.
void OpenPurchaseRewardsPopup(MenuController& menus, GameLogic::RewardList rewards);

} // namespace EventsFromShop

} // namespace Client
