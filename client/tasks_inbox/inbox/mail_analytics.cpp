/*
 * Turns inbox events into analytics records and registers them with the collector that the caller
 * passes in. Broadcast mails share one path: the contents are cast to the broadcast interface, and
 * a record with the broadcast's id and type is registered, while contents without that interface
 * leave no record. Web-page mails also have a record of their own, which carries the page's
 * address. Every function gives back the collector it was given, so that calls can be chained.
 */
#include "client/tasks_inbox/inbox/mail_analytics.h"

#include "logic/mail/mail_queries.h"
#include "logic/mail/quillory_in_game_mail.h"

namespace Client::MailAnalyticsExtensions {

using namespace GameLogic;

namespace {

constexpr const char* ImpressionName = "inbox_item_impression";
constexpr const char* OpenedName = "inbox_item_opened";

void RegisterBroadcast(IAnalyticsCollector& analytics, AnalyticsEventType type, const char* name,
                       const IBroadcastMailMessage& broadcast) {
    CommonAnalyticsEventData record(type, std::string(name));
    record.Parameters = {{"broadcast_id", broadcast.BroadcastId()},
                         {"item_type", MailExtensions::BroadcastType(broadcast)}};
    analytics.RegisterEvent(record);
}

// Null when the contents are no broadcast, which both callers test for. The result points into the
// contents and owns nothing, so it must not outlive them.
const IBroadcastMailMessage* BroadcastOf(const QuilloryMailContents& contents) {
    return dynamic_cast<const IBroadcastMailMessage*>(&contents);
}

} // namespace

IAnalyticsCollector& MailImpression(IAnalyticsCollector& analytics, const MailMessages& mails) {
    for (const MailMessage& mail : mails) {
        // Holding the contents here keeps the broadcast pointer below valid until its record is
        // registered.
        const Shared<const QuilloryMailContents> contents = mail->Contents();
        const IBroadcastMailMessage* broadcast = contents ? BroadcastOf(*contents) : nullptr;
        if (broadcast && broadcast->TrackImpressions()) {
            RegisterBroadcast(analytics, AnalyticsEventType::MailImpression, ImpressionName, *broadcast);
        }
    }
    return analytics;
}

IAnalyticsCollector& BroadcastMailOpened(IAnalyticsCollector& analytics, const QuilloryMailContents& contents) {
    if (const IBroadcastMailMessage* broadcast = BroadcastOf(contents)) {
        RegisterBroadcast(analytics, AnalyticsEventType::MailOpened, OpenedName, *broadcast);
    }
    return analytics;
}

IAnalyticsCollector& Traits12SurveyOpened(IAnalyticsCollector& analytics, const QuilloryMailContents& contents) {
    return BroadcastMailOpened(analytics, contents);
}

IAnalyticsCollector& WebMailOpened(IAnalyticsCollector& analytics, const WebViewMail& mail) {
    CommonAnalyticsEventData record(AnalyticsEventType::WebViewMailOpened, std::string("WebViewMailOpened"));
    record.Parameters = {{"url", mail.Url.OrEmpty()}};
    analytics.RegisterEvent(record);
    return analytics;
}

} // namespace Client::MailAnalyticsExtensions
