// The game's regular mail, with texts, pictures and attachments, and the mail whose body is a web page.
#pragma once

#include <string_view>

#include "logic/mail/mail_contents.h"
#include "sdk/features/localization/localized_string.h"

namespace GameLogic {

class QuilloryInGameMail final : public QuilloryMailContents, public IBroadcastMailMessage {
public:
    // In UTF-16 units.
    static constexpr int32_t ShortTopicLimit = 20;
    static constexpr int32_t ShortContentLimit = 40;

    QuilloryInGameMail() = default;
    /// The excerpts are the beginnings of the texts. A null language means English.
    QuilloryInGameMail(std::string_view topic, std::string_view content, Nullable<GameLogic::RewardList> attachments,
                       int64_t endDay, LanguageId language = nullptr, int32_t broadcastNo = 0);
    QuilloryInGameMail(std::string_view fullTopic, std::string_view excerptTopic, std::string_view fullContent,
                       std::string_view excerptContent, Nullable<GameLogic::RewardList> attachments, int64_t endDay,
                       LanguageId language);

    /// Takes the four texts from the translations "<prefix>_Topic_Short", "<prefix>_Topic_Long",
    /// "<prefix>_Description_Short" and "<prefix>_Description_Long".
    void UseLocalizationKeys(const std::string& prefix);

    const GameLogic::RewardList& Rewards() const override { return Attachments.OrEmpty(); }
    Nullable<std::string> TitleExcerpt() const override { return ExcerptTopic.Localize(); }
    Nullable<std::string> BodyExcerpt() const override { return ExcerptContent.Localize(); }
    bool RewardsGivenInConsumeMail() const override { return true; }
    int32_t BroadcastId() const override { return BroadcastNo; }
    std::string ToString() const;

    LocalizedString ExcerptTopic;
    LocalizedString ExcerptContent;
    LocalizedString FullTopic;
    LocalizedString FullContent;
    Nullable<std::string> ExcerptImageFile;
    Nullable<std::string> FullImageFile;
    Nullable<GameLogic::RewardList> Attachments;
    /// The last local day on which the mail is valid; below 1 for one that does not expire.
    int64_t EndDay = 0;
    int32_t BroadcastNo = 0;
};
VANT_DECLARE(QuilloryInGameMail);

class WebViewMail final : public QuilloryMailContents, public IBroadcastMailMessage {
    VANT_DECLARE_FRIEND(WebViewMail);

public:
    WebViewMail() = default;
    WebViewMail(int32_t broadcastId, Nullable<std::string> title, Nullable<std::string> body, Nullable<std::string> url,
                Nullable<GameLogic::RewardList> attachments, Nullable<MailDeliveryFilters> deliveryFilters);

    const GameLogic::RewardList& Rewards() const override { return Attachments.OrEmpty(); }
    Nullable<std::string> TitleExcerpt() const override { return Title; }
    Nullable<std::string> BodyExcerpt() const override { return Body; }
    int32_t BroadcastId() const override { return _broadcastId; }

    Nullable<std::string> Title;
    Nullable<std::string> Body;
    Nullable<std::string> Url;
    Nullable<GameLogic::RewardList> Attachments;

private:
    int32_t _broadcastId = 0;
};

} // namespace GameLogic
