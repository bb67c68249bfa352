/*
 * Takes stored incident reports through a cycle with the server: their headers are announced, the
 * server asks for ids, one report is sent, and its acknowledgement deletes it and makes room for
 * the next. `Update` drives the cycle, while the message listeners fill the queue of requests and
 * keep the connection state. New reports may come from any thread, so their headers pass through
 * `PendingHeaders`, which has its own lock. A report too large to send is deleted and a small
 * notice goes out in its place.
 */
#include "sdk/connection/incidents/incident_uploader.h"

#include <algorithm>

#include "sdk/connection/incidents/incident_util.h"
#include "sdk/connection/messages/client_internal_messages.h"
#include "sdk/serialization/compression/compress_util.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {

/// The reports that have not been announced yet, oldest first.
class PlayerIncidentUploader::PendingHeaders {
public:
    explicit PendingHeaders(std::vector<PlayerIncidentHeader> headers) : _headers(std::move(headers)) {}

    void Add(PlayerIncidentHeader header) {
        constexpr size_t Limit = PlayerIncidentRepository::MaxPendingReports;
        const std::lock_guard lock(_mutex);
        _headers.push_back(std::move(header));
        // Drops from the front, so the oldest go first; at one header over the limit, exactly one
        // is erased. The constructor does not trim, so the first `Add` may drop several. This
        // affects the announcement alone, not the stored report.
        if (_headers.size() > Limit) _headers.erase(_headers.begin(), _headers.end() - Limit);
    }

    std::vector<PlayerIncidentHeader> TakeAll() {
        const std::lock_guard lock(_mutex);
        // Leaves an empty list behind under the same lock, so a header added meanwhile is either
        // in this batch or in the next.
        return std::exchange(_headers, {});
    }

    int32_t Count() const {
        const std::lock_guard lock(_mutex);
        return static_cast<int32_t>(_headers.size());
    }

private:
    mutable std::mutex _mutex;
    std::vector<PlayerIncidentHeader> _headers;
};

PlayerIncidentUploader::PlayerIncidentUploader(PlayerIncidentRepository& repository, PlayerIncidentTracker& tracker,
                                               IMessageDispatcher& dispatcher, LogChannel log,
                                               std::vector<PlayerIncidentHeader> initialPendingIncidentHeaders)
    : _repository(repository),
      _tracker(tracker),
      _dispatcher(dispatcher),
      _log(std::move(log)),
      _pendingHeaders(std::make_shared<PendingHeaders>(std::move(initialPendingIncidentHeaders))) {
    _subscriptions +=
        dispatcher.AddListener<ConnectedToServer>([this](const ConnectedToServer&) { _isConnected = true; });
    // Requests and the upload in flight belong to the connection that carried them. If
    // `_isUploading` stayed set, an acknowledgement lost with the connection would block all later
    // uploads.
    _subscriptions += dispatcher.AddListener<DisconnectedFromServer>([this](const DisconnectedFromServer&) {
        _isConnected = _isUploading = false;
        _requestedIncidentIds.clear();
    });
    _subscriptions += dispatcher.AddListener<PlayerRequestIncidentReportUploads>(
        std::bind_front(&PlayerIncidentUploader::OnUploadsRequested, this));
    _subscriptions += dispatcher.AddListener<PlayerAckIncidentReportUpload>(
        std::bind_front(&PlayerIncidentUploader::OnUploadAcknowledged, this));
    // The listener captures its own share of the headers and a copy of the log instead of `this`,
    // because it may be running on another thread while the uploader goes away.
    _subscriptions += tracker.OnNewIncidentReport.Subscribe(
        [pending = _pendingHeaders, log = _log](const PlayerIncidentReport& report) {
            pending->Add(report.Header());
            log.Info("New incident reported, added to pending headers ({NumPendingHeaders} pending)", pending->Count());
        });
}

void PlayerIncidentUploader::Update(bool isConnected, float deltaTime) {
    // Refreshed ahead of the early return, so the diagnostics stay current while offline too.
    _counters.Update([&](Counters& counters) {
        counters.CurrentPendingIncidents = _pendingHeaders->Count();
        counters.CurrentRequestedIncidents = static_cast<int32_t>(_requestedIncidentIds.size());
    });
    // Holding the countdown at its full value here makes the cooldown start when the
    // acknowledgement arrives, not when the report is sent. New headers wait as well.
    if (!isConnected || !_isConnected || _isUploading) {
        _nextUploadCountdown = UploadCooldownSeconds;
        return;
    }

    AnnouncePendingReports();
    // Stops at zero: with 0.5 seconds left and a frame of 0.7, the result is 0 and a waiting
    // request goes out in this frame. Idle time therefore earns no credit for several uploads in a
    // row.
    _nextUploadCountdown = std::max(_nextUploadCountdown - deltaTime, 0.0f);
    if (_requestedIncidentIds.empty() || _nextUploadCountdown > 0) return;

    // Leaves the queue before the attempt, so a report that fails is not tried again unless the
    // server asks anew.
    const std::string incidentId = std::move(_requestedIncidentIds.front());
    _requestedIncidentIds.pop_front();
    _log.Info("Uploading Vantor incident report {IncidentId} ({NumReportsPending} more requests pending)", incidentId,
              _requestedIncidentIds.size());
    _counters.Add(&Counters::UploadsAttempted);
    try {
        Upload(incidentId);
    } catch (const std::exception& error) {
        _log.Warning("Failed to upload incident report: {Error}", DescribeException(error));
        _counters.Add(&Counters::UploadException);
    }
    // Applies to failed and unavailable reports too, which spaces out a run of them like real
    // uploads.
    _nextUploadCountdown = UploadCooldownSeconds;
}

