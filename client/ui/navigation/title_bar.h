// The strip at the top of the screen as the screens see it: where it shows the player's level, and the counters that
// a collected reward lands on. The HUD's `TitleBarController` is the one `TitleBar` of a scene; a scene without a
// title bar has none.
#pragma once

#include <cstdint>

#include "client/app/singleton.h"
#include "engine/scene/geometry.h"
#include "logic/events/event_ids.h"
#include "logic/player/wallet/currencies.h"

namespace Client {

class TitleBar : public SceneBoundSingleton<TitleBar> {
public:
    virtual Engine::Vector2 GetPlayerLevelPosition() const = 0;

    /// For the landing of a collected item. The wallet holds its amount by then, so the counter shows the wallet's.
    virtual void UpdateCurrencyAmount(GameLogic::Currencies currencyType, int64_t amount,
                                      GameLogic::EventCurrencyId eventCurrency = nullptr) = 0;
    virtual void UpdateInfiniteEnergy(bool enabled) = 0;
};

} // namespace Client
