// A label whose text comes, goes and changes through a transition.
#pragma once

#include "client/ui/transitions/transition.h"
#include "engine/graphics/label.h"

namespace Client {

class AnimatedText : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::Transition, transition)
    ENGINE_REFERENCE(Engine::Label, textContent)

public:
    void Appear(QAnyStringView contents, ITransition::Callback onComplete = {});
    void Disappear(ITransition::Callback onComplete = {});
    void Replace(QAnyStringView newContents, ITransition::Callback onComplete = {});
};

} // namespace Client
