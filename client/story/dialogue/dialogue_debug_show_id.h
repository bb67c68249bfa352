// For developers: a label that shows the id of the line on screen.
#pragma once

#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class DialogueDebugShowId : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override { _label = qobject_cast<Engine::Label*>(Object()); }
    /// The runner may come later than the label.
    void Update() override;

private:
    Engine::Ref<Engine::Label> _label;
    Vantor::Subscription _changes;
    bool _initialized = false;
};

} // namespace Client
