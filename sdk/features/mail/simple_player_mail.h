// The SDK's plain mail: a title, a text and attachments.
#pragma once

#include "sdk/features/localization/localized_string.h"
#include "sdk/features/mail/vant_in_game_mail.h"

namespace Vantor {

struct SimplePlayerMail final : VantInGameMail {
    LocalizedString Title;
    LocalizedString Body;
    Nullable<RewardList> Attachments;

    SimplePlayerMail() = default;
    SimplePlayerMail(LanguageId language, Nullable<std::string> title, Nullable<std::string> body,
                     Nullable<RewardList> attachments, VantTime createdAt);

    // Called without a language, `Localize` gives the first text, whatever the player's language
    // is.
    std::string Description() const override { return Title.Localize().ValueOr("no title"); }
    // Null attachments count as an empty list, so `MustBeConsumed` is then false and the mail can
    // be deleted without being consumed.
    RewardList ConsumableRewards() const override { return Attachments.OrEmpty(); }
};
VANT_DECLARE(SimplePlayerMail);

} // namespace Vantor
