// What the scenes know of the start scene's loading screen: whether it is up, and how to take it away.
#pragma once

#include "engine/scene/component.h"

namespace Client {

class ILoadingScreen : public Engine::Component {
    Q_OBJECT

public:
    /// Takes the screen away at once.
    virtual void Destroy() = 0;
};

} // namespace Client
