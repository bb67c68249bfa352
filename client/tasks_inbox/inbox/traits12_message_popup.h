// A personality survey of an outside service in full: its texts, the time that is left, what starting it pays and
// what finishing it promises. Starting it pays, removes the mail, notes the start and opens the survey in the system's
// browser.
#pragma once

#include <vector>

#include "client/board/indicators/reward_indicator.h"
#include "client/tasks_inbox/inbox/mail_box.h"
#include "client/ui/popups/popup_base.h"
#include "client/ui/timers/timer_control.h"
#include "engine/graphics/label.h"

namespace GameLogic {
class Traits12SurveyInGameMail;
}

namespace Client {

struct Traits12InboxMessagePopupMenuState {
    MailMessage MailMessage;
    Vantor::Ptr<GameLogic::PlayerModel> Player;
    /// Unset, the button only closes the popup.
    std::function<void()> StartTraits12Survey;

    /// The contents, when they are exactly a personality survey's.
    const GameLogic::Traits12SurveyInGameMail* Mail() const;
};

class Traits12InboxMessagePopup : public PopupBase<Traits12InboxMessagePopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Label, contentText)
    ENGINE_REFERENCE(Client::TimerControl, timer)
    ENGINE_REFERENCE(QQuickItem, startRewardParent)
    ENGINE_REFERENCE(QQuickItem, startRewardCells)
    ENGINE_REFERENCE(QQuickItem, completeRewardParent)
    ENGINE_REFERENCE(QQuickItem, completeRewardCells)
    ENGINE_REFERENCE(Engine::Template, rewardCell)

public:
    Q_INVOKABLE void PositiveButtonAction();

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    void AddCells(const GameLogic::RewardList& rewards, QQuickItem* parent);

    std::vector<Engine::Ref<SkeletonRewardItemIndicator>> _instantiatedRewards;
};

} // namespace Client
