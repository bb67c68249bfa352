/*
 * Keeps the HUD's mark for unread mail up to date and opens the inbox on a tap. A change of the
 * box, the button being enabled and a timer all lead to the same refresh, which picks one mail and
 * hands it, or null, to the drawing step.
 */
#include "client/tasks_inbox/inbox/inbox_button.h"

#include "client/app/session/vantor_client.h"
#include "client/tasks_inbox/inbox/inbox_openers.h"
#include "client/ui/navigation/hud_button_taps.h"
#include "logic/mail/inbox_item_status.h"
#include "logic/mail/mail_queries.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

void OpenInbox(QQuickItem&) {
    if (MenuController* menus = MenuController::Instance()) ShowInboxPopup(*menus);
}

constexpr HudButtonTap Buttons[] = {{"Inbox", HudTap::WithoutPopup, &OpenInbox}};

} // namespace

void InboxButton::Awake() {
    _registration = HudButtonTaps::Register(Buttons);
}

void InboxButton::Start() {
    if (IMailBox* box = SceneMailBox()) {
        _mailChange = box->OnChange().Subscribe([this](const MailMessages&, const MailMessages&) { Refresh(); });
    }
    Refresh();
}

void InboxButton::OnEnable() {
    // No subscription means that Start has not run yet or found no box; Start refreshes by itself.
    if (_mailChange) Refresh();
}

void InboxButton::Update() {
    _timeSinceLastPoll += Time::Delta();
    if (_timeSinceLastPoll < PollSeconds) return;
    _timeSinceLastPoll = 0;
    Refresh();
}

void InboxButton::Refresh() {
    const IMailBox* box = SceneMailBox();
    if (!box || !IsActive(this)) return ShowUnreadMailIndicator(nullptr);

    MailMessage important;
    for (const MailMessage& mail : box->Messages()) {
        if (mail->Status() != InboxItemStatus::Unread) continue;
        // Only a strictly more important mail replaces the choice, so of two equal ones the first
        // in the box stays.
        if (!important || MailExtensions::ImportanceComparer::Compare(*important, *mail) < 0) important = mail;
    }
    ShowUnreadMailIndicator(important);
}

void InboxButton::ShowUnreadMailIndicator(const MailMessage& mail) {
    // At most one mark shows: a mail with rewards lights the item indicator and not the dot.
    // Without rewards, or with the indicator switched off or absent, the dot lights instead.
    const bool reward = mail && _useItemIndicator && _itemIndicator && !mail->Rewards().empty();
    if (_itemIndicator) {
        _itemIndicator->SetActive(reward);
        if (reward) _itemIndicator->SetRewardItem(mail->Rewards().front().Get());
    }
    _redDot->SetOn(mail && !reward);
}

} // namespace Client
