// Watches the player's local clock and announces each new six-hour shop cycle for which the shop has not been rolled,
// so that the shop and the HUD can refresh their rotating offers.
#pragma once

#include <cstdint>

#include "client/app/singleton.h"
#include "sdk/core/events/event.h"

namespace Client {

class IRotatingOffers {
public:
    virtual ~IRotatingOffers() = default;

    /// Raised at most once for each cycle seen, and again after a restart or a resume while the shop is not rolled.
    Vantor::Event<> OffersRotated;
};

class RotatingOfferController : public Singleton<RotatingOfferController>, public IRotatingOffers {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int64_t NoCycleSeen = -1;

    /// Forgets the cycle seen and skips a frame, so that the current cycle is judged afresh.
    void RestartTracking();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void CheckCycle(int64_t cycleNumber, int64_t lastShopRefreshCycle);

    bool _waitOneFrame = true;
    int64_t _lastSeenCycleNumber = NoCycleSeen;
};

} // namespace Client
