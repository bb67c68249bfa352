// An animator starts over when its object is activated. This component beside it brings back a chosen state instead, so
// that a map object whose state was set while it was inactive appears in that state.
#pragma once

#include "engine/scene/component.h"
#include "engine/skeleton/animator.h"

namespace Client {

class AnimatorRestorer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(QString, stateToRestore)

public:
    void SetStateToRestore(QAnyStringView state) { _stateToRestore = state.toString(); }

protected:
    void OnEnable() override {
        if (_stateToRestore.isEmpty()) return;

        auto* animator = Engine::RequireComponent<Engine::Animator>(this);
        animator->SetEnabled(true);
        animator->Play(_stateToRestore);
    }
};

} // namespace Client
