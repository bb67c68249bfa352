// The workbench of the shop's paged panes: adds panes made from a template to a paged view, for laying them out.
#pragma once

#include "client/ui/paging/paginator.h"
#include "engine/scene/component.h"
#include "engine/scene/property.h"

namespace Client {

class ShopPopupPrototype : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::PaginatedScrollRect, paginatedScrollRect)
    ENGINE_REFERENCE(Engine::Template, horizontalPane)

public:
    /// Adds a pane as a page and turns to the first page.
    Q_INVOKABLE void AddHorizontalPane();
};

/// Marks a pane of the workbench; it has no behaviour of its own.
class LayoutPanePrototype : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Client
