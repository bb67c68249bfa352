/*
 * Plays the start of an ads service without any ads: `Initialize` stores the request, and `Finish`
 * answers it at the beginning of a frame.
 */
#include "engine/platform/desktop_ads.h"

#include "engine/app/service.h"
#include "engine/frame/frame_clock.h"
#include "engine/frame/guard.h"

namespace Engine::Advertisement {

const char* NameOf(InitializationError error) {
    switch (error) {
        case InitializationError::Unknown: return "Unknown";
        case InitializationError::InternalError: return "InternalError";
        case InitializationError::InvalidArgument: return "InvalidArgument";
        case InitializationError::AdBlockerDetected: return "AdBlockerDetected";
    }
    // Reached only by a number outside the enumerators.
    return "Unknown";
}

IAds& Ads() {
    return Service<DesktopAds>();
}

void DesktopAds::Initialize(const std::string& gameId, bool /*testMode*/, bool /*enablePerPlacementLoad*/,
                            IInitializationListener& listener) {
    _listener = &listener;
    _gameId = gameId;
    // Assigning replaces an earlier subscription, so a second call before the answer leaves one
    // answer, for the newer listener.
    _frames = FrameClock::OnPhase(FramePhase::Begin, [this] { Finish(); });
}

void DesktopAds::Forget(IInitializationListener& listener) {
    if (_listener == &listener) _listener = nullptr;
}

void DesktopAds::Finish() {
    // Dropping the subscription makes this run once per start.
    _frames = {};
    // Cleared before the call, so the listener may start the service again from its callback. A
    // forgotten listener leaves null, and the state stays unchanged.
    IInitializationListener* listener = std::exchange(_listener, nullptr);
    if (!listener) return;

    if (_failInitialization) {
        Guarded([&] {
            listener->OnInitializationFailed(InitializationError::InternalError, "The ads service failed to start");
        });
        return;
    }
    if (_gameId.empty()) {
        Guarded([&] { listener->OnInitializationFailed(InitializationError::InvalidArgument, "No game id"); });
        return;
    }
    _initialized = true;
    Guarded([&] { listener->OnInitializationComplete(); });
}

} // namespace Engine::Advertisement
