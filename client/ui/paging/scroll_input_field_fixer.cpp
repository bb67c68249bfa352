/*
 * Hands the drags of a text field on to the scroll view above it, and focuses the field only on a
 * click without a drag. `Start` finds both; until then, or on an object that is no text input, the
 * handlers do nothing.
 */
#include "client/ui/paging/scroll_input_field_fixer.h"

namespace Client {

using namespace Engine;

void ScrollInputFieldFixer::Start() {
    _scrollRect = GetComponentInParent<ScrollRect>(this);
    if (!Object()->inherits("QQuickTextInput") && !Object()->inherits("QQuickTextEdit")) return;

    _input = Object();
    _input->setFocus(false);
}

void ScrollInputFieldFixer::OnBeginDrag(const PointerEvent& event) {
    if (!IsSetUp()) return;

    _isDragging = true;
    // An earlier tap may have left the field in editing, which a drag ends.
    _input->setFocus(false);
    _scrollRect->OnBeginDrag(event);
}

void ScrollInputFieldFixer::OnDrag(const PointerEvent& event) {
    if (IsSetUp()) _scrollRect->OnDrag(event);
}

void ScrollInputFieldFixer::OnEndDrag(const PointerEvent& event) {
    if (!IsSetUp()) return;

    _isDragging = false;
    _scrollRect->OnEndDrag(event);
}

void ScrollInputFieldFixer::OnPointerClick(const PointerEvent& event) {
    if (IsSetUp() && !_isDragging && !event.Dragging) _input->forceActiveFocus(Qt::MouseFocusReason);
}

} // namespace Client
