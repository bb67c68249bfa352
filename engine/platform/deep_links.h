// Addresses with which the system opens the game.
#pragma once

#include <string>

#include "engine/app/service.h"
#include "sdk/core/events/event.h"

namespace Engine {

struct DeepLinks {
    static DeepLinks& Current() { return Service<DeepLinks>(); }

    /// Empty unless a link started the game.
    std::string LaunchLink;
    /// For a link that arrives while the game runs.
    Vantor::Event<const std::string&> Activated;
};

} // namespace Engine
