/*
 * Turns the error state that ended a connection into an event with a technical code and text, a
 * coarse reason to show the player, optional details and a hint whether to reconnect at once.
 * `FromError` sends transient errors through one chain of type tests and the others through a
 * second, and either yields a `Verdict`. Where the stage of the connection matters, constant
 * tables pick the code from its progress and the network probe. The first matching test wins, so a
 * derived state must be tested before its base.
 */
#include "sdk/connection/supervisor/connection_lost_event.h"

#include <algorithm>

#include "sdk/connection/supervisor/connection_error_codes.h"
#include "sdk/connection/supervisor/default_client_errors.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/type_registry.h"

namespace Vantor {
namespace {

namespace Codes = VantorClientConnectionErrors;
using Reason = ConnectionLostReason;
using Progress = ConnectionStatistics::CurrentConnectionStats;

// What the tests below decide about an error, before `FromError` makes an event of it.
struct Verdict {
    // Not explicit, so that the functions below can return a braced code and reason.
    Verdict(VantorClientErrorInfo info, Reason reason, std::string extraInfo = "")
        : Code(info.TechnicalCode), Text(info.TechnicalString), LostReason(reason), ExtraInfo(std::move(extraInfo)) {}

    int32_t Code;
    // An owned copy rather than a view, because an unlisted termination reason appends its type
    // code to it.
    std::string Text;
    Reason LostReason;
    // Stays empty except for version mismatches, a wrong game magic and termination reasons known
    // only by type code.
    std::string ExtraInfo;
};

/// The entries of one kind of error, by what the network probe found.
struct ByProbe {
    // The tables below fill these by position, and all three have the same type, so a changed
    // order would compile and give wrong codes.
    VantorClientErrorInfo Reachable, Failed, Missing;

    // The probe has three outcomes. No result is tested first, since only a present result may be
    // dereferenced: true then selects `Reachable` and false `Failed`.
    VantorClientErrorInfo Select(const Progress& progress) const {
        if (!progress.NetworkProbeStatus) return Missing;
        return *progress.NetworkProbeStatus ? Reachable : Failed;
    }
};

/// The same, by how far the connection got.
struct ByProgress {
    // Once the handshake is done the server has evidently been reached, so the probe is consulted
    // only for the stage before it.
    VantorClientErrorInfo SessionInitDone, HandshakeDone;
    ByProbe HandshakeNotDone;

    // For errors whose code does not depend on the probe. The same entry goes into all three probe
    // slots, so `Select` needs no special case.
    static constexpr ByProgress WithoutProbe(VantorClientErrorInfo sessionInitDone, VantorClientErrorInfo handshakeDone,
                                             VantorClientErrorInfo otherwise) {
        return {sessionInitDone, handshakeDone, {otherwise, otherwise, otherwise}};
    }