void PlayerIncidentUploader::OnUploadsRequested(const PlayerRequestIncidentReportUploads& request) {
    _counters.Add(&Counters::TotalUploadRequestMessages);
    _counters.Add(&Counters::TotalRequestedIncidents, static_cast<int32_t>(request.IncidentIds.OrEmpty().size()));
    // A null list adds nothing, and a null id is queued as an empty string.
    for (const auto& id : request.IncidentIds.OrEmpty()) _requestedIncidentIds.push_back(id.OrEmpty());
}

void PlayerIncidentUploader::OnUploadAcknowledged(const PlayerAckIncidentReportUpload& ack) {
    _counters.Add(&Counters::AcknowledgedIncidents);
    _log.Info("Acknowledge upload of incident report {IncidentId}, deleting it..", ack.IncidentId);
    _repository.DeleteReport(ack.IncidentId.OrEmpty());
    // Lets `Update` go on to the next request, once the cooldown has passed.
    _isUploading = false;
}

void PlayerIncidentUploader::AnnouncePendingReports() {
    std::vector<PlayerIncidentHeader> headers = _pendingHeaders->TakeAll();
    if (headers.empty()) return;
    _log.Info("Informing the server of {NumPendingIncidents} pending incident reports", headers.size());
    _dispatcher.SendMessage(MakeShared<PlayerAvailableIncidentReports>(std::move(headers)));
}

void PlayerIncidentUploader::Upload(const std::string& incidentId) {
    const auto payload = _repository.GetReportPayload(incidentId);
    if (!payload) {
        _log.Warning("Server requested incident report {IncidentId} is no longer available, ignored.", incidentId);
        _repository.DeleteReport(incidentId);
        _counters.Add(&Counters::UploadUnavailable);
        // Nothing was sent, so no acknowledgement is due and `_isUploading` stays false.
        return;
    }

    auto compressed = PlayerIncidentUtil::TryCompressIncidentForNetworkDelivery(_log, *payload);
    if (!compressed) return UploadTooLargeNotice(incidentId, *payload);
    Send(incidentId, std::move(*compressed));
    _counters.Add(&Counters::UploadsSent);
}

void PlayerIncidentUploader::UploadTooLargeNotice(const std::string& incidentId, std::span<const uint8_t> payload) {
    // Read back just for the type, the subtype and the number of log entries that the notice
    // quotes.
    const auto original = VantSerialization::DeserializeTagged<PlayerIncidentReport>(payload);
    const IncidentCircumstances circumstances = _tracker.Circumstances();

    PlayerIncidentReport::UnhandledExceptionError notice;
    notice.OccurredAt = VantTime::Now();
    // The notice is an incident in its own right, with the present time and a fresh id.
    notice.IncidentId = PlayerIncidentUtil::NewIncidentId(notice.OccurredAt);
    notice.ClientLogEntries.Emplace();
    notice.ClientSystemInfo = circumstances.SystemInfo;
    notice.ClientPlatformInfo = circumstances.PlatformInfo;
    notice.GameConfigInfo = circumstances.GameConfigInfo;
    notice.ExceptionName = "Vantor.IncidentReportTooLarge";
    notice.ExceptionMessage = "";
    notice.StackTrace = Format(
        "Vantor.IncidentReportTooLarge\nType: {0}\nSubType: {1}\nSerialized size: {2}\nLog entries: {3}\n",
        original->Type(), original->SubType().OrEmpty(), payload.size(), original->ClientLogEntries.OrEmpty().size());
    const auto serialized =
        VantSerialization::SerializeTagged<PlayerIncidentReport>(notice, VantSerializationFlags::IncludeAll);

    // Deleted without waiting for an acknowledgement, since the report would be too large at the
    // next attempt as well. The notice itself is not stored.
    _repository.DeleteReport(incidentId);
    _counters.Add(&Counters::UploadTooLarge);
    Send(notice.IncidentId, CompressUtil::DeflateCompress(serialized));
}

void PlayerIncidentUploader::Send(const std::string& incidentId, std::vector<uint8_t> compressed) {
    _dispatcher.SendMessage(MakeShared<PlayerUploadIncidentReport>(incidentId, std::move(compressed)));
    // Set after the send, so an exception from `SendMessage` leaves the uploader free for the next
    // request.
    _isUploading = true;
}

} // namespace Vantor
