// The inbox: a row for each mail that may be shown, in the mail box's order, kept up to date while it is open.
#pragma once

#include <vector>

#include "client/tasks_inbox/inbox/inbox_item_factory.h"
#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"

namespace Client {

struct InboxPopupState {
    IMailBox* MailBox = nullptr;
    Vantor::Ptr<GameLogic::PlayerModel> Player;
};

class InboxPopup : public PopupBase<InboxPopupState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::InboxItemFactory, itemFactory)
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Label, inboxEmptyText)

public:
    static constexpr const char* InboxTitleLoc = "Inbox_Title";
    static constexpr const char* EmptyInboxLoc = "Inbox_EmptyMessage";

    void PopulateInboxContent(bool recreateItems);
    /// The empty-inbox text shows exactly when `shouldShow` is false: callers pass whether there are mails.
    void ShowInboxEmptyTextIfNeeded(bool shouldShow);

    const std::vector<Engine::Ref<InboxItem>>& Rows() const { return _instantiatedItems; }

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    void OnMailChange(const MailMessages& added, const MailMessages& removed);
    MailMessages ShownMessages(const MailMessages& mails) const;
    bool HasRowFor(const MailMessage& mail) const;
    void DestroyRows();

    std::vector<Engine::Ref<InboxItem>> _instantiatedItems;
    /// At most one: the inbox is filled again whenever a popup above it closes.
    Vantor::Subscription _mailChange;
};

} // namespace Client
