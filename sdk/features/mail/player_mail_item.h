// One mail in a player's inbox: its contents, and what this player has done with it.
#pragma once

#include "sdk/features/mail/vant_in_game_mail.h"

namespace Vantor {

/// The operations check nothing: the mail actions have done so.
class PlayerMailItem {
public:
    PlayerMailItem() = default;
    PlayerMailItem(Shared<const VantInGameMail> contents, VantTime sentAt)
        : Contents(std::move(contents)), SentAt(sentAt) {}
    virtual ~PlayerMailItem() = default;

    VantGuid Id() const { return Contents->Id; }

    virtual void ConsumeRewards(IPlayerModelBase& player);
    virtual void ToggleIsRead(IPlayerModelBase& player, bool isRead);
    virtual void OnAddedToInbox(IPlayerModelBase& player) {}
    virtual void OnDeletedFromInbox(IPlayerModelBase& player) {}

    Shared<const VantInGameMail> Contents;
    VantTime SentAt;
    bool HasBeenConsumed = false;
    VantTime ConsumedAt;
    bool IsRead = false;
    /// When it was first read; the epoch until then.
    VantTime ReadAt;
};
VANT_DECLARE(PlayerMailItem);

class DefaultPlayerMailItem final : public PlayerMailItem {
public:
    using PlayerMailItem::PlayerMailItem;
};
VANT_DECLARE(DefaultPlayerMailItem);

} // namespace Vantor
