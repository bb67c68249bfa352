/*
 * Puts each new pane below this component's own object before paging it, and returns to page 0
 * whichever page was showing.
 */
#include "client/debug/prototypes/shop_popup_prototype.h"

#include "engine/scene/templates.h"

namespace Client {

void ShopPopupPrototype::AddHorizontalPane() {
    QQuickItem* pane = Engine::Instantiate(_horizontalPane.Get(), Object());
    _paginatedScrollRect->AddPage(pane);
    _paginatedScrollRect->SetPage(0);
}

} // namespace Client
