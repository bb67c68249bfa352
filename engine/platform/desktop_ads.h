// The desktop's ads service: it shows nothing, starts on a later frame, and can be told to fail to start.
#pragma once

#include <string>

#include "engine/platform/ads.h"
#include "sdk/core/events/subscription.h"

namespace Engine::Advertisement {

class DesktopAds final : public IAds {
public:
    void Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad,
                    IInitializationListener& listener) override;
    void Forget(IInitializationListener& listener) override;
    bool IsInitialized() const override { return _initialized; }

    void SetFailInitialization(bool fail) { _failInitialization = fail; }
    const std::string& GameId() const { return _gameId; }

private:
    void Finish();

    IInitializationListener* _listener = nullptr;
    std::string _gameId;
    bool _initialized = false;
    bool _failInitialization = false;
    Vantor::Subscription _frames;
};

} // namespace Engine::Advertisement
