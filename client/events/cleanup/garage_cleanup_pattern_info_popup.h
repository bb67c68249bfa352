// The panel that opens over the clean-up's card for one tier of patterns: its variants in a pattern view, and the
// rewards of the first variant that is still to win. It is part of the event's popup, not a popup of the stack.
#pragma once

#include "client/events/cleanup/garage_cleanup_fill_reward.h"
#include "client/events/cleanup/garage_cleanup_pattern.h"
#include "engine/scene/templates.h"

namespace GameLogic {
class GarageCleanupEventModel;
}

namespace Client {

class GarageCleanupPatternInfoPopup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Graphic, blueOverlay)
    ENGINE_REFERENCE(QQuickItem, panel)
    ENGINE_REFERENCE(Client::GarageCleanupPattern, pattern)
    ENGINE_REFERENCE(QQuickItem, rewardPanel)
    ENGINE_REFERENCE(QQuickItem, rewardParent)
    ENGINE_REFERENCE(Engine::Template, rewardTemplate)

public:
    Engine::Graphic* BlueOverlay() const { return _blueOverlay; }
    QQuickItem* Panel() const { return _panel; }

    void Setup(const GameLogic::GarageCleanupEventModel& eventModel,
               const GarageCleanupPattern::Patterns& patternInfos);
    void RefreshRewards(const GameLogic::GarageCleanupEventModel& eventModel,
                        const GarageCleanupPattern::Patterns& patternInfos);

    Q_INVOKABLE void Close();
};

} // namespace Client
