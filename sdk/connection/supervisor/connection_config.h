// How persistent and how patient the connection is. A change applies from the next attempt or wait on.
#pragma once

#include <cstdint>

#include "sdk/connection/session/commit_id_check_rule.h"
#include "sdk/core/time/vant_duration.h"

namespace Vantor {

struct ConnectionConfig {
    /// Any of the three maximum counts may be this.
    static constexpr int32_t Unlimited = -1;

    /// Failed attempts before the first session.
    int32_t ConnectAttemptsMaxCount = 5;
    VantDuration ConnectAttemptInterval = VantDuration::FromMilliseconds(500);
    /// Failed attempts at a new session after one is lost. With 0, an error in a session is final.
    int32_t ReconnectAttemptsMaxCount = 0;
    VantDuration ReconnectAttemptInterval = VantDuration::FromMilliseconds(500);

    /// For how long a session whose transport broke is tried on new ones.
    VantDuration SessionResumptionAttemptMaxDuration = VantDuration::FromSeconds(20);
    VantDuration SessionResumptionAttemptConnectionInterval = VantDuration::FromSeconds(2);

    /// The longest pause that keeps the session, unless the game declares a longer one.
    VantDuration MaxSessionRetainingPauseDuration = VantDuration::FromSeconds(90);
    VantDuration MaxSessionRetainingFrameDuration = VantDuration::FromSeconds(90);
    /// A network error that follows a longer pause is blamed on the pause.
    VantDuration MaxNonErrorMaskingPauseDuration = VantDuration::FromSeconds(20);

    /// For TCP and TLS; zero for none.
    VantDuration ConnectTimeout = VantDuration::FromSeconds(32);
    /// For the server's protocol header; zero for none.
    VantDuration ServerIdentifyTimeout = VantDuration::FromSeconds(10);
    /// For the answer to a request for a session.
    VantDuration ServerSessionInitTimeout = VantDuration::FromSeconds(10);

    /// Retries of a download, beyond its first try.
    int32_t ConfigFetchAttemptsMaxCount = 4;
    /// For each try.
    VantDuration ConfigFetchTimeout = VantDuration::FromSeconds(10);

    /// How long closing waits for queued messages to leave.
    VantDuration CloseFlushTimeout = VantDuration::FromMilliseconds(100);

    /// How long a handshake may take before the CDN is asked whether the server is down for maintenance.
    VantDuration ServerStatusHintCheckDelay = VantDuration::FromMilliseconds(1000);
    VantDuration ServerStatusHintConnectTimeout = VantDuration::FromMilliseconds(2000);
    VantDuration ServerStatusHintReadTimeout = VantDuration::FromMilliseconds(2000);

    ClientServerCommitIdCheckRule CommitIdCheckRule = ClientServerCommitIdCheckRule::Disabled;

    /// How much longer than connecting took the ping after a resumption may take, before it counts as an incident.
    VantDuration SessionPingPongDurationIncidentThreshold = VantDuration::FromSeconds(5);
    int32_t MaxSessionPingPongDurationIncidentsPerSession = 3;
};

} // namespace Vantor
