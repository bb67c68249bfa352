/*
 * Hands a content's title and description to two animated texts; an undo content looks up its
 * description once, when made, but its title at each call.
 */
#include "client/board/bar/board_item_info_panel.h"

#include "client/ui/texts/loc_man.h"

namespace Client {

UndoContent::UndoContent(bool commonItem)
    : _description(LocMan::Get(commonItem ? "UndoSellDescriptionCommonItem" : "UndoSellDescriptionRareItem")) {}

std::string UndoContent::Title() const {
    return LocMan::Get("UndoSellTitle");
}

void BoardItemInfoPanel::UpdateInfoPanel(const IPanelContent& content) {
    _titleText->Replace(content.Title());
    _descriptionText->Replace(content.Description());
}

} // namespace Client
