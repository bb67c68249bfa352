/*
 * Routines that wait before calling their actions, and a shortcut that starts one on a component.
 */
#include "client/app/helpers/frame_timing.h"

namespace Client::EngineExtensions {

using namespace Engine;

Routine ExecuteAfterFrames(std::function<void()> action, int framesToWait) {
    for (int frame = 0; frame < framesToWait; ++frame) co_await EndOfFrame();
    action();
}

Routine SpreadActionsOver(std::vector<std::function<void()>> actions, Vantor::VantDuration duration) {
    for (const auto& action : actions) {
        // Waiting comes first: four actions over two seconds run at about 0.5, 1, 1.5 and 2. An
        // empty list never reaches the division.
        co_await WaitSeconds(duration.ToSecondsDouble() / static_cast<double>(actions.size()));
        action();
    }
}

void RunNextFrame(Component* component, std::function<void()> action) {
    Ref(component)->StartRoutine(ExecuteAfterFrames(std::move(action), 1));
}

} // namespace Client::EngineExtensions
