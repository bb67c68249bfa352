// A general mail in full: its texts, when it runs out, and its rewards with a button that claims them (or follows
// the mail's link), or only closes the mail once nothing is left to claim.
#pragma once

#include <QPointer>
#include <vector>

#include "client/tasks_inbox/inbox/mail_box.h"
#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"
#include "logic/player/rewards/player_reward.h"

namespace Client {

class IRewardsAnimations;

struct InboxMessagePopupMenuState {
    MailMessage MessageItem;
    Vantor::Ptr<GameLogic::PlayerModel> Player;
    IRewardsAnimations* RewardsAnimations = nullptr;
};

/// The name beneath a reward of a mail, in the cells that the shop lends, which show only its picture and amount.
class MailRewardName : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, label)

public:
    void Show(const GameLogic::PlayerReward& reward, const GameLogic::PlayerModel& player);
};

class InboxMessagePopup : public PopupBase<InboxMessagePopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Label, messageExpiresText)
    ENGINE_REFERENCE(Engine::Label, contentText)
    ENGINE_REFERENCE(QQuickItem, timeRemainingParent)
    ENGINE_REFERENCE(Engine::Label, timeLeftText)
    ENGINE_REFERENCE(Engine::Label, labelButtonText)
    ENGINE_REFERENCE(QQuickItem, contentParent)
    ENGINE_REFERENCE(QQuickItem, contentRewardParent)
    ENGINE_REFERENCE(Engine::Label, contentPackClaimedText)
    /// A currency or energy with its amount.
    ENGINE_REFERENCE(Engine::Template, currencyCell)
    /// A board item with its amount and its information.
    ENGINE_REFERENCE(Engine::Template, itemCell)
    /// Any other reward that a mail can show, a decoration.
    ENGINE_REFERENCE(Engine::Template, rewardCell)

public:
    Q_INVOKABLE void PositiveButtonAction();
    void CollectRewardIfNotYetCollected();

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    struct RewardCell {
        QPointer<QQuickItem> Cell;
        Vantor::Shared<const GameLogic::PlayerReward> Reward;
    };

    /// The cell that suits the reward, shown, or null for a reward that a mail does not show.
    QQuickItem* MakeRewardCell(const GameLogic::PlayerReward& reward);

    std::vector<RewardCell> _instantiatedRewards;
};

} // namespace Client
