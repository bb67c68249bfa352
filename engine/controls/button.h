// The behaviour of a button, without a look: an item that reports clicks. The kit's buttons are built on it.
#pragma once

#include <QQuickItem>

#include "engine/input/pointer.h"

namespace Engine {

class Button : public QQuickItem, public IPointerHandler {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBase)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)

public:
    using QQuickItem::QQuickItem;

    /// A button that is not interactable still keeps presses from what lies under it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void OnPointerClick(const PointerEvent& event) override;

Q_SIGNALS:
    void clicked();
    void interactableChanged();

private:
    bool _interactable = true;
};

} // namespace Engine
