/*
 * Answers the SDK's questions about a mail from the virtual Rewards and TitleExcerpt, which the
 * concrete kinds of mail supply.
 */
#include "logic/mail/mail_contents.h"

#include <algorithm>

#include "logic/player/rewards/rewards.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(MailDeliveryFilters, "GameLogic.Mail",
    Member(1, Os));

// Number 80 lies clear of 1 to 9, which the regular, web and survey mails use for their own
// members.
VANT_ABSTRACT(QuilloryMailContents, "GameLogic.Mail",
    Base(VantInGameMail),
    Member(80, DeliveryFilters));

std::string QuilloryMailContents::Description() const {
    return TitleExcerpt().ValueOr("invalid");
}

VantInGameMail::RewardList QuilloryMailContents::ConsumableRewards() const {
    return {Rewards().begin(), Rewards().end()};
}

bool QuilloryMailContents::MustBeConsumed() const {
    return std::ranges::any_of(
        Rewards(), [](const Shared<const PlayerReward>& reward) { return reward.As<NegativeReward>() != nullptr; });
}

} // namespace GameLogic
