// Services that answer at once and do nothing, for designing popups in a scene of their own: a popup that is handed
// them cannot tell them from the game's.
#pragma once

#include "client/app/screen/fullscreen_loading.h"
#include "client/tasks_inbox/inbox/mail_box.h"

namespace Client {

class LoadingIndicatorStub final : public ILoadingIndicator {
public:
    void ShowLoader() override {}
    void HideLoader() override {}
};

/// Holds the mails it was made with; nothing is ever added or removed, so no change is told.
class DummyMailBox final : public IMailBox {
public:
    explicit DummyMailBox(MailMessages messages) : _messages(std::move(messages)) {}

    const ChangeEvent& OnChange() const override { return _onChange; }
    const MailMessages& Messages() const override { return _messages; }

private:
    MailMessages _messages;
    ChangeEvent _onChange;
};

} // namespace Client
