// The ads service of the platform. The game only starts it; it asks it for no ads. The service answers the start on the
// main thread, on a later frame.
#pragma once

#include <string>

namespace Engine::Advertisement {

enum class InitializationError { Unknown = 0, InternalError = 1, InvalidArgument = 2, AdBlockerDetected = 3 };

const char* NameOf(InitializationError error);

class IInitializationListener {
public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;

protected:
    ~IInitializationListener() = default;
};

class IAds {
public:
    virtual ~IAds() = default;

    /// The listener hears the outcome once, unless it is forgotten first.
    virtual void Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad,
                            IInitializationListener& listener) = 0;
    virtual void Forget(IInitializationListener& listener) = 0;
    virtual bool IsInitialized() const = 0;
};

/// The platform's ads service, one for the application. The desktop has only `DesktopAds`.
IAds& Ads();

} // namespace Engine::Advertisement
