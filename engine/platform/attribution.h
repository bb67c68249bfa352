// The install-attribution service: it learns who the player is, hears of a few of the game's events, and tells the
// game once where a fresh install came from. Its callbacks arrive on the main thread, on a later frame than the call.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine::Attribution {

/// Hears what the service found out about the install. Data are JSON texts, as the service words them.
class IConversionListener {
public:
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;

protected:
    ~IConversionListener() = default;
};

using EventValues = std::vector<std::pair<std::string, std::string>>;

class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void Initialize(const std::string& developmentKey, const std::string& appId,
                            IConversionListener* listener) = 0;
    virtual void Start() = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SendEvent(const std::string& name, const EventValues& values) = 0;
    /// A listener that goes away first says so, and hears nothing more.
    virtual void Forget(IConversionListener* listener) = 0;
};

/// The platform's service, one for the application. The desktop has only `DesktopAttributionService`.
IAttributionService& Service();

} // namespace Engine::Attribution
