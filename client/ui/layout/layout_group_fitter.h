// Makes its object ask for its parent's whole width, and for the height that keeps an aspect ratio. Rows, columns and
// layouts read the request as the item's implicit size.
#pragma once

#include "engine/scene/component.h"

namespace Client {

class LayoutGroupFitter : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(float, aspectRatio, 1)

public:
    float PreferredWidth() const {
        const QQuickItem* parent = Engine::ParentOf(this);
        return parent ? Engine::SizeOf(parent).x() : WidthWithoutParent;
    }
    float PreferredHeight() const { return PreferredWidth() / _aspectRatio; }

protected:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override {
        Object()->setImplicitWidth(PreferredWidth());
        Object()->setImplicitHeight(PreferredHeight());
    }

private:
    static constexpr float WidthWithoutParent = 100;
};

} // namespace Client
