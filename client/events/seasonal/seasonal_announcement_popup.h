// The popups that announce a seasonal event: the tease of an event that the player cannot play yet, the countdown to
// its start, the start itself with its prize, and the page that explains it. They change nothing, except that closing
// the start popup may begin the event's opening dialogue.
#pragma once

#include "client/board/indicators/reward_indicator.h"
#include "client/events/seasonal/seasonal_openers.h"
#include "client/ui/popups/popup_base.h"
#include "client/ui/timers/timer_control.h"

namespace Client {

namespace SeasonalPopupParts {
/// Shows the reward in the cell, or hides the cell without one. A popup may have no cell.
void SetupReward(SkeletonRewardItemIndicator* cell, const Vantor::Shared<const GameLogic::PlayerReward>& reward,
                 MenuController& menus);
} // namespace SeasonalPopupParts

class SeasonalEventTeasePopup : public PopupBase<SeasonalEventTeaseMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::SkeletonRewardItemIndicator, highlightedReward)

protected:
    void PopulateContent() override;
    void DisposeContent() override {}
};

class SeasonalEventIntroPopup : public PopupBase<SeasonalEventIntroMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::TimerControl, timer)

protected:
    void PopulateContent() override;
    void DisposeContent() override {}
};

class SeasonalEventStartPopup : public PopupBase<EventStartMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, titleText)
    ENGINE_OPTIONAL_REFERENCE(Client::TimerControl, eventTimer)
    ENGINE_OPTIONAL_REFERENCE(Client::SkeletonRewardItemIndicator, highlightedReward)

public:
    Q_INVOKABLE void ActionButtonClicked();

protected:
    void PopulateContent() override;
    /// Begins the opening dialogue, once for each opening.
    void DisposeContent() override;
};

class SeasonalEventInfoPopup : public PopupBase<SeasonalEventInfoMenuState> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void PopulateContent() override {}
    void DisposeContent() override {}
};

} // namespace Client
