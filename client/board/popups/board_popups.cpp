/*
 * Pairs each menu tag of the header with the name of its popup. Openers such as
 * ShowBuyEnergyPopupMenu pass just the tag, so a new board popup needs a line here too.
 */
#include "client/board/popups/board_popups.h"

#include "client/ui/popups/popup_list.h"

namespace Client {

void RegisterBoardPopups(PopupList& popups) {
    popups.Add(MenuTags::boxItemInfoPopupMenuTag, "box_info_popup");
    popups.Add(MenuTags::buyMoreEnergyMenuTag, "buy_more_energy_popup");
    popups.Add(MenuTags::confirmationDialogTag, "confirmation_dialog_popup");
    popups.Add(MenuTags::inventoryPopupMenuTag, "inventory_popup");
    popups.Add(MenuTags::itemInfoPopupMenuTag, "item_info_popup");
    popups.Add(MenuTags::mergeResultConfirmationDialogTag, "merge_result_confirmation_dialog_popup");
    popups.Add(MenuTags::notEnoughSomethingPopupMenuTag, "not_enough_popup");
}

} // namespace Client
