// The smallest complete popup, with its opener: the pattern for a new one.
#pragma once

#include "client/ui/popups/message_popups.h"
#include "client/ui/popups/popup_base.h"

namespace Client {

struct TemplateMenuState {};

class TemplatePopup : public PopupBase<TemplateMenuState> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void PopulateContent() override {}
    void DisposeContent() override {}
};

/// Does nothing while a popup is open.
inline void ShowTemplatePopupMenu(MenuController& menus) {
    if (menus.HasMenuOpen()) return;

    menus.Open(MenuTags::templatePopupMenuTag, TemplateMenuState{});
}

} // namespace Client
