/*
 * Lists the serialized members of the plain mail and builds one from texts in a single language.
 */
#include "sdk/features/mail/simple_player_mail.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_CLASS(SimplePlayerMail, "Vantor.Core.InGameMail",
    Base(VantInGameMail), TypeCode(100),
    Member(1, Title),
    Member(2, Body),
    Member(3, Attachments));

// `language` is used for both texts, and the base constructor draws the mail's id from
// `createdAt`.
SimplePlayerMail::SimplePlayerMail(LanguageId language, Nullable<std::string> title, Nullable<std::string> body,
                                   Nullable<RewardList> attachments, VantTime createdAt)
    : VantInGameMail(createdAt),
      Title(ToLocalizedString(std::move(title), language)),
      Body(ToLocalizedString(std::move(body), language)),
      Attachments(std::move(attachments)) {}

} // namespace Vantor
