/*
 * Turns the definition of a social media reward into a mail whose attachments are ordinary
 * rewards. The constructor keeps the definition, makes one attachment for each item and then for
 * each currency, and stores the finished mail. The attachments share one source, and the items go
 * to the garage board. A currency that can't be attached throws, so no half-built reward is left
 * behind.
 */
#include "logic/player/rewards/social_media_reward.h"

#include "logic/board/items/item_definition.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// Numbers from 100 on are set aside for the base, which leaves the lower ones to derived classes.
VANT_ABSTRACT(SocialMediaRewardBase, "GameLogic.Player.Rewards",
    ReservedMembers(100, 200),
    Member(100, Reward),
    Member(101, Mail));

// RewardCoins has type code 1 too, but under the base PlayerReward.
VANT_CLASS(SocialMediaFacebookReward, "GameLogic.Player.Rewards",
    Base(SocialMediaRewardBase), TypeCode(1));

namespace {

bool CanBeAttached(Currencies currency) {
    using enum Currencies;
    return currency == Coins || currency == Experience || currency == Diamonds || currency == Energy;
}

RewardList AttachmentsOf(const SocialMediaRewardDefinition& reward) {
    constexpr CurrencySource Source = CurrencySource::SocialMediaReward;

    RewardList attachments;
    for (const auto& [type, amount] : reward.Items.OrEmpty()) {
        const auto item = VantRef<ItemDefinition>::FromKey(type);
        attachments.push_back(
            MakeShared<RewardItem>(MergeBoardId::Garage, item, amount, /*fromSupport=*/false, Source));
    }
    for (const auto& [currency, amount] : reward.Currencies.OrEmpty()) {
        // Screws and event currencies are refused here, before a reward is made from them.
        if (!CanBeAttached(currency))
            throw InvalidOperationException(Format("Unknown Social Media Reward: {0}", currency));
        attachments.push_back(PlayerReward::FromCurrency(currency, amount, Source));
    }
    return attachments;
}

} // namespace

SocialMediaRewardBase::SocialMediaRewardBase(SocialMediaRewardDefinition reward) : Reward(std::move(reward)) {
    const auto mail = MakeShared<QuilloryInGameMail>();
    mail->UseLocalizationKeys("SocialMediaRewards");
    // Reads the member because the parameter of nearly the same name has already been moved from.
    mail->Attachments = AttachmentsOf(*Reward);
    // Stored last: the field points to a const mail, which can't be filled in through it.
    Mail = mail;
}

} // namespace GameLogic
