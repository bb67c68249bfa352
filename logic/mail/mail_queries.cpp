/*
 * Ranks mails by kind and number of rewards, and searches an inbox from front to back for the
 * first regular mail that meets a condition. The ranking works on the IMailMessage view, while the
 * searches read the stored contents of each item. Both go by the concrete type of the contents, so
 * a kind of mail that is not named here weighs 0 and is not found by the searches.
 */
#include "logic/mail/mail_queries.h"

#include <algorithm>

#include "logic/mail/quillory_in_game_mail.h"
#include "logic/mail/survey_mail.h"
#include "sdk/core/function_ref.h"
#include "sdk/core/math/integers.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/value_ref.h"

namespace GameLogic {

namespace MailExtensions {

int32_t TypeWeight(const IMailMessage& message) {
    const Shared<const QuilloryMailContents> contents = message.Contents();
    if (contents.As<SurveyInGameMail>()) return 2;
    return contents.As<QuilloryInGameMail>() ? 1 : 0;
}

std::string BroadcastType(const IBroadcastMailMessage& contents) {
    if (dynamic_cast<const WebViewMail*>(&contents)) return "WebView";
    if (dynamic_cast<const SurveyInGameMail*>(&contents)) return "Survey";
    if (dynamic_cast<const Traits12SurveyInGameMail*>(&contents)) return "12Traits";
    return Format("Unknown ({0})", DynamicTypeOf(Cast<VantInGameMail>(contents)).Name);
}

int32_t ImportanceComparer::Compare(const IMailMessage& a, const IMailMessage& b) {
    // The count decides only between equal weights: a survey without rewards (2) outranks a
    // regular mail with five (1).
    const int32_t byType = Vantor::Compare(TypeWeight(a), TypeWeight(b));
    return byType != 0 ? byType : Vantor::Compare(a.Rewards().size(), b.Rewards().size());
}

} // namespace MailExtensions

namespace PlayerMailFinder {
namespace {

VantGuid FindFirstId(const Inbox& inbox, FunctionRef<bool(const QuilloryInGameMail&)> matches) {
    for (const Shared<PlayerMailItem>& item : inbox) {
        const auto* mail = item->Contents.As<QuilloryInGameMail>();
        if (mail && matches(*mail)) return mail->Id;
    }
    return VantGuid::None;
}

} // namespace

VantGuid FindFirstIdOfMailWithAttachmentType(const Inbox& inbox, const TypeInfo& rewardType) {
    const auto isOfType = [&](const Shared<const PlayerReward>& reward) {
        // Type descriptors are compared by address, and the null check keeps an empty entry from
        // being dereferenced.
        return reward && &DynamicTypeOf(*reward) == &rewardType;
    };
    return FindFirstId(inbox,
                       [&](const QuilloryInGameMail& mail) { return std::ranges::any_of(mail.Rewards(), isOfType); });
}

VantGuid FindFirstIdOfMailWithExpiredEndDay(const Inbox& inbox, int64_t day) {
    // The end day itself is still valid: a mail with EndDay 10 is found from day 11 on.
    return FindFirstId(inbox, [&](const QuilloryInGameMail& mail) { return mail.EndDay >= 1 && mail.EndDay < day; });
}

} // namespace PlayerMailFinder

} // namespace GameLogic
