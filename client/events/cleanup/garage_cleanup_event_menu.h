// The garage clean-up's popup: the card of the current level with the state of each slot, the level, the timer, how
// full the card is, the patterns still to win and the reward of the highest, and the panels to start a level, to take
// its spawner item, to buy the next card and to end. Every action of the event goes through its menu state, and it
// plays the fill of a slot, the wave of a claimed pattern and the reveal of a new card.
#pragma once

#include <optional>

#include "client/board/indicators/skeleton_info_item_indicator.h"
#include "client/events/cleanup/garage_cleanup_card.h"
#include "client/events/cleanup/garage_cleanup_fill_slot_popup.h"
#include "client/events/cleanup/garage_cleanup_openers.h"
#include "client/events/cleanup/garage_cleanup_pattern_info_popup.h"
#include "client/events/cleanup/garage_cleanup_slot_item_indicator.h"
#include "client/ui/items/item_indicator.h"
#include "client/ui/popups/popup_base.h"
#include "client/ui/timers/timer_control.h"
#include "engine/controls/slider.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class GarageCleanupEventMenu : public PopupBase<GarageCleanupEventMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::TimerControl, eventTimer)
    ENGINE_REFERENCE(Engine::Slider, progressBar)
    ENGINE_REFERENCE(QQuickItem, progressBarRewardContainer)
    ENGINE_REFERENCE(Client::ItemIndicator, progressBarRewardIndicator)
    ENGINE_REFERENCE(Client::SkeletonInfoItemIndicator, progressBarRewardSkeletonIndicator)
    ENGINE_REFERENCE(QQuickItem, endingSoonGo)
    /// Holds the 25 slots, row by row.
    ENGINE_REFERENCE(QQuickItem, boardParent)
    ENGINE_REFERENCE(Client::GarageCleanupFillSlotPopup, fillSlotPopup)
    ENGINE_REFERENCE(Client::GarageCleanupPatternInfoPopup, patternInfoPopup)
    ENGINE_REFERENCE(QQuickItem, patternsPanel)
    ENGINE_REFERENCE(QQuickItem, patternParent)
    ENGINE_REFERENCE(Engine::Template, patternTemplate)
    ENGINE_REFERENCE(QQuickItem, newBoardPanel)
    ENGINE_REFERENCE(Engine::Label, newBoardCostText)
    ENGINE_REFERENCE(QQuickItem, spawnerItemPanel)
    ENGINE_REFERENCE(Client::SkeletonInfoItemIndicator, spawnerItem)
    ENGINE_REFERENCE(Engine::Label, boardLevelText)
    ENGINE_REFERENCE(QQuickItem, boardCompletedBanner)
    ENGINE_REFERENCE(QQuickItem, startPanel)
    ENGINE_REFERENCE(QQuickItem, completedPanel)
    /// The pause between two rings of a wave.
    ENGINE_PROPERTY(float, patternAnimTiming, 1)
    ENGINE_PROPERTY(int, patternAnimTestX, 2)
    ENGINE_PROPERTY(int, patternAnimTestY, 2)
    ENGINE_PROPERTY(float, spawnerClaimSeconds, 0.6f)

public:
    using Position = GarageCleanupCard::Position;
    using Patterns = GarageCleanupPattern::Patterns;

    static constexpr double UpdateInterval = 1.0;

    void Refresh(bool refreshBoard);
    /// Opens the panel of a tier of patterns. The to-do list calls it on the popup that it opened.
    void OnPatternPressed(const GameLogic::GarageCleanupEventModel& event, const Patterns& patternInfos);

    /// Told by the player model while the popup is on top.
    void OnSlotClaimed(GameLogic::GarageCleanupEventId eventId, int32_t rowIndex, int32_t columnIndex);
    void OnPatternsClaimed(GameLogic::GarageCleanupEventId eventId, const Patterns& claimedPatterns,
                           int32_t lastClaimedRowIndex, int32_t lastClaimedColumnIndex);

    static bool CanTriggerPos(const GameLogic::PlayerModel& player, Position position, const Patterns& claimed);

    bool PatternAnimRunning() const { return _patternAnimRunning; }
    GarageCleanupSlotItemIndicator* Slot(int32_t slotIndex) const;

    bool DoesSupportHardwareBackButton() const override { return true; }
    Q_INVOKABLE void NegativeActionDone() override;
    Q_INVOKABLE void CloseMenuButton() override;

    Q_INVOKABLE void OnPressStartEventButton();
    Q_INVOKABLE void OnPressNewBoardButton();
    Q_INVOKABLE void OnPressClaimSpawnerItemButton();
    Q_INVOKABLE void OnPressBoardButton();
    Q_INVOKABLE void OpenInfoPopup();
    Q_INVOKABLE void OnPressEventCompletedButton();
    Q_INVOKABLE void OnPressProgressBarReward();
    /// Plays a claim wave of the basic patterns without any action, for trying the look.
    Q_INVOKABLE void PatterClaimTest();

protected:
    void Awake() override;
    void PopulateContent() override;
    void DisposeContent() override;

private:
    void RefreshBoard(const GameLogic::PlayerModel& player, const GameLogic::GarageCleanupBoardInfo& board,
                      const GameLogic::GarageCleanupEventModel& event);
    void RefreshIndicator(const GameLogic::PlayerModel& player, const GameLogic::GarageCleanupBoardInfo& board,
                          const GameLogic::GarageCleanupEventModel& event, int32_t index);
    void RefreshPatterns(const GameLogic::GarageCleanupPatternSetInfo& patternSet);
    void RefreshProgressBarReward(const GameLogic::PlayerModel& player,
                                  const GameLogic::GarageCleanupPatternSetInfo* patternSet);
    void ShowProgress(const GameLogic::GarageCleanupEventModel& event);
    void OnItemIndicatorPressed(int32_t index);
    void OnClaimSpawnerAnimationFinished();
    /// Closes every popup and shows the garage's board, from the house or from another board.
    void ToTheGarage();
    void StartRevealWave(bool refreshBeforeAnimation);
    /// Whether the shown event is on its last card, and that card is full.
    bool LastBoardIsFull() const;
    /// The shown event again, or a warning and a refresh.
    GameLogic::GarageCleanupEventModel* ShownEventOrRefresh();
    void FlyRewards(const GameLogic::RewardList& rewards, int32_t slotIndex);
    void ShowPanel(PopupTweens& tweens, QQuickItem* panel);

    Engine::Routine PropagatingAnimationRoutine(Position claimedPosition, std::function<bool(Position)> canTriggerPos,
                                                std::function<void(int32_t)> triggerAction,
                                                bool refreshBeforeAnimation);
    Engine::Routine EndingSoonRoutine();
    Engine::Routine CloseAfterTransition();

    Vantor::Ptr<GameLogic::GarageCleanupEventModel> _eventModel;
    bool _patternAnimRunning = false;
    Engine::RoutineHandle _endingSoon;
    std::optional<PopupTweens> _fillTweens;
    std::optional<PopupTweens> _patternTweens;
    Vantor::Subscriptions _subscriptions;
};

} // namespace Client
