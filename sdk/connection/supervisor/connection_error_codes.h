// The technical code and text of every way to lose a connection. Support staff and dashboards know these: never
// renumber one.
#pragma once

#include <cstdint>
#include <string_view>

namespace Vantor {

// The text is a view, so whatever it points at must outlive its use. The string literals below
// last as long as the program, and they let each entry be a constant. Code that extends a text, as
// for an unlisted termination reason, copies it into a string first.
struct VantorClientErrorInfo {
    int32_t TechnicalCode;
    std::string_view TechnicalString;
};

namespace VantorClientConnectionErrors {

using Info = VantorClientErrorInfo;

// The last digit tells how far the connection got: 0 with the session initialized, 1 with the
// handshake done, 2 to 4 before that. Those three depend on the network probe: 1002 if it
// succeeded, 1003 if it failed, 1004 if it gave no result.
constexpr Info Closed_HasCompletedSessionInit{1000, "closed_session_init_done"};
constexpr Info Closed_HasCompletedHandshake{1001, "closed_handshake_done"};
constexpr Info Closed_HasNotCompletedHandshake{1002, "closed_handshake_not_done"};
constexpr Info Closed_ProbeFailed{1003, "closed_probe_failed"};
constexpr Info Closed_ProbeMissing{1004, "closed_probe_missing"};

// Connect timeouts repeat the last digits of the 1000 block, so one before the handshake with a
// failed probe is 1103.
constexpr Info TimeoutConnect_HasCompletedSessionInit{1100, "timeout_connect_session_init_done"};
constexpr Info TimeoutConnect_HasCompletedHandshake{1101, "timeout_connect_handshake_done"};
constexpr Info TimeoutConnect_HasNotCompletedHandshake{1102, "timeout_connect_handshake_not_done"};
constexpr Info TimeoutConnect_ProbeFailed{1103, "timeout_connect_probe_failed"};
constexpr Info TimeoutConnect_ProbeMissing{1104, "timeout_connect_probe_missing"};
// A fetch is split by the probe alone, not by progress; this entry is for a probe that succeeded.
constexpr Info TimeoutResourceFetch{1112, "timeout_resource_fetch"};
constexpr Info TimeoutResourceFetch_ProbeFailed{1113, "timeout_resource_fetch_probe_failed"};
constexpr Info TimeoutResourceFetch_ProbeMissing{1114, "timeout_resource_fetch_probe_missing"};
// Stream timeouts are split by progress alone, so 1122 holds whatever the probe found.
constexpr Info TimeoutStream_HasCompletedSessionInit{1120, "timeout_stream_session_init_done"};
constexpr Info TimeoutStream_HasCompletedHandshake{1121, "timeout_stream_handshake_done"};
constexpr Info TimeoutStream_HasNotCompletedHandshake{1122, "timeout_stream_handshake_not_done"};
// For a timeout source that is none of the enumerators.
constexpr Info TimeoutUnhandled{1190, "timeout_unhandled"};

constexpr Info ClusterStarting{1200, "cluster_starting"};
constexpr Info ClusterShuttingDown{1201, "cluster_shutting_down"};
constexpr Info ClusterNotReadyUnhandled{1209, "cluster_not_ready_unhandled"};

constexpr Info ResourceFetchFailed{1302, "resource_fetch_failed"};
constexpr Info ResourceFetchFailed_ProbeFailed{1303, "resource_fetch_failed_probe_failed"};
constexpr Info ResourceFetchFailed_ProbeMissing{1304, "resource_fetch_failed_probe_missing"};
// The failure came after the download, so neither progress nor the probe has a say in this code.
constexpr Info ResourceActivationFailed{1310, "resource_activation_failed"};
constexpr Info ResourceLoadFailedUnhandled{1390, "resource_load_failed_unhandled"};

constexpr Info FailedToResumeSession{1400, "failed_to_resume_session"};

// Each code up to 1509 belongs to one concrete reason type, through the table in
// connection_lost_event.cpp. A registered reason without a row there gets a code from 1550 on.
constexpr Info SessionTerminatedReceivedAnotherConnection{1500, "force_terminated_received_another_connection"};
constexpr Info SessionTerminatedKickedByAdminAction{1501, "force_terminated_kicked_by_admin_action"};
constexpr Info SessionTerminatedInternalServerError{1502, "force_terminated_internal_server_error"};
constexpr Info SessionTerminatedUnknown{1503, "force_terminated_unknown"};
constexpr Info SessionTerminatedClientTimeTooFarBehind{1504, "force_terminated_client_time_too_far_behind"};
constexpr Info SessionTerminatedClientTimeTooFarAhead{1505, "force_terminated_client_time_too_far_ahead"};
constexpr Info SessionTerminatedSessionTooLong{1506, "force_terminated_session_too_long"};
constexpr Info SessionTerminatedPlayerBanned{1507, "force_terminated_player_banned"};
constexpr Info SessionTerminatedMaintenanceModeStarted{1508, "force_terminated_maintenance_mode_started"};
constexpr Info SessionTerminatedPauseDeadlineExceeded{1509, "force_terminated_pause_deadline_exceeded"};
// The start of a range: the type code of the reason is added, so type code 7 gives 1557.
constexpr Info SessionTerminatedUnhandled_Base{1550, "force_terminated_unhandled"};
// Type codes from 48 up share this value, since 1550 + 48 = 1598. The cap keeps them off 1599, and
// the text still tells them apart.
constexpr int32_t SessionTerminatedUnhandled_MaxCode = 1598;
// For a termination that came without a reason, or whose reason type the serializer's registry
// does not know.
constexpr Info SessionTerminatedUnhandledInvalid{1599, "force_terminated_unhandled_invalid"};

constexpr Info ProtocolErrorUnexpectedLoginMessage{1600, "protocol_error_unexpected_login_message"};
constexpr Info ProtocolErrorMissingServerHello{1610, "protocol_error_missing_server_hello"};
constexpr Info ProtocolErrorSessionStartFailed{1620, "protocol_error_session_start_failed"};
constexpr Info ProtocolErrorSessionProtocolError{1630, "protocol_error_session_protocol_error"};
constexpr Info ProtocolErrorUnhandled{1690, "protocol_error_unhandled"};

constexpr Info SessionLostInBackground{1700, "session_lost_in_background"};

constexpr Info TransportWatchdogExceeded_HasCompletedSessionInit{1800, "transport_watchdog_exceeded_session_init_done"};
constexpr Info TransportWatchdogExceeded_HasCompletedHandshake{1801, "transport_watchdog_exceeded_handshake_done"};
constexpr Info TransportWatchdogExceeded_HasNotCompletedHandshake{1802,
                                                                  "transport_watchdog_exceeded_handshake_not_done"};
constexpr Info TransportWatchdogExceeded_ProbeFailed{1803, "transport_watchdog_exceeded_probe_failed"};
constexpr Info TransportWatchdogExceeded_ProbeMissing{1804, "transport_watchdog_exceeded_probe_missing"};
constexpr Info ResetupWatchdogExceeded{1810, "resetup_watchdog_exceeded"};
constexpr Info ConnectionWatchdogExceededUnhandled{1890, "connection_watchdog_exceeded_unhandled"};

// The state behind this derives from the one behind 1700 but keeps its own code, so it has to be
// tested for first.
constexpr Info AppTooLongSuspended{1900, "app_too_long_suspended"};

// 2000 stands for the enumerator `Unknown`, while 2009 stands for a value outside the enumeration.
constexpr Info TlsErrorUnknown{2000, "tls_error_unknown"};
constexpr Info TlsErrorNotAuthenticated{2001, "tls_error_not_authenticated"};
constexpr Info TlsErrorFailureWhileAuthenticating{2002, "tls_error_failure_while_authenticating"};
constexpr Info TlsErrorNotEncrypted{2003, "tls_error_not_encrypted"};
constexpr Info TlsErrorUnhandled{2009, "tls_error_unhandled"};

constexpr Info WireProtocolVersionClientTooOld{2100, "wire_protocol_version_client_too_old"};
constexpr Info WireProtocolVersionClientTooNew{2101, "wire_protocol_version_client_too_new"};
// For a mismatch that was reported although both versions are equal.
constexpr Info WireProtocolVersionInvalidMismatch{2109, "wire_protocol_version_invalid_mismatch"};

constexpr Info InvalidGameMagic{2200, "invalid_game_magic"};

constexpr Info InMaintenance{2300, "in_maintenance"};

constexpr Info LogicVersionClientTooOld{2400, "logic_version_client_too_old"};
constexpr Info LogicVersionClientTooNew{2401, "logic_version_client_too_new"};
// For two ranges that overlap, where neither side is plainly ahead.
constexpr Info LogicVersionInvalidMismatch{2402, "logic_version_invalid_mismatch"};

constexpr Info CommitIdMismatch{2500, "commit_id_mismatch"};

constexpr Info WireFormatError_HasCompletedSessionInit{2600, "wire_format_error_session_init_done"};
constexpr Info WireFormatError_HasCompletedHandshake{2601, "wire_format_error_handshake_done"};
constexpr Info WireFormatError_HasNotCompletedHandshake{2602, "wire_format_error_handshake_not_done"};

constexpr Info NoNetworkConnectivity{2700, "no_network_connectivity"};
// Reported for `NoFreeDiskSpace`. Analytics events carry the text, which is not quite the
// constant's name, so keep its spelling.
constexpr Info DeviceLocalStorageWriteError{2800, "device_storage_write_error"};
// For the terminal error; a ban that force-terminates a session is 1507. The player is shown the
// same reason for both.
constexpr Info PlayerIsBanned{2900, "player_is_banned"};
constexpr Info SocialAuthenticateForceReconnect{8000, "social_authentication_force_reconnect"};
constexpr Info PlayerChecksumMismatch{8100, "player_checksum_mismatch"};
// For the state `TerminalError::Unknown`, whereas 9100 is for a state that no test recognizes,
// such as an error type that a game derived itself.
constexpr Info ExplicitUnknown{9000, "unknown"};
constexpr Info Unhandled{9100, "unhandled"};

} // namespace VantorClientConnectionErrors
} // namespace Vantor
