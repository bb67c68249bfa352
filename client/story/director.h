// The story's director. Views tell it of every change that the player can see, since any may advance the story.
#pragma once

#include <functional>

#include "client/app/singleton.h"
#include "sdk/core/events/event.h"

namespace Client {

class Director : public Singleton<Director> {
    Q_OBJECT
    QML_ELEMENT

public:
    static void NotifyAboutChange() { Instance()->NotifyDirectorThatSomethingHasChanged(); }
    void NotifyDirectorThatSomethingHasChanged() const { SomethingHasChanged.Invoke(); }

    /// False until the director's first frame.
    bool Initialized() const { return _initialized; }
    /// Calls the handler in that frame, or at once if it is over.
    [[nodiscard]] Vantor::Subscription InitializationComplete(std::function<void()> handler) const;

    Vantor::Event<> SomethingHasChanged;

protected:
    void Update() override;

private:
    Vantor::Event<> _onInitialized;
    bool _initialized = false;
};

} // namespace Client
