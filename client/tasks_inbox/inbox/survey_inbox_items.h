// The inbox rows of the mails that open a page: a survey of the game's own, a web-page mail, and a personality
// survey of an outside service. Opening one removes its mail at once.
#pragma once

#include <functional>

#include "client/board/indicators/reward_hint.h"
#include "client/tasks_inbox/inbox/inbox_item.h"
#include "client/ui/items/item_indicator.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/graphics/label.h"

namespace GameLogic {
class SurveyInGameMail;
class Traits12SurveyInGameMail;
class WebViewMail;
} // namespace GameLogic

namespace Client {

/// A row whose button opens a page over the game through the popup stack.
class PageInboxItem : public InboxItem {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    ENGINE_REFERENCE(Engine::Label, titleText)
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(Engine::Label, labelButtonText)
    ENGINE_REFERENCE(Engine::Label, dateLabel)

    /// Keeps the mail and the stack that its page opens on, and shows the day it was sent.
    void Hold(MailMessage mail, MenuController& menus);

    Engine::Ref<MenuController> _menuController;
};

/// Shows the reward that the survey promises.
class SurveyInboxItem : public PageInboxItem {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::ItemIndicator, rewardIndicator)
    ENGINE_REFERENCE(Client::RewardHint, rewardHint)

public:
    static constexpr const char* TitleLoc = "Surveys_Inbox_Item_Title";
    static constexpr const char* DescriptionLoc = "Surveys_Inbox_Item_Contents";
    static constexpr const char* ButtonLoc = "Surveys_Inbox_Item_Button";

    void Initialize(MailMessage mail, MenuController& menus);
    Q_INVOKABLE void ShowSurvey();

protected:
    void Awake() override;
};

class WebViewInboxItem : public PageInboxItem {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(MailMessage mail, MenuController& menus);
    Q_INVOKABLE void ShowWebPage();

protected:
    void Awake() override;
};

/// Reading it opens the survey in full, from where the player starts it.
class Traits12SurveyInboxItem : public InboxItem {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, titleLabel)
    ENGINE_REFERENCE(Engine::Label, bodyLabel)
    ENGINE_REFERENCE(Engine::Label, dateLabel)
    ENGINE_REFERENCE(Engine::Label, timeLeftText)
    ENGINE_REFERENCE(QQuickItem, timeLeftParent)
    ENGINE_REFERENCE(Client::ItemIndicator, rewardIndicator)
    ENGINE_REFERENCE(Client::RewardHint, rewardHint)
    ENGINE_PROPERTY(bool, preferDisplayCompleteRewards, true)

public:
    using MailAction = std::function<void(const MailMessage&)>;

    void Initialize(MailMessage mail, const GameLogic::PlayerModel& player, MailAction onRead, MailAction onDelete);
    Q_INVOKABLE void ReadButtonClicked();
    Q_INVOKABLE void DeleteButtonClicked();

private:
    MailAction _readCallback;
    MailAction _deleteCallback;
};

/// Once the survey's page answers: pays a personality survey's starting rewards, removes its mail, notes the start and
/// shows the page in the game's web view. A page that does not answer leaves the mail as it is, and the player is told.
void StartTraits12Survey(const MailMessage& mail);

} // namespace Client
