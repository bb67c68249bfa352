// One row of a seasonal event's reward track: a level, its reward, a small bar of the way from the level before, and a
// lock or a tick. An item or a decoration tells of itself when tapped. `MilestoneRow` is its object.
#pragma once

#include <functional>

#include "client/board/indicators/reward_indicator.h"
#include "client/ui/art/sprite.h"
#include "engine/controls/slider.h"
#include "engine/graphics/picture.h"

namespace GameLogic {
struct EventLevelInfo;
}

namespace Client {

class MilestoneRewardItemIndicator : public RewardIndicatorBase {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, levelLabel)
    ENGINE_OPTIONAL_REFERENCE(Engine::Slider, progressSlider)
    ENGINE_REFERENCE(QQuickItem, infoImage)
    ENGINE_REFERENCE(QQuickItem, lockImage)
    ENGINE_REFERENCE(QQuickItem, claimedImage)
    ENGINE_OPTIONAL_REFERENCE(Engine::Picture, milestoneImage)
    ENGINE_PROPERTY(QString, milestoneIncompleteSprite, "")
    ENGINE_PROPERTY(QString, milestoneCompleteSprite, "")

public:
    void SetIndicator(int32_t milestoneLevel, int32_t milestonePointsFrom, int32_t milestonePointsTo,
                      int32_t currentPoints, bool isClaimed, const GameLogic::EventLevelInfo& levelInfo,
                      MenuController& menus, const IconLibrary& iconLibrary);
    void SetClaimed(bool isClaimed, bool animate);
    void SetMilestoneCompleted(bool completed, bool animate);
    void SetSliderValue(float value);
    float SliderValue() const { return _progressSlider ? _progressSlider->Value() : 0; }
    bool IsClaimed() const { return _claimed; }

    Q_INVOKABLE void InfoButtonPressed();

private:
    std::function<void(bool hideCurrentFirst)> _viewCallback;
    bool _claimed = false;
};

} // namespace Client
