// The sounds that animated views ask for. The audio player listens here, so that a view is silent, not broken, where
// there is none.
#pragma once

#include <string>

#include "engine/app/service.h"
#include "sdk/core/events/event.h"

namespace Client {

struct ViewSounds {
    static ViewSounds& Instance() { return Engine::Service<ViewSounds>(); }

    /// Every named event of every skeleton that has a handler, whether or not it stands for a sound.
    Vantor::Event<const std::string&> SkeletonEvent;
    Vantor::Event<> ButtonClick;
};

} // namespace Client
