// Owns the cover behind which the screen changes between the house and a board.
#pragma once

#include <functional>

#include "client/app/singleton.h"
#include "client/ui/transitions/transition.h"

namespace Client {

class DialogueRunner : public SceneBoundSingleton<DialogueRunner> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::Transition, screenTransition)
    /// Catches the taps while the screen is being covered.
    ENGINE_REFERENCE(QQuickItem, tapBlocker)

public:
    /// Calls back once the screen is covered, unless it is hidden or shown again before.
    void ShowScreenTransition(std::function<void()> callOnComplete);
    void HideScreenTransition();

private:
    void ScreenTransitionCompleted();

    std::function<void()> _callAfterScreenTransitionIsHalfDone;
};

} // namespace Client
