// Builds the client's analytics events about its connection. None of them needs a player.
#pragma once

#include "client/analytics/analytics_collector.h"
#include "sdk/connection/supervisor/connection_state.h"

namespace Client {

namespace VantorAnalyticsExtensions {

void ConnectionEstablished(IAnalyticsCollector& analytics, const Vantor::ConnectionStatistics& statistics);
/// The state may be null.
void ConnectionError(IAnalyticsCollector& analytics, const Vantor::ConnectionState* state,
                     const Vantor::ConnectionStatistics& statistics);
void ConnectionFailed(IAnalyticsCollector& analytics, std::string reason);

} // namespace VantorAnalyticsExtensions
} // namespace Client
