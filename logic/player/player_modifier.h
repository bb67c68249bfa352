// Effects that last for a while. The tick drops one once its end has passed.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

class IPlayerModifier {
public:
    virtual ~IPlayerModifier() = default;

    VantTime EndTime() const { return ActivatedAt + Duration; }

    VantTime ActivatedAt;
    VantDuration Duration;
};
VANT_DECLARE(IPlayerModifier);

/// Producers cost no energy.
class InfiniteEnergyPlayerModifier final : public IPlayerModifier {};
VANT_DECLARE(InfiniteEnergyPlayerModifier);

} // namespace GameLogic
