// Opening the popup that tells the player what is missing.
#pragma once

#include "logic/vocabulary.h"

namespace Client {

class MenuController;
enum class CurrentPopup;

void ShowNotEnoughSomethingPopupMenu(MenuController& menus, GameLogic::Currencies currency, int64_t missingAmount,
                                     CurrentPopup current);

} // namespace Client
