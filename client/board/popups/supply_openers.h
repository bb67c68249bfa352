// Opening the popups from which the board is supplied: with stored items, and with energy.
#pragma once

namespace Client {

class MenuController;

void ShowMergeGridInventoryPopupMenu(MenuController& menus);
/// Does nothing while a popup is open.
void ShowBuyEnergyPopupMenu(MenuController& menus);

} // namespace Client
