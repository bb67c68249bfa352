/*
 * Lists the mails of the box that are meant for the player and keeps the list current while the
 * popup is shown. Filling the popup builds the rows anew; after that the subscription delivers
 * only what was added or removed, and rows are dropped or appended to match. Rows are matched to
 * mails by id.
 */
#include "client/tasks_inbox/inbox/inbox_popup.h"

#include "client/analytics/analytics_collector.h"
#include "client/tasks_inbox/inbox/mail_analytics.h"
#include "client/ui/texts/loc_man.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void InboxPopup::PopulateContent() {
    const InboxPopupState& state = MenuState();
    // A refill without a dispose in between keeps the first subscription instead of making
    // another.
    if (state.MailBox && !_mailChange) {
        _mailChange = state.MailBox->OnChange().Subscribe(
            [this](const MailMessages& added, const MailMessages& removed) { OnMailChange(added, removed); });
    }
    _headerLabel->SetText(QString::fromStdString(LocMan::Get(InboxTitleLoc)));
    _inboxEmptyText->SetText(QString::fromStdString(LocMan::Get(EmptyInboxLoc)));
    PopulateInboxContent(true);
}

void InboxPopup::DisposeContent() {
    // Ended first, so that no change can add rows while they are being destroyed.
    _mailChange.Reset();
    DestroyRows();
}

void InboxPopup::DestroyRows() {
    for (const Ref<InboxItem>& row : _instantiatedItems) {
        if (row) DestroyObject(row->Object());
    }
    _instantiatedItems.clear();
}

MailMessages InboxPopup::ShownMessages(const MailMessages& mails) const {
    MailMessages shown;
    const Ptr<PlayerModel> player = MenuState().Player;
    // The empty list also protects the callers: they dereference the player only inside loops over
    // this list.
    if (!player) return shown;
    for (const MailMessage& mail : mails) {
        if (mail->ShowInInbox(*player)) shown.push_back(mail);
    }
    return shown;
}

bool InboxPopup::HasRowFor(const MailMessage& mail) const {
    return std::ranges::any_of(_instantiatedItems,
                               [&](const Ref<InboxItem>& row) { return row && row->Message()->Id() == mail->Id(); });
}

void InboxPopup::PopulateInboxContent(bool recreateItems) {
    const InboxPopupState& state = MenuState();
    const MailMessages list = state.MailBox ? ShownMessages(state.MailBox->Messages()) : MailMessages();
    if (recreateItems) {
        MailAnalyticsExtensions::MailImpression(Analytics(), list);
        DestroyRows();
        for (const MailMessage& mail : list) {
            _instantiatedItems.emplace_back(_itemFactory->Create(mail, *state.Player, Menus()));
        }
    }
    ShowInboxEmptyTextIfNeeded(!list.empty());
}

void InboxPopup::ShowInboxEmptyTextIfNeeded(bool shouldShow) {
    // The argument tells whether there are mails: true hides the text, false shows it.
    SetActive(_inboxEmptyText, !shouldShow);
}

void InboxPopup::OnMailChange(const MailMessages& added, const MailMessages& removed) {
    if (!HasMenuState()) return;
    // Removals come first: a mail with the same id in both lists loses its old row and gets a new
    // one at the end.
    for (const MailMessage& mail : removed) {
        const auto row = std::ranges::find_if(_instantiatedItems, [&](const Ref<InboxItem>& item) {
            return item && item->Message()->Id() == mail->Id();
        });
        if (row == _instantiatedItems.end()) continue;
        DestroyObject((*row)->Object());
        _instantiatedItems.erase(row);
    }
    const MailMessages shown = ShownMessages(added);
    for (const MailMessage& mail : shown) {
        // Skips a mail that already has a row, so it is not listed twice.
        if (!HasRowFor(mail)) _instantiatedItems.emplace_back(_itemFactory->Create(mail, *MenuState().Player, Menus()));
    }
    MailAnalyticsExtensions::MailImpression(Analytics(), shown);
    const IMailBox* box = MenuState().MailBox;
    ShowInboxEmptyTextIfNeeded(box && !box->Messages().empty());
}

} // namespace Client
