// A component of a text field inside a scroll view: a drag that begins on the field scrolls the view, and only a tap
// starts the editing.
#pragma once

#include "engine/scene/component.h"
#include "engine/scroll/scroll_rect.h"

namespace Client {

class ScrollInputFieldFixer : public Engine::Component, public Engine::IPointerHandler, public Engine::IDragHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    void Start() override;

private:
    bool IsSetUp() const { return _scrollRect && _input; }

    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<QQuickItem> _input;
    /// Also refuses a tap of another finger while one drags.
    bool _isDragging = false;
};

} // namespace Client
