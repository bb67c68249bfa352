// The bar of a timed event's reward levels: a slider over a window of levels, a cell for each level's reward along it,
// the level reached, the points, and for events that pay at their end a chest that collects the rewards. It shows
// what the player last saw and fills from there to the event's points, level by level: each level that it passes
// shakes its cell, sends its rewards flying, is claimed and counted. When it is done it stores the state as seen.
// Hosts set it up with a `LeveledEvent`.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "client/events/rewards/level_reward_element.h"
#include "client/events/rewards/leveled_event.h"
#include "client/ui/art/art_libraries.h"
#include "engine/controls/slider.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/skeleton/animator.h"
#include "engine/tween/tween.h"

namespace Client {

class IRewardsAnimations;

class MultiLevelRewardProgressBar : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Slider, progressSlider)
    ENGINE_REFERENCE(QQuickItem, rewardElementParent)
    ENGINE_REFERENCE(Engine::Template, rewardElementTemplate)
    /// Used when the bar shows a single cell.
    ENGINE_OPTIONAL_REFERENCE(Engine::Template, singleRewardElementTemplate)
    /// The slider with what is on it, shown and hidden as a whole.
    ENGINE_REFERENCE(QQuickItem, progressParent)
    /// Holds the level's number, and is where this event's flying points land.
    ENGINE_REFERENCE(QQuickItem, levelParent)
    ENGINE_REFERENCE(Engine::Label, levelText)
    ENGINE_REFERENCE(QQuickItem, rewardChest)
    ENGINE_OPTIONAL_REFERENCE(Engine::Animator, chestAnimator)
    ENGINE_STRING(chestAnimationAddItem, "Chest_Add_Item")
    ENGINE_PROPERTY(float, chestAnimationDelay, 0.4f)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, pointsText)
    /// Seconds that filling one whole window takes.
    ENGINE_PROPERTY(float, barAnimationDuration, 2.0f)
    ENGINE_PROPERTY(float, shakeScaleDuration, 0.5f)
    ENGINE_PROPERTY(float, scaleChangeDuration, 0.2f)
    ENGINE_PROPERTY(Engine::Ease, scaleChangeEase, Engine::Ease::InBack)

public:
    /// Sets the bar up for one event and starts its first fill. Each call adds a check of the event's points, which
    /// stays for as long as the bar lives.
    void InitializeElement(const LeveledEvent& leveledEvent, MenuController& menuController,
                           const IconLibrary& iconLibrary, IRewardsAnimations& rewardsAnimations);
    /// Brings the bar from what it shows to the event's state, at once when nothing changed and else by filling.
    void OnPointsReceived(const LeveledEvent& leveledEvent);
    bool ShouldUpdate(const LeveledEvent& leveledEvent) const;
    /// Stops a fill where it stands, without its remaining claims.
    void OnHide();

    Q_INVOKABLE void RewardChestClicked();

    /// 0 without a slider.
    float SliderValue() const;
    bool IsAnimating() const { return _isAnimating; }
    int32_t LastSeenLevel() const { return _lastSeenLevel; }
    int32_t LastSeenPoints() const { return _lastSeenPoints; }
    const std::vector<Engine::Ref<LevelRewardElement>>& Cells() const { return _rewardElements2; }
    /// The cell of level `level` + 1.
    LevelRewardElement* GetElementAtLevel(int32_t level) const;

protected:
    void Update() override;

private:
    void SetLevelElement() { SetLevel(_lastSeenLevel); }
    LevelRewardElement* Create(Engine::Template* source, QQuickItem* parent);
    static void SetChildPosition(Engine::ObjectArg cell, float x);
    void ShowProgressBar(const LeveledEvent& leveledEvent);
    void SetLevel(int32_t level);
    void SetPoints(int32_t points, Vantor::Nullable<int32_t> target, bool visualize);
    void SetRewardImages(const LeveledEvent& leveledEvent);
    void SetSlider(float points, const GameEventHelpers::ViewedPointsRange& window);
    void ShowSeenState(const LeveledEvent& leveledEvent);
    void AppendLevelUp(const Engine::Sequence& sequence, const LeveledEvent& leveledEvent, int32_t cellLevel,
                       int32_t reachedLevel);
    Engine::Routine ChestAnimationAddItem();

    std::vector<Engine::Ref<LevelRewardElement>> _rewardElements2;
    int32_t _visibleLevels = 1;
    Engine::Sequence _animationSequence;
    bool _isAnimating = false;
    bool _chestAnimating = false;
    std::function<void(MenuController&)> _chestClicked;
    std::vector<std::pair<std::function<bool()>, std::function<void()>>> _conditionalUpdateActions;
    int32_t _lastSeenLevel = 0;
    int32_t _lastSeenPoints = 0;
    int32_t _maxLevel = 0;
    int32_t _maxPoints = 0;
    IRewardsAnimations* _rewardsAnimations = nullptr;
    Engine::Ref<MenuController> _menuController;
    std::optional<IconLibrary> _iconLibrary;
};

} // namespace Client
