// Opening the popups that tell of an item.
#pragma once

#include "logic/vocabulary.h"

namespace Client {

class MenuController;
enum class CurrentPopup;

/// The contents of a box or a chest, or else the item's chain. Without a chain nothing opens.
void ShowItemInfoPopupMenu(MenuController& menus, Vantor::Ptr<const GameLogic::MergeChainDefinition> mergeChain,
                           const GameLogic::ItemDefinition& item, CurrentPopup current);

} // namespace Client
