// The panel that opens over the clean-up's card for one tier of patterns: its variants in a pattern view, and the
// rewards of the first variant that is still to win. It is part of the event's popup, not a popup of the stack.
#pragma once

#include "client/events/cleanup/garage_cleanup_pattern.h"
#include "client/events/cleanup/garage_cleanup_reward_panel.h"

namespace GameLogic {
class GarageCleanupEventModel;
}

namespace Client {

class GarageCleanupPatternInfoPopup : public GarageCleanupRewardPanel {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::GarageCleanupPattern, pattern)

public:
    void Setup(const GameLogic::GarageCleanupEventModel& eventModel,
               const GarageCleanupPattern::Patterns& patternInfos);
    void RefreshRewards(const GameLogic::GarageCleanupEventModel& eventModel,
                        const GarageCleanupPattern::Patterns& patternInfos);
};

} // namespace Client
