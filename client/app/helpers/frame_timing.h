// Putting work off by some frames, or spreading it over a time.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/core/time/vant_duration.h"

namespace Client {
namespace EngineExtensions {

/// Calls the action after that many ends of frame; with none, as soon as the routine is started.
Engine::Routine ExecuteAfterFrames(std::function<void()> action, int framesToWait);

/// Runs the actions in order and evenly spaced, the last one when the duration is over.
Engine::Routine SpreadActionsOver(std::vector<std::function<void()>> actions, Vantor::VantDuration duration);

/// Calls the action when the current frame's layout is done.
void RunNextFrame(Engine::Component* component, std::function<void()> action);

} // namespace EngineExtensions

/// Lets a class that is no component run routines.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;

    virtual Engine::RoutineHandle StartCoroutine(Engine::Routine routine) = 0;
};

class EngineCoroutineRunner : public ICoroutineRunner {
public:
    explicit EngineCoroutineRunner(Engine::Component* host) : _host(host) {}

    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        return _host->StartRoutine(std::move(routine));
    }

private:
    Engine::Ref<Engine::Component> _host;
};

} // namespace Client
