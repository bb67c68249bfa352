// The inbox's analytics records: which mails were seen and which were opened.
#pragma once

#include "client/analytics/analytics_collector.h"
#include "client/tasks_inbox/inbox/mail_box.h"

namespace GameLogic {
class IBroadcastMailMessage;
class WebViewMail;
} // namespace GameLogic

namespace Client::MailAnalyticsExtensions {

/// One record for each mail whose contents track impressions.
IAnalyticsCollector& MailImpression(IAnalyticsCollector& analytics, const MailMessages& mails);
IAnalyticsCollector& BroadcastMailOpened(IAnalyticsCollector& analytics,
                                         const GameLogic::QuilloryMailContents& contents);
IAnalyticsCollector& Traits12SurveyOpened(IAnalyticsCollector& analytics,
                                          const GameLogic::QuilloryMailContents& contents);
IAnalyticsCollector& WebMailOpened(IAnalyticsCollector& analytics, const GameLogic::WebViewMail& mail);

} // namespace Client::MailAnalyticsExtensions
