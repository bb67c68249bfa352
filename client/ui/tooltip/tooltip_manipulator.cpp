/*
 * Shows a text box next to an object while the pointer is over it; the box is created at the first
 * entry, then hidden on exit and placed anew on the next.
 */
#include "client/ui/tooltip/tooltip_manipulator.h"

#include "client/ui/qml_module.h"

namespace Client {

using namespace Engine;

TooltipManipulator::TooltipManipulator(ObjectArg rootElement, QString text) : _text(std::move(text)) {
    _rootElement = &*rootElement;
}

void TooltipManipulator::OnPointerEnter(const PointerEvent&) {
    if (!_tooltipElement) _tooltipElement = Instantiate(Kit::Module(), "tooltip_box", &*_rootElement);

    SetParent(_tooltipElement, &*_rootElement, Keep::Local);
    _tooltipElement->setProperty("text", _text);
    // Reads the box's size, which may depend on its text, so the text is set first.
    Place(*_tooltipElement);
    SetActive(_tooltipElement, true);
    SetAsLastSibling(_tooltipElement);
}

void TooltipManipulator::OnPointerExit(const PointerEvent&) {
    if (_tooltipElement) SetActive(_tooltipElement, false);
}

void TooltipManipulator::Place(QQuickItem& box) const {
    const QRectF target = Object()->mapRectToItem(_rootElement, QRectF({}, Object()->size()));
    const bool inUpperHalf = target.top() < _rootElement->height() / 2;
    const bool inLeftHalf = target.left() < _rootElement->width() / 2;

    // In a root 800 high, a target from 600 to 640 is in the lower half, so a box 50 high goes to
    // 550, just above it.
    box.setY(inUpperHalf ? target.bottom() : target.top() - box.height());
    box.setX(inLeftHalf ? target.left() : target.right() - box.width());
}

} // namespace Client
