// How the rest of the client speaks to the music: the game starting, a screen changing, a switch being set. The music
// manager listens; a raiser asks first whether anybody does. A dialogue's request for a mood is the kit's
// `MusicRequests::OnMusicEntryRequest`.
#pragma once

#include "engine/app/service.h"
#include "sdk/core/events/event.h"

namespace Client {

struct MusicEvents {
    static MusicEvents& Instance() { return Engine::Service<MusicEvents>(); }

    Vantor::Event<> onGameStarted;
    /// True on entering the merge board.
    Vantor::Event<bool> onGameStateChanged;
    /// True when the switch is on.
    Vantor::Event<bool> onMusicStateChanged;
    Vantor::Event<bool> onSfxStateChanged;
    Vantor::Event<> onForceMusicStop;
    Vantor::Event<> onForceMusicSkip;
};

/// Raises the event only when it has listeners.
template <class... Args>
void RaiseMusicEvent(const Vantor::Event<Args...>& event, Args... args) {
    if (event.HasListeners()) event.Invoke(args...);
}

} // namespace Client
