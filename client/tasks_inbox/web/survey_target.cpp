/*
 * Takes a survey from a mail through the web view: messages from the page arrive at
 * InvokeJsCallback, which sends them on to Submit or Abort or merely logs them. Submit hands the
 * work to the routine runner, whose Submission checks the answers, posts them and waits for the
 * reply. The player is told of answers only after a successful post, and of an abort at once. The
 * flags _submitted and _aborted exclude each other, so the first outcome holds, and either one
 * ends by raising _interactionCompleted, even when the answers were refused or the post failed.
 */
#include "client/tasks_inbox/web/survey_target.h"

#include <nlohmann/json.hpp>

#include "client/analytics/analytics_collector.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/tasks_inbox/web/sample_web_host.h"
#include "client/ui/texts/loc_man.h"
#include "engine/platform/web_request.h"
#include "logic/actions/social/survey_actions.h"
#include "logic/mail/survey_mail.h"
#include "logic/player/player_identity.h"
#include "logic/player/player_model.h"
#include "sdk/connection/transport/wire_protocol.h"
#include "sdk/core/json/json_serialization.h"
#include "sdk/core/logging/clog.h"
#include "sdk/model/client/player_client_context.h"
#include "sdk/serialization/vant_serialization.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;
using Vantor::CLog;
using Json = nlohmann::json;

