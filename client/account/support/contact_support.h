// The support screen, to which the game moves when its start has failed for good: it says so, shows the player id
// that support will ask for, and opens a conversation with support.
#pragma once

#include "engine/graphics/label.h"
#include "engine/scene/component.h"

namespace Client {

class ContactSupport : public Engine::Component {
    Q_OBJECT
    // The scene's file bears the screen's name.
    QML_NAMED_ELEMENT(ContactSupportScreen)
    ENGINE_REFERENCE(Engine::Label, topic)
    ENGINE_REFERENCE(Engine::Label, description)
    ENGINE_REFERENCE(Engine::Label, buttonText)

public:
    Q_INVOKABLE void ContactSupportButtonClicked();

protected:
    void Start() override;
};

} // namespace Client
