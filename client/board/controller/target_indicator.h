// Marks the cell on which the dragged item would merge, sink or be used up. Its object has an `AnimationRunner`.
#pragma once

#include "engine/scene/component.h"

namespace Client {

class TargetIndicator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsShowing() const { return _showing; }
    /// One that is showing only moves.
    void ShowAt(Engine::Vector2 localPosition);
    /// Fades where it is.
    void Hide();

private:
    bool _showing = false;
};

} // namespace Client
