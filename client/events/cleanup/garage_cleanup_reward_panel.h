// What the two panels over the clean-up's card share: a blue veil, the panel itself, and a list of reward entries
// that is shown only while it holds one.
#pragma once

#include "client/events/cleanup/garage_cleanup_fill_reward.h"
#include "engine/graphics/graphic.h"
#include "engine/scene/templates.h"

namespace GameLogic {
struct GarageCleanupRewardInfo;
}

namespace Client {

class GarageCleanupRewardPanel : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    ENGINE_REFERENCE(Engine::Graphic, blueOverlay)
    ENGINE_REFERENCE(QQuickItem, panel)
    ENGINE_REFERENCE(QQuickItem, rewardPanel)
    ENGINE_REFERENCE(QQuickItem, rewardParent)
    ENGINE_REFERENCE(Engine::Template, rewardTemplate)

public:
    Engine::Graphic* BlueOverlay() const { return _blueOverlay; }
    QQuickItem* Panel() const { return _panel; }

    Q_INVOKABLE void Close();

protected:
    void ClearRewards();
    /// Adds an entry for each reward of the row; false when it had none (or there is no row).
    bool AddRewards(const GameLogic::GarageCleanupRewardInfo* row);
    void ShowRewards(bool shown);
};

} // namespace Client
