// What the shop and the offers' popups say when a purchase fails, waits for the buyer's approval, or has brought its
// goods.
#pragma once

#include "client/shop/purchase_result.h"
#include "logic/player/rewards/player_reward.h"

namespace GameLogic {
struct QuilloryOfferInfo;
} // namespace GameLogic

namespace Client {

class MenuController;

/// The shop's warning popup, which hides the current popup until it is closed.
void ShowOfferPurchaseFailed(MenuController& menus, const PurchaseResult& result);
/// Says so for a deferred purchase, which arrives once it is approved; the other endings say nothing.
void ShowOfferPurchaseUnfinished(MenuController& menus, UnfinishedPurchaseReason reason);
/// Once the goods of a purchase with real money are the player's: the reward popup, whose chest lets them out one after
/// the other and whose button closes it. Nothing for no rewards.
void ShowPurchaseRewards(MenuController& menus, GameLogic::RewardList rewards);
/// What an offer brings that is worth saying: its rewards when it is sold for real money, none for a game currency,
/// whose rewards fly home without a word as those of the shop's other cells do.
GameLogic::RewardList RewardsToTellOf(const GameLogic::QuilloryOfferInfo& offer);

} // namespace Client
