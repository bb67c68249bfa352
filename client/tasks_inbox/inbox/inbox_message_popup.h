// A general mail in full: its texts, when it runs out, and its rewards with a button that claims them (or follows
// the mail's link), or only closes the mail once nothing is left to claim.
#pragma once

#include <vector>

#include "client/board/indicators/reward_indicator.h"
#include "client/tasks_inbox/inbox/mail_box.h"
#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"

namespace Client {

class IRewardsAnimations;

struct InboxMessagePopupMenuState {
    MailMessage MessageItem;
    Vantor::Ptr<GameLogic::PlayerModel> Player;
    IRewardsAnimations* RewardsAnimations = nullptr;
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
    ENGINE_REFERENCE(Engine::Template, rewardCell)

public:
    Q_INVOKABLE void PositiveButtonAction();
    void CollectRewardIfNotYetCollected();

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    std::vector<Engine::Ref<SkeletonRewardItemIndicator>> _instantiatedRewards;
};

} // namespace Client
