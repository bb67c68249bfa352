/*
 * Copies the three texts of the menu state into the labels, and goes back to the previous popup
 * only on a click that is accepted.
 */
#include "client/shop/popup/shop_warning_or_error_popup.h"

namespace Client {

void ShopWarningOrErrorPopup::PopulateContent() {
    const ShopWarningOrErrorPopupMenuState& state = MenuState();
    _headerLabel->SetText(QString::fromStdString(state.Topic));
    _descriptionText->SetText(QString::fromStdString(state.Description));
    _buttonActionLabelText->SetText(QString::fromStdString(state.ButtonLabel));
}

void ShopWarningOrErrorPopup::CloseMenuWithoutActionButton() {
    if (!AcceptClick()) return;

    Menus().PopMenuAndShowPrevious();
}

} // namespace Client
