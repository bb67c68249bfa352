/*
 * Polls the player's inbox in a routine that runs while the component is enabled, and publishes
 * the mails that may be shown. A pass collects the inbox's game mails and compares them by id with
 * the pass before; when something changed, the validator checks the newcomers, the visible list is
 * rebuilt and the change event is invoked. The ids of failed mails link the two halves: the
 * validator's callback adds to them and IsValidMessage looks them up.
 */
#include "client/tasks_inbox/inbox/mail_controller.h"

#include "client/app/session/vantor_client.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

bool SameMail(const MailMessage& a, const MailMessage& b) {
    return a->Id() == b->Id();
}

} // namespace

MailController* MailController::Instance() {
    // The HUD's inbox button asks once a second, and a search walks the whole scene: the last one found is kept while
    // it is shown.
    static Ref<MailController> found;
    if (found && !IsBeingDestroyed(found) && IsActive(found)) return found;
    found = FindInScene<MailController>();
    return found;
}

IMailBox* SceneMailBox() {
    return MailController::Instance();
}

bool MailController::IsValidMessage(const MailMessage& mail) const {
    return std::ranges::find(_invalidMessagesIds, mail->Id()) == _invalidMessagesIds.end();
}

void MailController::OnEnable() {
    _poller = StartRoutine(PollMail());
}

void MailController::OnDisable() {
    // The change tracker lives inside the routine, so the next OnEnable starts with a new one,
    // while the invalid ids are a member and stay.
    _poller.Stop();
}

Routine MailController::PollMail() {
    co_await WaitUntil([] { return VantorClient::PlayerModel() != nullptr; });

    Vantor::ChangeTracker<MailMessage> tracker(&SameMail);
    MailMessages inbox;
    for (;;) {
        const Ptr<PlayerModel> player = VantorClient::PlayerModel();
        if (!player) {
            co_await WaitSeconds(_pollInterval);
            continue;
        }
        inbox.clear();
        for (const Shared<Vantor::PlayerMailItem>& entry : player->MailInbox) {
            if (MailMessage mail = entry.ShareAs<QuilloryPlayerMailItem>()) inbox.push_back(std::move(mail));
        }
        tracker.Update(inbox);
        if (!tracker.HasChanges()) {
            co_await WaitSeconds(_pollInterval);
            continue;
        }

        const MailMessages added = tracker.Added();
        const MailMessages missing = tracker.Missing();
        co_await _mailValidator->ValidateMailMessages(added, player->CurrentTime(), [this](const MailMessage& mail) {
            _invalidMessagesIds.push_back(mail->Id());
        });

        // Validation may have waited on requests, so the player is read again. Without one, the
        // visible list comes out empty.
        const Ptr<PlayerModel> now = VantorClient::PlayerModel();
        _visibleMessages.clear();
        for (const MailMessage& mail : tracker.Collection()) {
            if (IsValidMessage(mail) && now && mail->ShowInInbox(*now)) _visibleMessages.push_back(mail);
        }
        _addedMessages.clear();
        for (const MailMessage& mail : added) {
            if (IsValidMessage(mail)) _addedMessages.push_back(mail);
        }
        _removedMessages.clear();
        for (const MailMessage& mail : missing) {
            if (IsValidMessage(mail)) _removedMessages.push_back(mail);
        }
        // Invoked after all three lists are filled, so a listener that reads Messages() during the
        // event sees the new state.
        _onChange.Invoke(_addedMessages, _removedMessages);
        co_await WaitSeconds(_pollInterval);
    }
}

} // namespace Client
