// Asks before a mail is deleted, naming it by its title.
#pragma once

#include <functional>

#include "client/tasks_inbox/inbox/mail_box.h"
#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"

namespace Client {

struct DeleteMessagePopupMenuState {
    MailMessage MailToDelete;
    /// Deletes the mail through the player's context, unless replaced.
    std::function<void()> PositiveAction;

    explicit DeleteMessagePopupMenuState(MailMessage mail);
};

class DeleteMessagePopup : public PopupBase<DeleteMessagePopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(Engine::Label, buttonDeleteLabelText)

public:
    Q_INVOKABLE void PositiveActionButton();

protected:
    void PopulateContent() override;
    void DisposeContent() override {}
};

} // namespace Client
