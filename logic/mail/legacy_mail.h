// Mail as older saves hold it. None of these is sent any more; they exist so that old inboxes still load.
#pragma once

#include "logic/mail/inbox_item_status.h"
#include "logic/mail/mail_contents.h"

namespace GameLogic {

class QuilloryInGameMail;

class LegacyQuilloryInGameMail final : public VantInGameMail {
public:
    /// The same mail in today's form, with a new id. Plain texts are taken to be in the player's language.
    Shared<QuilloryInGameMail> Migrate(const PlayerModel& player) const;

    /// The attachments that are rewards of the game.
    GameLogic::RewardList Rewards() const;
    Nullable<std::string> TitleExcerpt() const { return ExcerptTopic; }
    Nullable<std::string> BodyExcerpt() const { return ExcerptContent; }
    bool ShowInInbox(const PlayerModel& player) const { return true; }
    std::string Description() const override { return ExcerptTopic.OrEmpty(); }
    VantInGameMail::RewardList ConsumableRewards() const override { return Attachments.OrEmpty(); }

    int32_t LegacyId = 0;
    InboxItemStatus Status = InboxItemStatus::Unread;
    Nullable<std::string> ExcerptTopic;
    Nullable<std::string> ExcerptContent;
    Nullable<std::string> FullTopic;
    Nullable<std::string> FullContent;
    Nullable<std::string> ExcerptImageFile;
    Nullable<std::string> FullImageFile;
    int64_t StartDay = 0;
    int64_t EndDay = 0;
    Nullable<VantInGameMail::RewardList> Attachments;
    /// The texts are the translations that begin with `LocalizationPrefixId`.
    bool LocalizeInClientOld = false;
    Nullable<std::string> LocalizationPrefixId;
    bool CanBeDeleted = false;
    Nullable<MailDeliveryFilters> DeliveryFilters;
};
VANT_DECLARE(LegacyQuilloryInGameMail);

/// A kind of mail of which nothing is kept but the id and the time.
class DeprecatedMail : public VantInGameMail {
public:
    std::string Description() const final { return {}; }
};

class DeprecatedMailType1 final : public DeprecatedMail {};
VANT_DECLARE(DeprecatedMailType1);

class DeprecatedMailType2 final : public DeprecatedMail {};
VANT_DECLARE(DeprecatedMailType2);

class DeprecatedMailType4 final : public DeprecatedMail {};
VANT_DECLARE(DeprecatedMailType4);

class DeprecatedMailType5 final : public DeprecatedMail {};
VANT_DECLARE(DeprecatedMailType5);

class DeprecatedMailType6 final : public DeprecatedMail {};
VANT_DECLARE(DeprecatedMailType6);

} // namespace GameLogic
