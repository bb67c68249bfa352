/*
 * Reports a made or failed connection, and boils the connection state down to one short reason
 * text. ReasonOf is a family of overloads: the one for a state looks the class name up in a table,
 * then tries the transient and the terminal errors, whose overloads go on to the enum or object
 * inside. The statistics of the current connection add how far it got and what the network probe
 * found. ConnectionError sends the reason twice, in its own event and through ConnectionFailed.
 */
#include "client/analytics/builders/connection_analytics.h"

#include "engine/frame/frame_clock.h"
#include "engine/platform/device.h"
#include "sdk/connection/supervisor/connection_errors.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace GameLogic;
using Record = CommonAnalyticsEventData;

namespace {

using Stats = ConnectionStatistics::CurrentConnectionStats;

/// The reasons that need nothing but the name of the state's class, some of which are the game's own.
const std::map<std::string_view, std::string_view> PlainReasons = {
    {"PlayerChecksumMismatchConnectionError", "checksum_mismatch"},
    {"TooManyTicksElapsed", "too_many_ticks"},
    {"SocialAuthenticateMustReconnectState", "socauth_changed_must_reconnect"},
    {"LocalizationChangedMustReconnectState", "localization_chaned_must_reconnect"},
    {"FailedToResumeSession", "failed_to_resume_session"},
    {"ProtocolError", "protocol_error"},
    {"AppTooLongSuspended", "app_too_long_suspended"},
    {"SessionLostInBackground", "session_lost_in_background"},
    {"InternalWatchdogDeadlineExceeded", "watchdog_deadline_exceeded"},
    {"WireProtocolVersionMismatch", "wire_protocol_mismatch"},
    {"InMaintenance", "maintenance"},
    {"CommitIdMismatch", "commit_id_mismatch"},
    {"WireFormatError", "wire_format_mismatch"},
    {"NoNetworkConnectivity", "no_network_connectivity"},
    {"NoFreeDiskSpace", "cannot_write_on_disk"},
};

// The probe's status has three cases: no value gives "_inet_probe_lost", false gives
// "_inet_probe_failed", and true adds nothing.
std::string ProbeSuffix(const Stats& stats) {
    if (!stats.NetworkProbeStatus) return "_inet_probe_lost";
    return *stats.NetworkProbeStatus ? "" : "_inet_probe_failed";
}

// Marks what no other branch knows. A terminal error of an unlisted kind after session init gives
// "unknown_terminal_error_in_session".
std::string UnknownReason(std::string_view kind, const Stats& stats) {
    return Format("unknown_{0}{1}", kind, stats.HasCompletedSessionInit ? "_in_session" : "");
}

std::string ClosedReason(const Stats& stats) {
    // The furthest stage wins, so the session test must come before the handshake test: a
    // connection that completed both would otherwise be reported as "closed_after_handshake".
    if (stats.HasCompletedSessionInit) return "closed_session";
    if (stats.HasCompletedHandshake) return "closed_after_handshake";
    // A missing status compares unequal to true, so it joins a failed probe on the right: the
    // result is "closed_with_inet_probe_lost" or "closed_with_inet_probe_failed".
    return stats.NetworkProbeStatus == true ? "closed_connection" : "closed_with" + ProbeSuffix(stats);
}

std::string ReasonOf(TransientError::Timeout::TimeoutSource source) {
    using enum TransientError::Timeout::TimeoutSource;
    switch (source) {
        case ResourceFetch: return "config_timeout";
        case Connect: return "connect_timeout";
        case Stream: return "stream_timeout";
    }
    // Reached by a value that the switch does not list; a new source needs a case above to get its
    // own reason.
    return "unknown_timeout";
}

std::string ReasonOf(TransientError::ClusterNotReady::ClusterStatus status) {
    using enum TransientError::ClusterNotReady::ClusterStatus;
    switch (status) {
        case ClusterStarting: return "cluster_starting";
        case ClusterShuttingDown: return "cluster_shuttingdown";
    }
    return "cluster_unknown_notready";
}

std::string ReasonOf(TransientError::TlsError::ErrorCode error) {
    using enum TransientError::TlsError::ErrorCode;
    switch (error) {
        case NotAuthenticated: return "tls_error_not_authenticated";
        case FailureWhileAuthenticating: return "tls_error_during_auth";
        case NotEncrypted: return "tls_error_not_encrypted";
        default: return "tls_error_unknown";
    }
}

std::string ReasonOf(const SessionForceTerminateReason* reason) {
    using Reason = SessionForceTerminateReason;
    // A null reason fails each cast and ends as "session_terminated_unknown", so the caller need
    // not test for it.
    if (dynamic_cast<const Reason::ReceivedAnotherConnection*>(reason)) return "session_terminated_new_connection";
    if (dynamic_cast<const Reason::KickedByAdminAction*>(reason)) return "session_terminated_admin_kick";
    if (dynamic_cast<const Reason::InternalServerError*>(reason)) return "session_terminated_internal_error";
    return "session_terminated_unknown";
}

std::string ReasonOf(const TransientError& error, const Stats& stats) {
    if (dynamic_cast<const TransientError::Closed*>(&error)) return ClosedReason(stats);
    if (const auto* timeout = dynamic_cast<const TransientError::Timeout*>(&error))
        return ReasonOf(timeout->Source) + ProbeSuffix(stats);
    if (const auto* cluster = dynamic_cast<const TransientError::ClusterNotReady*>(&error))
        return ReasonOf(cluster->Reason);
    if (const auto* tls = dynamic_cast<const TransientError::TlsError*>(&error)) return ReasonOf(tls->Error);
    if (const auto* ended = dynamic_cast<const TransientError::SessionForceTerminated*>(&error))
        return ReasonOf(ended->Reason.Get());
    if (const auto* fetch = dynamic_cast<const TransientError::ConfigFetchFailed*>(&error)) {
        const bool isActivation = fetch->Source == TransientError::ConfigFetchFailed::FailureSource::Activation;
        // The probe suffix belongs to the second choice alone, as + binds tighter than the
        // conditional: a failed activation is reported without it, a failed fetch with no probe
        // status as "config_fetch_failed_inet_probe_lost".
        return isActivation ? "config_fetch_activation_failed" : "config_fetch_failed" + ProbeSuffix(stats);
    }
    return UnknownReason("transient_error", stats);
}

std::string ReasonOf(const TerminalError& error, const Stats& stats) {
    if (const auto* magic = dynamic_cast<const TerminalError::InvalidGameMagic*>(&error))
        return Format("invalid_magic_{0:x8}", magic->Magic);
    // A client that supports 5 to 7 against a server that accepts 8 to 9 gives
    // "version_not_supported_have_5_to_7_need_8_to_9"; each combination of ranges makes a reason
    // of its own.
    if (const auto* versions = dynamic_cast<const TerminalError::LogicVersionMismatch*>(&error)) {
        const VantVersionRange& have = versions->ClientSupportedLogicVersions;
        const VantVersionRange& need = versions->ServerAcceptedVersions;
        return Format("version_not_supported_have_{0}_to_{1}_need_{2}_to_{3}", have.MinVersion, have.MaxVersion,
                      need.MinVersion, need.MaxVersion);
    }
    return UnknownReason("terminal_error", stats);
}

std::string ReasonOf(const ConnectionState* state, const Stats& stats) {
    // The table goes first, so a class listed there gets its fixed reason even if it is also a
    // transient or terminal error. A null state skips the lookup, fails both casts and ends in
    // "unknown_error", with "_in_session" added after session init.
    if (state && PlainReasons.contains(state->Name())) return std::string(PlainReasons.at(state->Name()));
    if (const auto* transient = dynamic_cast<const TransientError*>(state)) return ReasonOf(*transient, stats);
    if (const auto* terminal = dynamic_cast<const TerminalError*>(state)) return ReasonOf(*terminal, stats);
    return UnknownReason("error", stats);
}

} // namespace

