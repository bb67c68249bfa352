/*
 * Checks mails one at a time and reports each failure through the callback; a mail that passes is
 * not reported at all. The exact class of the contents picks the check: a survey has its address
 * matched, its page requested and its expiry compared, and a plain mail has its target systems
 * looked through. Mails of other classes go through without a check.
 */
#include "client/tasks_inbox/inbox/mail_validator.h"

#include <QRegularExpression>
#include <QUrl>

#include "client/app/helpers/mail_target.h"
#include "client/tasks_inbox/inbox/mail_contents.h"
#include "client/tasks_inbox/web/sample_web_host.h"
#include "engine/platform/web_request.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/mail/survey_mail.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

bool Matches(const QString& pattern, const QString& text) {
    return QRegularExpression(pattern).match(text).hasMatch();
}

} // namespace

bool MailValidator::IsSurveyAddressAllowed(const std::string& address) const {
    const QString text = QString::fromStdString(address);
    // With the allowed patterns "survey" and "html", "survey.html" goes on to the denied ones and
    // "survey.txt" fails. An empty list turns nothing away.
    for (const QString& pattern : _allowedSurveyUrlPatterns) {
        if (!Matches(pattern, text)) return false;
    }
    for (const QString& pattern : _deniedSurveyUrlPatterns) {
        if (Matches(pattern, text)) return false;
    }
    return true;
}

// The parameters are taken by value because the routine is suspended between mails and must not
// depend on the caller's variables.
Routine MailValidator::ValidateMailMessages(MailMessages mails, Vantor::VantTime now, OnFailure onFailure) const {
    for (const MailMessage& mail : mails) {
        if (ContentsExactlyOf<SurveyInGameMail>(mail)) {
            co_await ValidateSurveyMail(mail, now, onFailure);
        } else if (ContentsExactlyOf<QuilloryInGameMail>(mail)) {
            ValidatePlainMail(mail, onFailure);
        }
    }
}

Routine MailValidator::ValidateSurveyMail(MailMessage mail, Vantor::VantTime now, OnFailure onFailure) const {
    const SurveyInGameMail* survey = ContentsExactlyOf<SurveyInGameMail>(mail);
    if (!survey) co_return;
    // The patterns judge the address that the server sent; the request goes where this run serves that page.
    if (!IsSurveyAddressAllowed(survey->SurveyDataAddress.OrEmpty())) {
        onFailure(mail);
        co_return;
    }

    const WebRequest head =
        WebRequest::Send({.Url = SampleWeb::ServedAddress(survey->SurveyDataAddress.OrEmpty()), .Method = "HEAD"});
    co_await WaitUntil([head] { return head.IsDone(); });
    const WebResult result = head.Result();
    if (!result.Succeeded()) {
        CLog::Warning("Survey [message={0}] failed validation with [result={1}]", survey->ToString(), result.Error);
        onFailure(mail);
        co_return;
    }
    // `now` was fixed before the request, so the time spent waiting does not count. A survey whose
    // ExpireAt equals `now` still passes.
    if (survey->ExpireAt < now) onFailure(mail);
}

void MailValidator::ValidatePlainMail(const MailMessage& mail, const OnFailure& onFailure) const {
    const QuilloryInGameMail* general = ContentsExactlyOf<QuilloryInGameMail>(mail);
    // Without filters, or with a missing or empty system list, the mail is meant for every system.
    if (!general || !general->DeliveryFilters || !general->DeliveryFilters->Os) return;
    const auto& systems = *general->DeliveryFilters->Os;
    if (systems.empty()) return;
    // One matching entry is enough. Null entries match nothing, so a list of nulls alone fails the
    // mail.
    const bool meant = std::ranges::any_of(systems, [](const Nullable<std::string>& system) {
        return system && *system == EngineExtensions::VantorCompatibleOsMailTarget;
    });
    if (!meant) onFailure(mail);
}

} // namespace Client
