// How an item's cell opens what the game tells of its item: the contents of a box, or the item's chain. That popup
// belongs to the board, and the kit knows no screen: the game's top folder answers this through `LinkScreens`.
#pragma once

#include "logic/vocabulary.h"

namespace Client {

class MenuController;
enum class CurrentPopup;

void ShowItemInfo(MenuController& menus, const GameLogic::ItemDefinition& item, CurrentPopup current);

} // namespace Client
