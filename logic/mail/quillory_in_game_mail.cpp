/*
 * Builds the regular mail and the web page mail, and registers their members. A regular mail gets
 * its four texts either as plain text in one language, through the constructors, or as translation
 * keys, through UseLocalizationKeys, which replaces whatever the four fields held. The constructor
 * that takes no excerpts cuts them and delegates to the other, so the language default is applied
 * in one place.
 */
#include "logic/mail/quillory_in_game_mail.h"

#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/value_ref.h"

namespace GameLogic {
namespace {

// Prefers the key, so that the printed form of a translated mail does not depend on the language
// in use.
Nullable<std::string> KeyOrText(const LocalizedString& text) {
    return text.LocalizationKey ? text.LocalizationKey : text.Localize();
}

} // namespace

// Codes 10 to 13 belong to the regular, survey, web page and 12-traits mails, so another kind of
// contents needs a code of its own.
VANT_CLASS(QuilloryInGameMail, "GameLogic.Mail",
    Base(QuilloryMailContents), TypeCode(10),
    Member(1, ExcerptTopic),
    Member(2, ExcerptContent),
    Member(3, FullTopic),
    Member(4, FullContent),
    Member(5, ExcerptImageFile),
    Member(6, FullImageFile),
    Member(7, Attachments),
    Member(8, EndDay),
    Member(9, BroadcastNo));

VANT_CLASS(WebViewMail, "Vantor.Cloud.Shared.Mail",
    Base(QuilloryMailContents), TypeCode(12),
    Member(1, Title),
    Member(2, Body),
    Member(3, Url),
    Member(4, Attachments),
    Member(5, _broadcastId, Named("BroadcastId")));

// The full texts are passed on uncut: a topic of 30 units stays whole in FullTopic, and only its
// excerpt is held to the limit of 20.
QuilloryInGameMail::QuilloryInGameMail(std::string_view topic, std::string_view content,
                                       Nullable<GameLogic::RewardList> attachments, int64_t endDay, LanguageId language,
                                       int32_t broadcastNo)
    : QuilloryInGameMail(topic, Excerpt(topic, ShortTopicLimit), content, Excerpt(content, ShortContentLimit),
                         std::move(attachments), endDay, language) {
    // Assigned in the body because a delegating constructor cannot initialize members itself.
    BroadcastNo = broadcastNo;
}

QuilloryInGameMail::QuilloryInGameMail(std::string_view fullTopic, std::string_view excerptTopic,
                                       std::string_view fullContent, std::string_view excerptContent,
                                       Nullable<GameLogic::RewardList> attachments, int64_t endDay, LanguageId language)
    : Attachments(std::move(attachments)), EndDay(endDay) {
    // Must come before the four conversions below, which all use the language.
    if (!language) language = LanguageId::FromString("en");
    ExcerptTopic = ToLocalizedString(std::string(excerptTopic), language);
    ExcerptContent = ToLocalizedString(std::string(excerptContent), language);
    FullTopic = ToLocalizedString(std::string(fullTopic), language);
    FullContent = ToLocalizedString(std::string(fullContent), language);
}

// The keys say Description where the fields say Content: the prefix "Gift" gives ExcerptContent
// the key "Gift_Description_Short".
void QuilloryInGameMail::UseLocalizationKeys(const std::string& prefix) {
    ExcerptTopic = LocalizedString::FromLocalizationKey(prefix + "_Topic_Short");
    FullTopic = LocalizedString::FromLocalizationKey(prefix + "_Topic_Long");
    ExcerptContent = LocalizedString::FromLocalizationKey(prefix + "_Description_Short");
    FullContent = LocalizedString::FromLocalizationKey(prefix + "_Description_Long");
}

std::string QuilloryInGameMail::ToString() const {
    std::vector<std::string> attachments;
    // Rewards gives an empty list for null attachments, so the loop needs no check of its own.
    for (const Shared<const PlayerReward>& reward : Rewards()) attachments.push_back(ValueView::Of(reward).ToString());

    return Format("{0} ID: {1} ET: {2} FT: {3} EC: {4} FC: {5} EI: {6} FI: {7} Attachments: {8}", "QuilloryInGameMail",
                  Id, KeyOrText(ExcerptTopic), KeyOrText(FullTopic), KeyOrText(ExcerptContent), KeyOrText(FullContent),
                  ExcerptImageFile, FullImageFile, Join(",", attachments));
}

WebViewMail::WebViewMail(int32_t broadcastId, Nullable<std::string> title, Nullable<std::string> body,
                         Nullable<std::string> url, Nullable<GameLogic::RewardList> attachments,
                         Nullable<MailDeliveryFilters> deliveryFilters)
    : Title(std::move(title)),
      Body(std::move(body)),
      Url(std::move(url)),
      Attachments(std::move(attachments)),
      _broadcastId(broadcastId) {
    // The filters are a member of the base class, so the initializer list above cannot set them.
    DeliveryFilters = std::move(deliveryFilters);
}

} // namespace GameLogic
