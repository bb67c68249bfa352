// Tells a player who has reached the last hotspot of the map that the story goes no further for now.
#pragma once

#include "client/map/map_popups.h"
#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"

namespace Client {

struct EndOfContentPopupMenuState {};

class EndOfContentPopup : public PopupBase<EndOfContentPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Label, mainText)

protected:
    void PopulateContent() override {
        _headerLabel->SetTextKey("EndOfContent_Title");
        _mainText->SetTextKey("EndOfContent_Description");
    }
    void DisposeContent() override {}
};

inline void ShowEndOfContentPopupMenu(MenuController& menus) {
    menus.Open(MenuTags::endOfContentPopupMenuTag, EndOfContentPopupMenuState{});
}

} // namespace Client
