/*
 * Turns failures of the client into stored incident reports. A failure first passes TryBegin,
 * which applies one throttle to all kinds and fills in the id, time, recent log and circumstances;
 * the caller then adds its own details, and Persist writes the report and may announce it. The
 * mutex guards the throttle, the log history and the published circumstances, and is not held
 * while a report is written. Engine log messages feed the history through a subscription, and a
 * logged exception also becomes a report. A failed session start can additionally be packed into a
 * trailer for the server.
 */
#include "sdk/connection/incidents/incident_tracker.h"

#include "sdk/connection/incidents/incident_util.h"
#include "sdk/core/random/keyed_coinflip.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/core/text/strings.h"
#include "sdk/core/text/unicode.h"

namespace Vantor {
namespace {

// With MaxReportsPerPeriod this forms a single budget, so a burst of logged exceptions can also
// crowd out a network error.
constexpr VantDuration ThrottlePeriod = VantDuration::FromSeconds(60);
constexpr int32_t MaxReportsPerPeriod = 5;
constexpr int32_t MaxStackTraceLength = 8192;
constexpr int32_t MaxExceptionNameLength = 99;

/// A logged exception begins with its class's name and a colon.
std::string ExceptionNameIn(std::string_view condition) {
    // "IOException: disk full" gives "IOException". Text without a colon gives "Unknown", as does
    // a name of 100 or more UTF-16 units, which is more likely a sentence than a class.
    const size_t colon = condition.find(':');
    const std::string_view name = condition.substr(0, colon);
    return colon == std::string_view::npos || Utf16Length(name) > MaxExceptionNameLength ? "Unknown"
                                                                                         : std::string(name);
}

ClientLogEntryType EntryTypeOf(EngineLogType type) {
    switch (type) {
        case EngineLogType::Warning: return ClientLogEntryType::Warning;
        case EngineLogType::Error: return ClientLogEntryType::Error;
        case EngineLogType::Exception: return ClientLogEntryType::Exception;
        // Shares the return below with values outside the enumeration. Without a default label,
        // compilers can warn when a new log type is not handled.
        case EngineLogType::Log: break;
    }
    return ClientLogEntryType::Log;
}

} // namespace

PlayerIncidentTracker::PlayerIncidentTracker(std::shared_ptr<PlayerIncidentRepository> repository, LogChannel log,
                                             Environment environment)
    : _repository(std::move(repository)),
      _log(std::move(log)),
      _environment(std::move(environment)),
      _throttle(ThrottlePeriod, MaxReportsPerPeriod, VantTime::Now()) {}

std::shared_ptr<PlayerIncidentTracker> PlayerIncidentTracker::Create(
    std::shared_ptr<PlayerIncidentRepository> repository, LogChannel log, Environment environment) {
    std::shared_ptr<PlayerIncidentTracker> tracker(
        new PlayerIncidentTracker(std::move(repository), std::move(log), std::move(environment)));
    // Runs before the subscription, since a logged exception can create a report at once and that
    // report copies the circumstances.
    tracker->Update();
    tracker->_engineLog = EngineLog::MessageLogged().Subscribe(
        [weak = std::weak_ptr(tracker)](EngineLogType type, std::string_view text) {
            if (const auto self = weak.lock()) self->HandleLog(type, text);
        });
    return tracker;
}

void PlayerIncidentTracker::Update() {
    // `_latestCircumstances` is read and written without the lock, so calls to Update must not
    // overlap. Other threads see only the copy published below, and an unchanged state skips the
    // lock.
    if (!_environment.UpdateCircumstances(_latestCircumstances)) return;

    const std::lock_guard lock(_mutex);
    _circumstances = _latestCircumstances;
}

IncidentCircumstances PlayerIncidentTracker::Circumstances() const {
    // Returns a copy, so that the caller can read it after the lock is gone.
    const std::lock_guard lock(_mutex);
    return _circumstances;
}

void PlayerIncidentTracker::HandleLog(EngineLogType type, std::string_view text) {
    {
        // The lock ends with this block because reporting an exception takes the same mutex again
        // in TryBegin. The message is added first, so the report's log includes the exception
        // itself.
        const std::lock_guard lock(_mutex);
        _logHistory.push_back({VantTime::Now(), EntryTypeOf(type), std::string(text)});
        if (_logHistory.size() > LogHistorySize) _logHistory.pop_front();
    }
    // Exceptions carry no stack here. Their full text, with its causes, is the nearest thing to one.
    if (type == EngineLogType::Exception) ReportUnhandledException(text, text);
}

void PlayerIncidentTracker::ReportUnhandledException(std::string_view condition, std::string_view stackTrace) {
    PlayerIncidentReport::UnhandledExceptionError report;
    // Checked before the texts are worked out, so a throttled exception costs little.
    if (!TryBegin("UnhandledException", report)) return;
    report.ExceptionName = ExceptionNameIn(condition);
    report.ExceptionMessage = std::string(condition);
    // Only the stack trace is cut; the message is stored whole. The header's reason still works,
    // as it needs just the first line.
    report.StackTrace = ShortenString(stackTrace, MaxStackTraceLength);
    Persist(report, true);
}

void PlayerIncidentTracker::ReportUnhandledException(const std::exception_ptr& exception) {
    // Passing on text lets both overloads share the throttling and the way the class name is
    // found.
    ReportUnhandledException(ExceptionMessage(exception), DescribeException(exception));
}

void PlayerIncidentTracker::ReportNetworkError(const IncidentNetworkError& error) {
    PlayerIncidentReport::TerminalNetworkError report;
    if (!TryBegin("NetworkError", report, error)) return;

    // The report is stored at once all the same: the player may well quit before the diagnostics end.
    const bool awaitsDiagnostics = error.HasNetworkReportSlot && !error.NetworkReport;
    // The first write stays unannounced while diagnostics are pending, so that listeners hear of
    // the report once, in its complete form.
    Persist(report, !awaitsDiagnostics);
    if (!awaitsDiagnostics) return;

    // The callback owns a copy of the report, as the local one is gone by then. Its id is
    // unchanged, so the second write replaces the first and takes no further slot of the throttle.
    // If the tracker no longer exists, the version already stored remains.
    _environment.StartNetworkDiagnostics(
        [weak = weak_from_this(), report](const NetworkDiagnosticReport& network) mutable {
            report.NetworkReport = network;
            if (const auto self = weak.lock()) self->Persist(report, true);
        });
}

void PlayerIncidentTracker::ReportWatchdogDeadlineExceededError() {
    constexpr const char* Type = "Vantor.InternalWatchdogDeadlineExceeded";
    PlayerIncidentReport::TerminalNetworkError report;
    // Circumstances() locks and unlocks while the arguments are evaluated, before TryBegin takes
    // the mutex itself.
    if (!TryBegin("WatchdogDeadlineExceeded", report, {Type, Type, nullptr, Circumstances().TlsPeerDescription}))
        return;
    Persist(report, true);
}

void PlayerIncidentTracker::ReportServerStatusHintCorrupt(std::span<const uint8_t> bytes) {
    constexpr const char* Type = "Vantor.InternalServerStatusHintCorrupt";
    PlayerIncidentReport::TerminalNetworkError report;
    if (!TryBegin("ServerStatusHintCorrupt", report, {Type, Type})) return;
    // TryBegin has set the list, so it is not null here. Base64 keeps the bytes exact even when
    // they are not valid text.
    report.ClientLogEntries->insert(report.ClientLogEntries->begin(), {report.OccurredAt, ClientLogEntryType::Warning,
                                                                       "bytes: " + ToBase64String(bytes)});
    Persist(report, true);
}

void PlayerIncidentTracker::ReportSessionPingPongDurationThresholdExceeded(LoginDebugDiagnostics debugDiagnostics,
                                                                           VantDuration roundtripEstimate,
                                                                           ServerGateway serverGateway,
                                                                           SessionToken sessionToken, int32_t pingId,
                                                                           VantDuration elapsedSinceCommunication) {
    PlayerIncidentReport::SessionCommunicationHanged report;
    if (!TryBegin("SessionPingPongDurationThresholdExceeded", report)) return;
    report.IssueType = "Vantor.SessionPingPongDurationThresholdExceeded";
    // Needs IssueType to be set first. Ping 7 gives
    // "Vantor.SessionPingPongDurationThresholdExceeded(pingId: 7)".
    report.IssueInfo = Format("{0}(pingId: {1})", report.IssueType, pingId);
    report.DebugDiagnostics = std::move(debugDiagnostics);
    report.RoundtripEstimate = roundtripEstimate;
    report.ServerGateway = std::move(serverGateway);
    report.NetworkReachability = report.ClientPlatformInfo->InternetReachability;
    report.TlsPeerDescription = Circumstances().TlsPeerDescription;
    report.SessionToken = sessionToken;
    report.PingId = pingId;
    report.ElapsedSinceCommunication = elapsedSinceCommunication;
    Persist(report, true);
}

std::optional<PlayerIncidentReport::SessionStartFailed> PlayerIncidentTracker::TryCreateSessionStartFailureReport(
    const IncidentNetworkError& error, bool invokeCallback) {
    PlayerIncidentReport::SessionStartFailed report;
    // None means throttled. A failed write is only logged by Persist, and the report is still
    // returned.
    if (!TryBegin("SessionStartFailed", report, error)) return std::nullopt;
    Persist(report, invokeCallback);
    return report;
}

Shared<const SessionProtocol::SessionStartAbortReasonTrailer> PlayerIncidentTracker::TryCreateSessionStartAbortTrailer(
    const IncidentNetworkError& error, int32_t pushUploadPercentage, const LogChannel& log) {
    using namespace PlayerIncidentUtil;
    // Not announced through the event, since the trailer itself carries the report.
    const auto report = TryCreateSessionStartFailureReport(error, false);
    if (!report) {
        log.Debug("Session start incident report throttled. Will not send the report.");
        return nullptr;
    }
    // The roll comes from the id instead of a new random number, which ties the decision to the
    // report. The percentage is passed in tenths, so 25 becomes 250. A report that loses the flip
    // has already been stored and is merely not sent along.
    const auto roll = static_cast<int32_t>(GetSuffixFromIncidentId(report->IncidentId));
    if (!KeyedStableWeightedCoinflip::FlipACoin(PushThrottlingKeyflipKey, roll, pushUploadPercentage * 10)) {
        log.Debug("Session start incident report throttled due to server-side limit. Will not send the report.");
        return nullptr;
    }
    auto payload = TryCompressIncidentForNetworkDelivery(log, *report);
    // Without a compressed payload there is no trailer, but the stored report remains.
    if (!payload) return nullptr;
    return MakeShared<SessionProtocol::SessionStartAbortReasonTrailer>(report->IncidentId, std::move(*payload));
}

bool PlayerIncidentTracker::TryBegin(std::string_view kind, PlayerIncidentReport& report) {
    const VantTime now = VantTime::Now();
    // The lock lasts for the whole `if`, so the log and the circumstances are copied as one
    // consistent state. It is released before the warning below.
    if (const std::lock_guard lock(_mutex); _throttle.TryTrigger(now)) {
        // The id is made from the same instant as OccurredAt, because headers read the time back
        // from the id.
        report.IncidentId = PlayerIncidentUtil::NewIncidentId(now);
        report.OccurredAt = now;
        report.ClientLogEntries = std::vector(_logHistory.begin(), _logHistory.end());
        report.ClientSystemInfo = _circumstances.SystemInfo;
        report.ClientPlatformInfo = _circumstances.PlatformInfo;
        report.GameConfigInfo = _circumstances.GameConfigInfo;
        return true;
    }
    _log.Warning("Dropping {Kind} incident report due to throttling", kind);
    return false;
}

bool PlayerIncidentTracker::TryBegin(std::string_view kind, PlayerIncidentReport::NetworkFailure& report,
                                     const IncidentNetworkError& error) {
    // Has to come first: it fills ClientPlatformInfo, which is dereferenced below. That in turn
    // relies on Update having supplied the platform info.
    if (!TryBegin(kind, report)) return false;
    report.ErrorType = error.ErrorType;
    report.NetworkError = error.Description;
    report.Endpoint = error.Endpoint;
    report.NetworkReachability = report.ClientPlatformInfo->InternetReachability;
    report.NetworkReport = error.NetworkReport;
    report.TlsPeerDescription = error.TlsPeerDescription;
    return true;
}

void PlayerIncidentTracker::Persist(const PlayerIncidentReport& report, bool announce) {
    // Storage errors stop here, so that reporting a failure does not throw into the code that is
    // already dealing with it.
    try {
        _repository->Insert(report);
        _log.Warning("Persisting incident report {IncidentId}: {IncidentType}", report.IncidentId,
                     "PlayerIncidentReport." + report.Type());
        // Comes after the insert, so an announced report is already on disk when its payload is
        // asked for. If the insert throws, nothing is announced.
        if (announce) OnNewIncidentReport.Invoke(report);
    } catch (const std::exception& error) {
        _log.Warning("Failed to persist incident report: {Error}", DescribeException(error));
    }
}

} // namespace Vantor
