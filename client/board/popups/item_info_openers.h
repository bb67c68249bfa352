// Opening the popups that tell of an item.
#pragma once

#include "logic/vocabulary.h"

namespace Client {

class MenuController;
enum class CurrentPopup;

/// The contents of a box or a chest, or else the item's chain. Without a chain nothing opens.
void ShowItemInfoPopupMenu(MenuController& menus, Vantor::Ptr<const GameLogic::MergeChainDefinition> mergeChain,
                           const GameLogic::ItemDefinition& item, CurrentPopup current);
/// The same from the shop, where a chest also tells the chances of its contents.
void ShowShopItemInfoPopupMenu(MenuController& menus, Vantor::Ptr<const GameLogic::MergeChainDefinition> mergeChain,
                               const GameLogic::ItemDefinition& item, CurrentPopup current);
/// Hides the current popup. Throws for a reward that is no item.
void ShowPlayerRewardInfoPopupMenu(MenuController& menus, const GameLogic::PlayerReward& playerReward);

} // namespace Client
