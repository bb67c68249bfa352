// Opening the popup that tells the player what is missing.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {
class ShopEventModel;
}

namespace Client {

class MenuController;
enum class CurrentPopup;

void ShowNotEnoughSomethingPopupMenu(MenuController& menus, GameLogic::Currencies currency, int64_t missingAmount,
                                     CurrentPopup current);
/// Hides the current popup. Throws for a cost that is not in a currency.
void ShowNotEnoughSomethingPopupMenu(MenuController& menus, const GameLogic::ICost& cost, int64_t missingAmount);
/// For an event shop: hides the current popup, and offers the way to a board on which the currency can be earned.
void ShowNotEnoughCurrencyPopup(MenuController& menus, const GameLogic::ICost& cost, int64_t missingAmount,
                                Vantor::Ptr<const GameLogic::ShopEventModel> shopEvent);

} // namespace Client
