/*
 * Turns a failed connection state into a localized message with a code, and into the action
 * offered to the player. ConnectionErrorState::Of gets the text key and code from ExplainAny and
 * the action from ActionAfter, which examine the state separately. ExplainAny finds the concrete
 * type by casting and passes errors with several causes to an Explain overload. Some overloads
 * also use the progress of the current connection to tell causes apart.
 */
#include "client/app/session/connection_error_state.h"

#include "client/ui/texts/loc_man.h"
#include "sdk/connection/messages/session_termination.h"
#include "sdk/connection/supervisor/connection_errors.h"

namespace Client {

using namespace Vantor;

namespace {

constexpr std::string_view ConnectionLost = "connection_lost";
constexpr std::string_view CouldNotConnect = "could_not_connect";
constexpr std::string_view ServerMaintenance = "server_maintenance";
constexpr std::string_view UnknownError = "unknown_error";
constexpr std::string_view VersionNotSupported = "version_not_supported";

/// Support knows the codes, so each keeps its meaning.
struct Explanation {
    std::string_view TextKey;
    std::string_view Code;
};

using Progress = ConnectionStatistics::CurrentConnectionStats;

template <class T, class Base>
const T* As(const Base& object) {
    // A pointer cast gives null on a mismatch instead of throwing, which lets the callers test one
    // type after another.
    return dynamic_cast<const T*>(&object);
}

bool IsClientTooOld(const TerminalError::LogicVersionMismatch& error) {
    // A server minimum of 12 against a client maximum of 11 means too old; at 12 and 12 the ranges
    // still meet. Explain and ActionAfter share this test, so the message and the offered update
    // agree.
    return error.ServerAcceptedVersions.MinVersion > error.ClientSupportedLogicVersions.MaxVersion;
}

Explanation Explain(const TransientError::Closed&, const Progress& progress) {
    // Once the session had been set up, the player is told that the connection was lost, not that
    // it could not be made.
    if (progress.HasCompletedSessionInit) return {ConnectionLost, "1310"};
    // The probe status is optional, and an empty one does not equal false. Only a definite false
    // gives 1311; a positive result and no result yet share 1312.
    return {CouldNotConnect, progress.NetworkProbeStatus == false ? "1311" : "1312"};
}

Explanation Explain(const TransientError::Timeout& error, const Progress& progress) {
    // A timeout on the stream counts as a lost connection whatever the progress says. The other
    // sources count as a failed attempt, split by the probe.
    if (error.Source == TransientError::Timeout::TimeoutSource::Stream) return {ConnectionLost, "1315"};
    return {CouldNotConnect, progress.NetworkProbeStatus == false ? "1313" : "1314"};
}

Explanation Explain(const TransientError::ClusterNotReady& error) {
    const bool isStarting = error.Reason == TransientError::ClusterNotReady::ClusterStatus::ClusterStarting;
    return {ServerMaintenance, isStarting ? "1317" : "1318"};
}

Explanation Explain(const TransientError::ConfigFetchFailed& error, const Progress& progress) {
    if (error.Source == TransientError::ConfigFetchFailed::FailureSource::Activation) return {UnknownError, "1333d"};
    // Here a missing probe result has a code of its own, unlike for Closed and Timeout. The check
    // also has to precede the dereference below, which needs a value.
    if (!progress.NetworkProbeStatus.has_value()) return {UnknownError, "1333c"};
    return {UnknownError, *progress.NetworkProbeStatus ? "1333a" : "1333b"};
}

Explanation Explain(const TransientError::SessionForceTerminated& error) {
    using Reason = SessionForceTerminateReason;
    if (error.Reason.As<Reason::ReceivedAnotherConnection>()) return {"received_another_connection", "1321a"};
    if (error.Reason.As<Reason::KickedByAdminAction>()) return {ConnectionLost, "1321b"};
    if (error.Reason.As<Reason::InternalServerError>()) return {ConnectionLost, "1321c"};
    if (error.Reason.As<Reason::Unknown>()) return {UnknownError, "1321d"};
    if (error.Reason.As<Reason::ClientTimeTooFarBehind>()) return {ConnectionLost, "1321f"};
    if (error.Reason.As<Reason::ClientTimeTooFarAhead>()) return {ConnectionLost, "1321g"};
    // A reason of none of the types above still gets its own code, distinct from the 1321d of
    // Reason::Unknown.
    return {UnknownError, "1321e"};
}

// For a client that supports 10 to 12, a server minimum of 13 gives 1326 and a server maximum of 9
// gives 1326a. If the ranges overlap and the server still refused, the player is told of
// maintenance, with 1327.
Explanation Explain(const TerminalError::LogicVersionMismatch& error) {
    if (IsClientTooOld(error)) return {VersionNotSupported, "1326"};
    if (error.ServerAcceptedVersions.MaxVersion < error.ClientSupportedLogicVersions.MinVersion) {
        return {"version_not_supported_too_new", "1326a"};
    }
    return {ServerMaintenance, "1327"};
}

Explanation Explain(const TransientError::TlsError& error) {
    using enum TransientError::TlsError::ErrorCode;
    switch (error.Error) {
        case NotAuthenticated: return {CouldNotConnect, "1332a"};
        case FailureWhileAuthenticating: return {CouldNotConnect, "1332b"};
        case NotEncrypted: return {CouldNotConnect, "1332c"};
        // Unknown leaves the switch and shares the final code with any value outside the
        // enumerators.
        case Unknown: break;
    }
    return {CouldNotConnect, "1332d"};
}

Explanation ExplainAny(const ConnectionState& state, const Progress& progress) {
    if (const auto* error = As<TransientError::Closed>(state)) return Explain(*error, progress);
    if (const auto* error = As<TransientError::Timeout>(state)) return Explain(*error, progress);
    if (const auto* error = As<TransientError::ClusterNotReady>(state)) return Explain(*error);
    if (const auto* error = As<TransientError::ConfigFetchFailed>(state)) return Explain(*error, progress);
    if (const auto* error = As<TransientError::SessionForceTerminated>(state)) return Explain(*error);
    if (const auto* error = As<TerminalError::LogicVersionMismatch>(state)) return Explain(*error);
    if (const auto* error = As<TransientError::TlsError>(state)) return Explain(*error);

    // For the types from here on the code depends on the type alone, so no overload is needed.
    if (As<TransientError::FailedToResumeSession>(state)) return {ConnectionLost, "1320"};
    if (As<TerminalError::WireProtocolVersionMismatch>(state)) return {VersionNotSupported, "1323"};
    if (As<TerminalError::InMaintenance>(state)) return {ServerMaintenance, "1324"};
    if (As<TerminalError::NoNetworkConnectivity>(state)) return {CouldNotConnect, "1325"};
    if (As<TerminalError::NoFreeDiskSpace>(state)) return {UnknownError, "1329"};
    if (As<TransientError::InternalWatchdogDeadlineExceeded>(state)) return {ConnectionLost, "1330"};
    if (As<TransientError::ProtocolError>(state)) return {ConnectionLost, "1331"};
    if (As<TerminalError::InvalidGameMagic>(state)) return {CouldNotConnect, "1334"};
    if (As<TerminalError::Unknown>(state)) return {CouldNotConnect, "1335"};
    if (As<TerminalError::WireFormatError>(state)) return {ConnectionLost, "1336"};
    // A state that matches no line above ends here, so a new error type shows 1328 until it gets a
    // line of its own.
    return {UnknownError, "1328"};
}

// Only a client that is too old is sent to update. One that is too new for the server gets
// Reconnect, as does every state not named here.
ActionAfterError ActionAfter(const ConnectionState& state) {
    const auto* mismatch = As<TerminalError::LogicVersionMismatch>(state);
    if (mismatch && IsClientTooOld(*mismatch)) return ActionAfterError::UpdateGame;
    if (As<TerminalError::InMaintenance>(state)) return ActionAfterError::Maintenance;
    return ActionAfterError::Reconnect;
}

} // namespace

// The text is composed at once, so a later change of language does not alter it. InMaintenance,
// for example, gives the server_maintenance text followed by "(Error code 1324)", with the
// Maintenance action.
ConnectionErrorState ConnectionErrorState::Of(const ConnectionState& error, const ConnectionStatistics& statistics) {
    const auto [textKey, code] = ExplainAny(error, statistics.CurrentConnection);
    return {Format("{0} (Error code {1})", LocMan::Get(textKey), code), ActionAfter(error)};
}

} // namespace Client
