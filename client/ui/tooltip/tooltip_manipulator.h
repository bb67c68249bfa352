// Shows a line of text beside its object while the pointer is over it. All tooltips share one box, so at most one is
// seen. Attach it in QML, or with `AddComponent<TooltipManipulator>(target, root, text)`; destroying it detaches it.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Client {

class TooltipManipulator : public Engine::Component, public Engine::IHoverHandler {
    Q_OBJECT
    QML_ELEMENT
    /// The object that the box is put into, and whose halves decide on which side of the target it lies.
    ENGINE_REFERENCE(QQuickItem, rootElement)
    ENGINE_PROPERTY(QString, text)

public:
    TooltipManipulator() = default;
    TooltipManipulator(Engine::ObjectArg rootElement, QString text);

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

private:
    void Place(QQuickItem& box) const;

    static inline Engine::Ref<QQuickItem> _tooltipElement;
};

} // namespace Client
