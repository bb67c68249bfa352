// The desktop's attribution service, which sends nothing anywhere: it logs what it is given and keeps it, and tells
// its listener of a conversion only when a developer or a test has told it what to say.
#pragma once

#include <optional>

#include "engine/platform/attribution.h"
#include "engine/platform/later.h"

namespace Engine::Attribution {

class DesktopAttributionService final : public IAttributionService {
public:
    struct SentEvent {
        std::string Name;
        EventValues Values;
    };

    void Initialize(const std::string& developmentKey, const std::string& appId,
                    IConversionListener* listener) override;
    void Start() override;
    void SetCustomerUserId(const std::string& id) override;
    void SendEvent(const std::string& name, const EventValues& values) override;
    void Forget(IConversionListener* listener) override;

    /// What the listener hears on the frame after the next start, or at once when the service has started.
    void TellConversion(std::string conversionData);
    void TellConversionFailure(std::string error);

    bool IsInitialized() const { return _initialized; }
    bool IsStarted() const { return _started; }
    const std::string& CustomerUserId() const { return _customerUserId; }
    const std::vector<SentEvent>& SentEvents() const { return _sent; }
    /// Back to a service that was never used.
    void Reset();

private:
    void Deliver();

    IConversionListener* _listener = nullptr;
    bool _initialized = false;
    bool _started = false;
    std::string _customerUserId;
    std::vector<SentEvent> _sent;
    /// The data, or the error with which it failed.
    std::vector<std::pair<std::optional<std::string>, std::string>> _told;
    LaterFrames _later;
};

} // namespace Engine::Attribution