    // Tests the latest stage first, so a connection that has completed both stages counts as
    // session init done. With neither completed and a probe that returned false, `ClosedCodes`
    // gives 1003.
    VantorClientErrorInfo Select(const Progress& progress) const {
        if (progress.HasCompletedSessionInit) return SessionInitDone;
        return progress.HasCompletedHandshake ? HandshakeDone : HandshakeNotDone.Select(progress);
    }
};

constexpr ByProgress ClosedCodes{
    Codes::Closed_HasCompletedSessionInit,
    Codes::Closed_HasCompletedHandshake,
    {Codes::Closed_HasNotCompletedHandshake, Codes::Closed_ProbeFailed, Codes::Closed_ProbeMissing}};
constexpr ByProgress ConnectTimeoutCodes{Codes::TimeoutConnect_HasCompletedSessionInit,
                                         Codes::TimeoutConnect_HasCompletedHandshake,
                                         {Codes::TimeoutConnect_HasNotCompletedHandshake,
                                          Codes::TimeoutConnect_ProbeFailed, Codes::TimeoutConnect_ProbeMissing}};
constexpr ByProgress TransportWatchdogCodes{
    Codes::TransportWatchdogExceeded_HasCompletedSessionInit,
    Codes::TransportWatchdogExceeded_HasCompletedHandshake,
    {Codes::TransportWatchdogExceeded_HasNotCompletedHandshake, Codes::TransportWatchdogExceeded_ProbeFailed,
     Codes::TransportWatchdogExceeded_ProbeMissing}};
// A stream timeout before the handshake is 1122 for each outcome of the probe.
constexpr ByProgress StreamTimeoutCodes =
    ByProgress::WithoutProbe(Codes::TimeoutStream_HasCompletedSessionInit, Codes::TimeoutStream_HasCompletedHandshake,
                             Codes::TimeoutStream_HasNotCompletedHandshake);
constexpr ByProgress WireFormatCodes = ByProgress::WithoutProbe(Codes::WireFormatError_HasCompletedSessionInit,
                                                                Codes::WireFormatError_HasCompletedHandshake,
                                                                Codes::WireFormatError_HasNotCompletedHandshake);
// Fetches use the probe table directly: a failed probe gives 1113 here even if the handshake was
// done.
constexpr ByProbe FetchTimeoutCodes{Codes::TimeoutResourceFetch, Codes::TimeoutResourceFetch_ProbeFailed,
                                    Codes::TimeoutResourceFetch_ProbeMissing};
constexpr ByProbe FetchFailureCodes{Codes::ResourceFetchFailed, Codes::ResourceFetchFailed_ProbeFailed,
                                    Codes::ResourceFetchFailed_ProbeMissing};

// Blames the player's network only if the probe ran and failed. A missing result is not equal to
// false, so it gives `CouldNotConnect`, the same as a probe that succeeded.
Reason UnreachableReason(const Progress& progress) {
    return progress.NetworkProbeStatus == false ? Reason::NoInternetConnection : Reason::CouldNotConnect;
}

Verdict Judge(const TransientError::Timeout& error, const Progress& progress) {
    using enum TransientError::Timeout::TimeoutSource;
    // Has no default, so that a compiler can warn about an enumerator without a case; a value
    // outside the enumeration falls through to the return below.
    switch (error.Source) {
        case Connect: return {ConnectTimeoutCodes.Select(progress), UnreachableReason(progress)};
        case ResourceFetch: return {FetchTimeoutCodes.Select(progress), UnreachableReason(progress)};
        // A stream has to exist before it can time out, so the reason is a lost connection at
        // every stage, and the probe is not asked.
        case Stream: return {StreamTimeoutCodes.Select(progress), Reason::ConnectionLost};
    }
    return {Codes::TimeoutUnhandled, Reason::CouldNotConnect};
}

Verdict Judge(const TransientError::ConfigFetchFailed& error, const Progress& progress) {
    using enum TransientError::ConfigFetchFailed::FailureSource;
    switch (error.Source) {
        case ResourceFetch: return {FetchFailureCodes.Select(progress), UnreachableReason(progress)};
        // The data had arrived, so the network is not blamed.
        case Activation: return {Codes::ResourceActivationFailed, Reason::InternalError};
    }
    return {Codes::ResourceLoadFailedUnhandled, Reason::InternalError};
}

Verdict Judge(const TransientError::SessionForceTerminated& error) {
    using Why = SessionForceTerminateReason;
    // Built once, on the first call. The references to type information stay valid, as such
    // objects live until the program ends.
    static const struct {
        const std::type_info& Type;
        VantorClientErrorInfo Info;
        Reason LostReason;
    } Named[] = {
        {typeid(Why::ReceivedAnotherConnection), Codes::SessionTerminatedReceivedAnotherConnection,
         Reason::ConnectionLost},
        {typeid(Why::KickedByAdminAction), Codes::SessionTerminatedKickedByAdminAction, Reason::ConnectionLost},
        {typeid(Why::InternalServerError), Codes::SessionTerminatedInternalServerError, Reason::InternalError},
        {typeid(Why::Unknown), Codes::SessionTerminatedUnknown, Reason::InternalError},
        {typeid(Why::ClientTimeTooFarBehind), Codes::SessionTerminatedClientTimeTooFarBehind, Reason::ConnectionLost},
        {typeid(Why::ClientTimeTooFarAhead), Codes::SessionTerminatedClientTimeTooFarAhead, Reason::InternalError},
        {typeid(Why::SessionTooLong), Codes::SessionTerminatedSessionTooLong, Reason::ConnectionLost},
        {typeid(Why::PlayerBanned), Codes::SessionTerminatedPlayerBanned, Reason::PlayerIsBanned},
        {typeid(Why::MaintenanceModeStarted), Codes::SessionTerminatedMaintenanceModeStarted,
         Reason::ServerMaintenance},
        {typeid(Why::PauseDeadlineExceeded), Codes::SessionTerminatedPauseDeadlineExceeded, Reason::ConnectionLost},
    };

    const Verdict invalid{Codes::SessionTerminatedUnhandledInvalid, Reason::InternalError};
    // Must come before the dereference below, since the server may have sent no reason.
    if (!error.Reason) return invalid;
    const Why& why = *error.Reason;
    for (const auto& row : Named) {
        // Compares the exact dynamic type, unlike the `As` tests further down. A type derived from
        // a listed reason does not match its row and goes on to the registry.
        if (typeid(why) == row.Type) return {row.Info, row.LostReason};
    }

    // Reasons without a row, such as a game's own, are told apart by the type code they are
    // serialized with.
    const TypeInfo* type = VantSerializerTypeRegistry::Instance().TryGetTypeSpec(typeid(why));
    if (!type) return invalid;
    Verdict verdict{Codes::SessionTerminatedUnhandled_Base, Reason::InternalError,
                    Format("typecode_{0}", type->TypeCode)};
    // The code is still 1550 when the room is computed, which leaves 48. Type code 7 thus gives
    // 1557, and type code 60 is cut to 48 and gives 1598.
    verdict.Code += std::min(type->TypeCode, Codes::SessionTerminatedUnhandled_MaxCode - verdict.Code);
    // Uses the full type code, so type code 60 still reads "force_terminated_unhandled_60"
    // although its number was capped.
    verdict.Text += Format("_{0}", type->TypeCode);
    return verdict;
}

VantorClientErrorInfo CodeOf(const TransientError::ClusterNotReady& error) {
    using enum TransientError::ClusterNotReady::ClusterStatus;
    switch (error.Reason) {
        case ClusterStarting: return Codes::ClusterStarting;
        case ClusterShuttingDown: return Codes::ClusterShuttingDown;
    }
    return Codes::ClusterNotReadyUnhandled;
}

VantorClientErrorInfo CodeOf(const TransientError::ProtocolError& error) {
    using Kind = TransientError::ProtocolError::ErrorKind;
    switch (error.Kind) {
        case Kind::UnexpectedLoginMessage: return Codes::ProtocolErrorUnexpectedLoginMessage;
        case Kind::MissingServerHello: return Codes::ProtocolErrorMissingServerHello;
        case Kind::SessionStartFailed: return Codes::ProtocolErrorSessionStartFailed;
        case Kind::SessionProtocolError: return Codes::ProtocolErrorSessionProtocolError;
    }
    return Codes::ProtocolErrorUnhandled;
}

// Only the transport watchdog has codes by stage and probe; the other one has a single code.
VantorClientErrorInfo CodeOf(const TransientError::InternalWatchdogDeadlineExceeded& error, const Progress& progress) {
    switch (error.WatchdogType) {
        case ConnectionInternalWatchdogType::Transport: return TransportWatchdogCodes.Select(progress);
        case ConnectionInternalWatchdogType::Resetup: return Codes::ResetupWatchdogExceeded;
    }
    return Codes::ConnectionWatchdogExceededUnhandled;
}

VantorClientErrorInfo CodeOf(const TransientError::TlsError& error) {
    using enum TransientError::TlsError::ErrorCode;
    switch (error.Error) {
        case Unknown: return Codes::TlsErrorUnknown;
        case NotAuthenticated: return Codes::TlsErrorNotAuthenticated;
        case FailureWhileAuthenticating: return Codes::TlsErrorFailureWhileAuthenticating;
        case NotEncrypted: return Codes::TlsErrorNotEncrypted;
    }
    return Codes::TlsErrorUnhandled;
}

// A client that is ahead of its server meets one that is about to be updated, which the player sees as maintenance.

Verdict Judge(const TerminalError::WireProtocolVersionMismatch& error) {
    const int32_t client = error.ClientProtocolVersion;
    const int32_t server = error.ServerProtocolVersion;
    const std::string versions = Format("client_{0}_server_{1}", client, server);
    // Client 12 against server 14 gives 2100 and asks the player to update, with the detail
    // "client_12_server_14".
    if (client < server) return {Codes::WireProtocolVersionClientTooOld, Reason::ClientVersionTooOld, versions};
    if (client > server) return {Codes::WireProtocolVersionClientTooNew, Reason::ServerMaintenance, versions};
    return {Codes::WireProtocolVersionInvalidMismatch, Reason::ServerMaintenance, versions};
}

Verdict Judge(const TerminalError::LogicVersionMismatch& error) {
    // Unpacks by position, so this relies on the range holding its minimum first and its maximum
    // second.
    const auto [clientMin, clientMax] = error.ClientSupportedLogicVersions;
    const auto [serverMin, serverMax] = error.ServerAcceptedVersions;
    const std::string versions =
        Format("client_{0}_to_{1}_server_{2}_to_{3}", clientMin, clientMax, serverMin, serverMax);
    // The client is too old only if its newest version is below the oldest one accepted: 3 to 5
    // against 6 to 8. With 7 to 9 against 4 to 6 the next line applies, and ranges that share a
    // version reach the last return.
    if (clientMax < serverMin) return {Codes::LogicVersionClientTooOld, Reason::ClientVersionTooOld, versions};
    if (serverMax < clientMin) return {Codes::LogicVersionClientTooNew, Reason::ServerMaintenance, versions};
    return {Codes::LogicVersionInvalidMismatch, Reason::ServerMaintenance, versions};
}

Verdict JudgeTransient(const ConnectionStatePtr& state, const Progress& progress) {
    using E = TransientError;
    if (state.As<E::Closed>()) {
        // Code and reason split at different points. After the handshake but before session init,
        // a failed probe gives code 1001, which ignores the probe, together with
        // `NoInternetConnection`, which comes from it.
        return {ClosedCodes.Select(progress),
                progress.HasCompletedSessionInit ? Reason::ConnectionLost : UnreachableReason(progress)};
    }
    if (const auto* error = state.As<E::Timeout>()) return Judge(*error, progress);
    if (const auto* error = state.As<E::ClusterNotReady>()) return {CodeOf(*error), Reason::ServerMaintenance};
    if (const auto* error = state.As<E::ConfigFetchFailed>()) return Judge(*error, progress);
    if (state.As<E::FailedToResumeSession>()) return {Codes::FailedToResumeSession, Reason::ConnectionLost};
    if (const auto* error = state.As<E::SessionForceTerminated>()) return Judge(*error);
    if (const auto* error = state.As<E::ProtocolError>()) return {CodeOf(*error), Reason::InternalError};
    // Has to precede the next test, because this state derives from `SessionLostInBackground` and
    // would otherwise be reported as 1700 instead of 1900.
    if (state.As<E::AppTooLongSuspended>()) return {Codes::AppTooLongSuspended, Reason::ConnectionLost};
    if (state.As<E::SessionLostInBackground>()) return {Codes::SessionLostInBackground, Reason::ConnectionLost};
    if (const auto* error = state.As<E::InternalWatchdogDeadlineExceeded>()) {
        return {CodeOf(*error, progress), Reason::InternalError};
    }
    if (const auto* error = state.As<E::TlsError>()) return {CodeOf(*error), Reason::CouldNotConnect};
    // This state and the next are not nested in `TransientError`; they get their codes only
    // because `FromError` finds them to be of that family.
    if (state.As<SocialAuthenticateForceReconnectConnectionError>()) {
        return {Codes::SocialAuthenticateForceReconnect, Reason::ConnectionLost};
    }
    if (state.As<PlayerChecksumMismatchConnectionError>())
        return {Codes::PlayerChecksumMismatch, Reason::InternalError};
    // Reached by transient states that no test above knows, for example one that a game derived
    // from `ReconnectRequired`.
    return {Codes::Unhandled, Reason::InternalError};
}

// Takes whatever is not transient, so a state from neither family also ends here, at the last
// return. The magic is needed only for the detail text of a mismatch.
Verdict JudgeTerminal(const ConnectionStatePtr& state, const Progress& progress, std::string_view gameMagic) {
    using E = TerminalError;
    if (const auto* error = state.As<E::WireProtocolVersionMismatch>()) return Judge(*error);
    if (const auto* error = state.As<E::InvalidGameMagic>()) {
        return {Codes::InvalidGameMagic, Reason::InternalError,
                Format("client_{0}_server_{1:x8}", gameMagic, error->Magic)};
    }
    if (state.As<E::InMaintenance>()) return {Codes::InMaintenance, Reason::ServerMaintenance};
    if (const auto* error = state.As<E::LogicVersionMismatch>()) return Judge(*error);
    if (state.As<E::CommitIdMismatch>()) return {Codes::CommitIdMismatch, Reason::InternalError};
    if (state.As<E::WireFormatError>()) return {WireFormatCodes.Select(progress), Reason::InternalError};
    if (state.As<E::NoNetworkConnectivity>()) return {Codes::NoNetworkConnectivity, Reason::NoInternetConnection};
    if (state.As<E::NoFreeDiskSpace>()) return {Codes::DeviceLocalStorageWriteError, Reason::DeviceLocalStorageError};
    if (state.As<E::PlayerIsBanned>()) return {Codes::PlayerIsBanned, Reason::PlayerIsBanned};
    if (state.As<E::Unknown>()) return {Codes::ExplicitUnknown, Reason::InternalError};
    return {Codes::Unhandled, Reason::InternalError};
}

} // namespace

// A null text becomes "missing" and null details become empty, so code that reads the event need
// not check either for null.
ConnectionLostEvent::ConnectionLostEvent(ConnectionLostReason reason, int32_t technicalErrorCode,
                                         const Nullable<std::string>& technicalErrorString,
                                         const Nullable<std::string>& extraTechnicalInfo, bool autoReconnectRecommended,
                                         ConnectionStatePtr technicalError)
    : Reason(reason),
      TechnicalErrorCode(technicalErrorCode),
      TechnicalErrorString(technicalErrorString.ValueOr("missing")),
      ExtraTechnicalInfo(extraTechnicalInfo.OrEmpty()),
      AutoReconnectRecommended(autoReconnectRecommended),
      TechnicalError(std::move(technicalError)) {
    // Gives the event a state to show even if the caller had none. The code and the reason stay as
    // they were passed in.
    if (!TechnicalError) TechnicalError = MakeShared<TerminalError::Unknown>();
}

// For callers without details: passes null on, which the other constructor stores as an empty
// string.
ConnectionLostEvent::ConnectionLostEvent(ConnectionLostReason reason, int32_t technicalErrorCode,
                                         const Nullable<std::string>& technicalErrorString,
                                         bool autoReconnectRecommended, ConnectionStatePtr technicalError)
    : ConnectionLostEvent(reason, technicalErrorCode, technicalErrorString, nullptr, autoReconnectRecommended,
                          std::move(technicalError)) {}

// The statistics must still describe the connection that failed, since its stage and probe result
// choose among the codes.
ConnectionLostEvent ConnectionLostEvent::FromError(const ConnectionStatePtr& error,
                                                   const ConnectionStatistics& statistics, std::string_view gameMagic) {
    const Progress& progress = statistics.CurrentConnection;
    const Verdict verdict =
        error.As<TransientError>() ? JudgeTransient(error, progress) : JudgeTerminal(error, progress, gameMagic);
    // True for losses that are no fault and need only a new connection. The first test also covers
    // `AppTooLongSuspended`, which derives from that state. Being transient is not enough: a plain
    // `Closed` gives false.
    const bool isExpected = error.As<TransientError::SessionLostInBackground>() ||
                            error.As<SocialAuthenticateForceReconnectConnectionError>();
    return {verdict.LostReason, verdict.Code, verdict.Text, verdict.ExtraInfo, isExpected, error};
}

// The result views a string literal, so it may be kept for as long as the program runs.
std::string_view ConnectionLostEvent::GetEnglishLocalizedReasonText(ConnectionLostReason reason) {
    using enum ConnectionLostReason;
    switch (reason) {
        case CouldNotConnect: return "Failed to connect to the server.";
        case NoInternetConnection: return "No internet connection detected.";
        case ConnectionLost: return "Connection lost.";
        case ServerMaintenance: return "The server is under maintenance. Please reconnect a bit later.";
        case ClientVersionTooOld: return "The server has been updated. Please update your client.";
        case DeviceLocalStorageError:
            return "Cannot write to the device's storage. Please check that there's space remaining and write "
                   "permission is enabled.";
        case PlayerIsBanned: return "This player account is banned.";
        // Shares the text after the switch with values outside the enumeration, so the result is
        // never empty.
        case InternalError: break;
    }
    return "An internal error occurred.";
}

ClientEventConnectionFailure ConnectionLostEvent::AnalyticsEvent() const {
    // Filled by position, with the text and the details side by side as strings, so swapping them
    // would go unnoticed by the compiler. The error state itself is not passed on.
    return {TechnicalErrorString, ExtraTechnicalInfo, TechnicalErrorCode, std::string(ToString(Reason))};
}

} // namespace Vantor
