#include "client/story/dialogue_runner.h"

namespace Client {

void DialogueRunner::ShowScreenTransition(std::function<void()> callOnComplete) {
    Engine::SetActive(_tapBlocker, true);
    _callAfterScreenTransitionIsHalfDone = std::move(callOnComplete);
    _screenTransition->Appear([this] { ScreenTransitionCompleted(); });
}

void DialogueRunner::HideScreenTransition() {
    _callAfterScreenTransitionIsHalfDone = nullptr;
    _screenTransition->Disappear();
    Engine::SetActive(_tapBlocker, false);
}

void DialogueRunner::ScreenTransitionCompleted() {
    if (const auto callback = std::exchange(_callAfterScreenTransitionIsHalfDone, nullptr)) callback();
}

} // namespace Client