namespace VantorAnalyticsExtensions {

void ConnectionEstablished(IAnalyticsCollector& analytics, const ConnectionStatistics& statistics) {
    Record record(AnalyticsEventType::InfoEvent, "CONNECTION_ESTABLISHED");
    // A connection can be made while the probe failed or has no result, hence
    // "success_inet_probe_failed" is a possible value.
    record.ItemName = "success" + ProbeSuffix(statistics.CurrentConnection);
    analytics.RegisterEvent(record);
}

void ConnectionError(IAnalyticsCollector& analytics, const ConnectionState* state,
                     const ConnectionStatistics& statistics) {
    Record record(AnalyticsEventType::ErrorEvent, "CONNECTION_ERROR");
    record.ItemName = ReasonOf(state, statistics.CurrentConnection);
    record.SkipIdValidationQueue = true;
    analytics.RegisterEvent(record);
    ConnectionFailed(analytics, *record.ItemName);
}

void ConnectionFailed(IAnalyticsCollector& analytics, std::string reason) {
    Record record(AnalyticsEventType::ConnectionFailed, "connection_failed");
    record.Parameters = {
        {"error_reason", std::move(reason)},
        {"time_since_startup", static_cast<float>(Engine::Time::RealNow())},
        {"device_model", Engine::Device::Current().Model},
    };
    analytics.RegisterEvent(record);
}

} // namespace VantorAnalyticsExtensions
} // namespace Client
