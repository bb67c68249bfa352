// The HUD's signals to the player: the to-do counter and dot, the dots of the shop and the settings, the buttons that
// only some moments call for (maintenance, daily tasks) and the story event's countdown. Every rule is asked anew of
// the player at each trigger; what is kept here is only what no model knows, and the to-do badge's look through the
// boards, which is redone only once the player or the time has moved on.
#pragma once

#include "client/ui/buttons/red_dot_indicator.h"
#include "client/ui/buttons/tweened_button.h"
#include "client/ui/hud/hud_rules.h"
#include "logic/vocabulary.h"

namespace Client {

class HudBadges {
public:
    /// The navigation's settings that the badges use. A scene may leave out all but the maintenance button.
    struct Scene {
        const Engine::Ref<RedDotIndicator>& todoRedDotIndicator;
        const Engine::Ref<RedDotNumberIndicator>& redDotNumberIndicator;
        const Engine::Ref<TweenedButton>& mergeGridShopButton;
        const Engine::Ref<RedDotIndicator>& shopRedDotIndicator;
        const Engine::Ref<RedDotIndicator>& settingsRedDotIndicator;
        const Engine::Ref<TweenedButton>& maintenanceUpcomingButton;
        const Engine::Ref<QQuickItem>& dailyTasksButtonNew;
        const Engine::Ref<Engine::Label>& timedEventTimeLeftText;
        const Engine::Ref<Engine::Label>& eventBoardTimedEventTimeLeftText;
        const Engine::Ref<Engine::Label>& eventLevelText;
    };

    explicit HudBadges(const Scene& scene) : _scene(scene) {}

    /// Once a frame. The boards are looked through again after an action, and after `RecheckToDoBadges`.
    void UpdateToDoBadges(const GameLogic::PlayerModel& player);
    /// For what changes the boards or the events without an action: the boards' own timed steps, and time, which opens
    /// and ends events.
    void RecheckToDoBadges() { _toDoIsStale = true; }
    /// Once a second.
    void UpdateEventTimers();

    void OnMaintenanceModeChanged();
    /// Shown only in the house view, and only while a break is announced.
    void RecheckMaintenanceButtonVisibility();

    void SetMergeGridShopButtonVisible(bool visible);
    /// May switch the shop's dot on, and never off.
    void OffersRotated();
    void RecheckShopRedDotIndicator();

    /// Only the dot follows: it tells of a suggested update until the settings have been opened.
    void SetSettingsButtonVisible(bool visible);
    void NoteThatSettingsWereOpened();

    /// Stays off for a player who has no daily tasks.
    void SetDailyTasksButtonVisible(bool requested);

private:
    bool ToDoBoardsMayHaveChanged();
    bool ShouldShopRedDotIndicatorBeOn() const;
    void SetShopRedDotIndicator(bool on);

    Scene _scene;
    /// What the last look through the boards found, and what the session had executed by then.
    HudRules::ToDoBadge _eventsToDo;
    int _ruleMergeGoals = 0;
    /// Set while the scene has no map, whose controller would count the merge goals.
    bool _toDoCountsMergeGoals = false;
    const void* _toDoSession = nullptr;
    int64_t _toDoActions = -1;
    bool _toDoIsStale = true;
    bool _isShopButtonUsable = false;
    bool _isMaintenanceButtonVisible = false;
    bool _hasOpenedSettings = false;
};

} // namespace Client
