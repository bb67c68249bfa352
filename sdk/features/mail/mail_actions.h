// The actions that deliver mail to the inbox, and those with which the player reads, consumes and deletes it.
#pragma once

#include "sdk/features/mail/vant_in_game_mail.h"
#include "sdk/model/actions/player_action.h"

namespace Vantor {

/// Issued by the server.
struct PlayerAddMail final : PlayerActionCore<IPlayerModelBase> {
    Shared<const VantInGameMail> MailContents;
    VantTime SentAt;

    PlayerAddMail() = default;
    PlayerAddMail(Shared<const VantInGameMail> mailContents, VantTime sentAt)
        : MailContents(std::move(mailContents)), SentAt(sentAt) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerAddMail);

struct PlayerDebugAddMailToSelf final : PlayerActionCore<IPlayerModelBase> {
    Shared<const VantInGameMail> MailContents;

    PlayerDebugAddMailToSelf() = default;
    explicit PlayerDebugAddMailToSelf(Shared<const VantInGameMail> mailContents)
        : MailContents(std::move(mailContents)) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerDebugAddMailToSelf);

struct PlayerConsumeMail final : PlayerActionCore<IPlayerModelBase> {
    VantGuid MailId;

    PlayerConsumeMail() = default;
    explicit PlayerConsumeMail(VantGuid mailId) : MailId(mailId) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerConsumeMail);

struct PlayerToggleMailIsRead final : PlayerActionCore<IPlayerModelBase> {
    VantGuid MailId;
    bool IsRead = false;

    PlayerToggleMailIsRead() = default;
    PlayerToggleMailIsRead(VantGuid mailId, bool isRead) : MailId(mailId), IsRead(isRead) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerToggleMailIsRead);

/// Attachments that were not consumed are lost with the mail.
struct PlayerDeleteMailActionBase : PlayerActionCore<IPlayerModelBase> {
    VantGuid MailId;

    PlayerDeleteMailActionBase() = default;
    explicit PlayerDeleteMailActionBase(VantGuid mailId) : MailId(mailId) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const final;

    /// Whether a mail that must be consumed is deleted all the same.
    virtual bool Force() const = 0;
};
VANT_DECLARE(PlayerDeleteMailActionBase);

struct PlayerDeleteMail final : PlayerDeleteMailActionBase {
    using PlayerDeleteMailActionBase::PlayerDeleteMailActionBase;
    bool Force() const override { return false; }
};
VANT_DECLARE(PlayerDeleteMail);

/// Issued by the server.
struct PlayerForceDeleteMail final : PlayerDeleteMailActionBase {
    using PlayerDeleteMailActionBase::PlayerDeleteMailActionBase;
    bool Force() const override { return true; }
};
VANT_DECLARE(PlayerForceDeleteMail);

} // namespace Vantor
