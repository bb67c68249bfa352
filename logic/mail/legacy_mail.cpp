/*
 * Describes old mail for serialization and converts one kind of it into a `QuilloryInGameMail`.
 */
#include "logic/mail/legacy_mail.h"

#include "logic/mail/quillory_in_game_mail.h"
#include "logic/player/player_model.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// The numbers and type codes describe mail that is already stored, so a renamed member must keep
// its number.
VANT_CLASS(LegacyQuilloryInGameMail, "GameLogic.Mail",
    Base(VantInGameMail), TypeCode(3),
    Member(100, LegacyId),
    Member(102, Status),
    Member(103, ExcerptTopic),
    Member(104, ExcerptContent),
    Member(105, FullTopic),
    Member(106, FullContent),
    Member(107, ExcerptImageFile),
    Member(108, FullImageFile),
    Member(109, StartDay),
    Member(110, EndDay),
    Member(112, Attachments),
    Member(113, LocalizeInClientOld),
    Member(114, LocalizationPrefixId),
    Member(115, CanBeDeleted),
    Member(116, DeliveryFilters));

VANT_CLASS(DeprecatedMailType1, "GameLogic.Mail", Base(VantInGameMail), TypeCode(1));
VANT_CLASS(DeprecatedMailType2, "GameLogic.Mail", Base(VantInGameMail), TypeCode(2));
VANT_CLASS(DeprecatedMailType4, "GameLogic.Mail", Base(VantInGameMail), TypeCode(4));
VANT_CLASS(DeprecatedMailType5, "GameLogic.Mail", Base(VantInGameMail), TypeCode(5));
VANT_CLASS(DeprecatedMailType6, "GameLogic.Mail", Base(VantInGameMail), TypeCode(6));

// Missing attachments count as none. Those that are not a `PlayerReward` are dropped here, though
// `ConsumableRewards` still returns them.
GameLogic::RewardList LegacyQuilloryInGameMail::Rewards() const {
    return RewardsOfType<PlayerReward>(Attachments.OrEmpty());
}

// Leaves the old mail unchanged. `Status`, `LegacyId`, `StartDay` and `CanBeDeleted` are not
// carried over, so a caller that needs them must read them from the old mail.
Shared<QuilloryInGameMail> LegacyQuilloryInGameMail::Migrate(const PlayerModel& player) const {
    auto mail = MakeShared<QuilloryInGameMail>();
    mail->CreatedAt = CreatedAt;
    mail->DeliveryFilters = DeliveryFilters;
    mail->Attachments = Rewards();
    mail->ExcerptImageFile = ExcerptImageFile;
    mail->FullImageFile = FullImageFile;
    mail->EndDay = EndDay;

    // The flag decides alone: when it is set, the four plain texts are ignored even if they are
    // filled, and a missing prefix becomes an empty one.
    if (LocalizeInClientOld) {
        mail->UseLocalizationKeys(LocalizationPrefixId.OrEmpty());
    } else {
        // Read only for plain texts, and the player's `Language` must be set by then.
        const LanguageId language = player.Language->LanguageId;
        mail->ExcerptTopic = ToLocalizedString(ExcerptTopic, language);
        mail->ExcerptContent = ToLocalizedString(ExcerptContent, language);
        mail->FullTopic = ToLocalizedString(FullTopic, language);
        mail->FullContent = ToLocalizedString(FullContent, language);
    }
    return mail;
}

} // namespace GameLogic
