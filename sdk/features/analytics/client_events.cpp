/*
 * Defines the table and the constructor of the event with which the client reports a failed or
 * lost connection.
 */
#include "sdk/features/analytics/client_events.h"

#include "sdk/features/analytics/analytics_event_codes_core.h"
#include "sdk/serialization/table.h"

namespace Vantor {

// The category "Client" comes from the base. The attribute leaves the schema version at 1 and both
// IncludeInEventLog and SendToAnalytics at true, since it does not name them.
VANT_CLASS(ClientEventConnectionFailure, "Vantor.Core.Client",
    Base(ClientEventBase), TypeCode(AnalyticsEventCodesCore::ClientConnectionFailure),
    Attribute(AnalyticsEventAttribute{
        .DisplayName = "Connection Failure",
        .DocString = "Client-only event! Client failed to connect to the server, or an existing connection was "
                     "lost. This can occur for a number of reasons, described by the event parameters."}),
    Member(1, TechnicalErrorString),
    Member(2, ExtraTechnicalInfo),
    Member(3, TechnicalErrorCode),
    Member(4, PlayerFacingReason));

// The strings are taken by value and moved into place, so a caller that passes temporaries causes
// no copies of the text.
ClientEventConnectionFailure::ClientEventConnectionFailure(Nullable<std::string> technicalErrorString,
                                                           Nullable<std::string> extraTechnicalInfo,
                                                           int32_t technicalErrorCode,
                                                           Nullable<std::string> playerFacingReason)
    : TechnicalErrorString(std::move(technicalErrorString)),
      ExtraTechnicalInfo(std::move(extraTechnicalInfo)),
      TechnicalErrorCode(technicalErrorCode),
      PlayerFacingReason(std::move(playerFacingReason)) {}

} // namespace Vantor
