// Ranks the mails of an inbox, and finds those that the client handles without asking the player.
#pragma once

#include <string>
#include <vector>

#include "logic/mail/quillory_player_mail_item.h"

namespace GameLogic {

namespace MailExtensions {

/// A survey weighs 2, a regular mail 1 and any other 0.
int32_t TypeWeight(const IMailMessage& message);
/// The kind of a broadcast, as analytics name it.
std::string BroadcastType(const IBroadcastMailMessage& contents);

/// Orders by `TypeWeight`, then by the number of rewards. The greater message is the more important one.
struct ImportanceComparer {
    static int32_t Compare(const IMailMessage& a, const IMailMessage& b);
    bool operator()(const IMailMessage& a, const IMailMessage& b) const { return Compare(a, b) < 0; }
};

} // namespace MailExtensions

/// Only regular mails are considered. The result is `VantGuid::None` when there is no such mail.
namespace PlayerMailFinder {

using Inbox = std::vector<Shared<PlayerMailItem>>;

/// An attachment of a type derived from `rewardType` does not count.
VantGuid FindFirstIdOfMailWithAttachmentType(const Inbox& inbox, const TypeInfo& rewardType);
VantGuid FindFirstIdOfMailWithExpiredEndDay(const Inbox& inbox, int64_t day);

} // namespace PlayerMailFinder

} // namespace GameLogic
