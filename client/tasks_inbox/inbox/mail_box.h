// The inbox as the views see it: the mails that may be shown, and the news of those that came and went.
#pragma once

#include <vector>

#include "logic/mail/quillory_player_mail_item.h"
#include "sdk/core/events/event.h"

namespace Client {

/// An entry of the player's inbox that is one of the game's mails. Two are the same mail when their ids are equal.
using MailMessage = Vantor::Shared<GameLogic::QuilloryPlayerMailItem>;
using MailMessages = std::vector<MailMessage>;

class IMailBox {
public:
    /// Added, then removed, since the last poll.
    using ChangeEvent = Vantor::Event<const MailMessages&, const MailMessages&>;

    virtual const ChangeEvent& OnChange() const = 0;
    virtual const MailMessages& Messages() const = 0;

protected:
    ~IMailBox() = default;
};

/// The mail box of the scene, or null.
IMailBox* SceneMailBox();

} // namespace Client