namespace {

void RegisterSurvey(AnalyticsEventType type, AnalyticsParameters parameters) {
    CommonAnalyticsEventData record(type);
    record.Parameters = std::move(parameters);
    Analytics().RegisterEvent(record);
}

/// No type names either way: the page and the result address speak plain JSON.
constexpr Vantor::JsonSerialization::Options PlainJson{.TypeNameHandling = Vantor::TypeNameHandling::None};

/// Null for anything but a list of answer items.
Nullable<std::vector<SurveyAnswerItem>> ReadAnswers(const std::string& json) {
    // The parser throws on malformed text, and the conversion may throw on items of the wrong
    // shape; both end as null here. The array test comes first because texts such as "{}" or
    // "null" parse without an error. "[]" passes and gives an empty list, which is not the same as
    // null.
    try {
        if (!Json::parse(json).is_array()) return nullptr;
        return Vantor::JsonSerialization::Deserialize<std::vector<SurveyAnswerItem>>(json, PlainJson);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string WriteAnswer(const SurveyAnswer& answer) {
    return Vantor::JsonSerialization::SerializeToString(answer, PlainJson);
}

// Null answers mean that the survey was aborted, while a list, even an empty one, means that it
// was answered. Without a player context nothing is recorded and the caller is not told.
void RecordInPlayer(int32_t surveyId, Nullable<std::vector<SurveyAnswerItem>> answers) {
    if (VantorClient::PlayerContext()) {
        StaticActionExecutor::Instance().ExecuteAction(SurveySubmit(surveyId, std::move(answers)));
    }
}

} // namespace

namespace SurveyAnalyticsExtensions {

void SurveyStarted(int32_t surveyId) {
    RegisterSurvey(AnalyticsEventType::SurveyStarted, {{"survey_id", surveyId}, {"action", std::string("started")}});
}

void SurveySubmitted(int32_t surveyId) {
    RegisterSurvey(AnalyticsEventType::SurveySubmitted,
                   {{"survey_id", surveyId}, {"action", std::string("completed")}});
}

// Shares its event type with SurveySubmitted, so only the action, "cancelled" against "completed",
// tells the two apart in the analytics.
void SurveyAborted(int32_t surveyId) {
    RegisterSurvey(AnalyticsEventType::SurveySubmitted,
                   {{"survey_id", surveyId}, {"action", std::string("cancelled")}});
}

void HttpPostError(int32_t surveyId, const std::string& error) {
    RegisterSurvey(AnalyticsEventType::SurveyError, {{"survey_id", surveyId}, {"error", error}});
}

} // namespace SurveyAnalyticsExtensions

SurveyTarget::SurveyTarget(Shared<const SurveyInGameMail> mail, Ptr<PlayerModel> player, RoutineRunner routineRunner)
    : _sourceMail(std::move(mail)), _playerModel(player), _routineRunner(std::move(routineRunner)) {}

std::string SurveyTarget::Title() const {
    return LocMan::Get(LocTitle);
}

// The address passes through ServedAddress because a mail may name a sample page on the port of an
// earlier run.
std::string SurveyTarget::Url() const {
    return SampleWeb::ServedAddress(_sourceMail->SurveyDataAddress.OrEmpty());
}

std::string SurveyTarget::ToString() const {
    return "SurveyTarget[sourceMail:" + _sourceMail->ToString() + "]";
}

void SurveyTarget::Loaded() {
    SurveyAnalyticsExtensions::SurveyStarted(_sourceMail->SurveyId);
}

// Names are matched exactly and in full. Page turns and single selections are only logged: no
// partial answer is kept, so Submit has to receive the whole list at once. An unknown name is
// logged as an error and changes nothing.
void SurveyTarget::InvokeJsCallback(const std::string& method, const std::string& parameters) {
    if (method == SubmitJsFunctionName) return Submit(parameters);
    if (method == AbortJsFunctionName) return Abort(parameters);
    if (method == NextPageJsFunctionName) {
        return CLog::Log("[SURVEY] Survey HTML requested next page [argument={0}]", parameters);
    }
    if (method == PrevPageJsFunctionName) {
        return CLog::Log("[SURVEY] Survey HTML requested previous page [argument={0}]", parameters);
    }
    if (method == AnswerSelectedJsFunctionName) {
        return CLog::Log("[SURVEY] Survey HTML answer was selected [argument={0}]", parameters);
    }
    CLog::Error("[SURVEY] Unknown callback received from WebView [method={0}][parameters={1}]", method, parameters);
}

// The limit is inclusive: an action of exactly half the packet payload is still accepted by
// Submission.
size_t SurveyTarget::MaxAnswerActionBytes() {
    return Vantor::WireProtocol::MaxPacketPayloadSize / 2;
}

void SurveyTarget::Submit(const std::string& json) {
    if (_submitted) {
        return CLog::Error("[{0}] Attempt to submit [survey={1}] more than once, ignoring", LogTag, ToString());
    }
    if (_aborted) {
        return CLog::Error("[{0}] Attempt to submit [survey={1}] after it was aborted, ignoring", LogTag, ToString());
    }
    // Set before the routine starts, so a second submit or a close during the request is already
    // refused or ignored. It is not reset when the post fails, so one target makes at most one
    // attempt.
    _submitted = true;
    // Needs the target to be owned by a shared_ptr. The lambda's copy keeps it alive until the
    // runner gets to call it, and Submission then takes a copy of its own.
    const std::shared_ptr<SurveyTarget> self = shared_from_this();
    _routineRunner([self, json]() { return self->Submission(json); });
}

// The text is taken by value because the coroutine keeps its parameters across suspension, when a
// reference to the caller's string could dangle. Every way out raises _interactionCompleted once;
// the early ones send no analytics event.
Routine SurveyTarget::Submission(std::string json) {
    // Holds the target for as long as the request runs, whatever becomes of the popup.
    const std::shared_ptr<SurveyTarget> self = shared_from_this();
    CLog::Log("[SURVEY] Submitting [json={0}]", json);
    Nullable<std::vector<SurveyAnswerItem>> answers = ReadAnswers(json);
    if (!answers) {
        // Nothing is sent or recorded, but the popup must still be able to close.
        CLog::Warning("[{0}] The answers of [survey={1}] are not a list of answers", LogTag, ToString());
        _interactionCompleted.Invoke();
        co_return;
    }
    // An action that no flush can carry would stop every later one; it is refused before it is sent or made.
    const size_t actionBytes = Vantor::VantSerialization::SerializeTagged(SurveySubmit(_sourceMail->SurveyId, answers),
                                                                          Vantor::VantSerializationFlags::IncludeAll)
                                   .size();
    if (actionBytes > MaxAnswerActionBytes()) {
        CLog::Warning("[{0}] The answers of [survey={1}] take [bytes={2}], more than [most={3}]", LogTag, ToString(),
                      actionBytes, MaxAnswerActionBytes());
        _interactionCompleted.Invoke();
        co_return;
    }

    // The player of the session that runs now: the one that opened the page may have been replaced since.
    SurveyAnswer answer;
    // Without a running player the three fields keep their defaults and the answers are still
    // posted.
    if (const Ptr<PlayerModel> player = VantorClient::PlayerModel()) {
        answer.PlayerId = player->PlayerId.ToString();
        answer.AssociationId = player->PlayerIdentity->GetAssociationIdentifier();
        answer.SubmitTimeMillis = player->CurrentTime().MillisecondsSinceEpoch;
    }
    answer.SurveyId = _sourceMail->SurveyId;
    // Copied, not moved: the same list is needed again for the player once the post has succeeded.
    answer.Answers = *answers;
    const std::string body = WriteAnswer(answer);
    const std::string address = SampleWeb::ServedAddress(_sourceMail->ResultAddress.OrEmpty());

    CLog::Log("[SURVEY] Starting POST to [address={0}]", address);
    const WebRequest post = WebRequest::Send({
        .Url = address,
        .Method = "POST",
        .Headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + _sourceMail->Token.OrEmpty()}},
        .Body = {body.begin(), body.end()},
    });
    // The routine is suspended here while the popup may close and the session may change, so what
    // follows relies only on its own locals and on the target that self holds.
    co_await WaitUntil([post] { return post.IsDone(); });
    const WebResult result = post.Result();
    // A failed post leaves the player's record untouched and reports only the error event. The
    // order matters on success too: recording before the reply would mark a survey as answered
    // that the server never took.
    if (!result.Succeeded()) {
        CLog::Warning("[{0}] HTTP POST failed with [error={1}] and [result={2}]", LogTag, result.Error,
                      result.ResultName());
        SurveyAnalyticsExtensions::HttpPostError(_sourceMail->SurveyId, result.Error);
    } else {
        CLog::Log("[SURVEY] HTTP POST succeeded.");
        RecordInPlayer(_sourceMail->SurveyId, std::move(answers));
        SurveyAnalyticsExtensions::SurveySubmitted(_sourceMail->SurveyId);
    }
    _interactionCompleted.Invoke();
}

// Once the answers were submitted, closing changes nothing, even while the post is still running.
void SurveyTarget::Close() {
    if (!_submitted) Abort(ManualCloseReason);
}

void SurveyTarget::Abort(const std::string& context) {
    if (_submitted || _aborted) {
        return CLog::Error("[{0}] Attempt to abort [survey={1}] that was already {2}, ignoring [context={3}]", LogTag,
                           ToString(), _submitted ? "submitted" : "aborted", context);
    }
    // Set before the event is raised at the end, so a listener that answers it by calling Close is
    // turned away by the check above instead of aborting a second time.
    _aborted = true;
    CLog::Log("[{0}] Aborting the [survey={1}][context={2}]", LogTag, ToString(), context);
    RecordInPlayer(_sourceMail->SurveyId, nullptr);
    SurveyAnalyticsExtensions::SurveyAborted(_sourceMail->SurveyId);
    _interactionCompleted.Invoke();
}

} // namespace Client
