// Announces stored incident reports to the server and uploads those that it asks for: one at a time, ten seconds apart.
// A report is deleted once the server has acknowledged it. For the main thread, except where noted.
#pragma once

#include <deque>

#include "sdk/connection/incidents/incident_tracker.h"
#include "sdk/connection/messages/message_dispatcher.h"
#include "sdk/connection/transport/shared_counters.h"

namespace Vantor {

class PlayerIncidentUploader {
public:
    static constexpr float UploadCooldownSeconds = 10.0f;

    /// The repository, the tracker and the dispatcher must outlive the uploader.
    PlayerIncidentUploader(PlayerIncidentRepository& repository, PlayerIncidentTracker& tracker,
                           IMessageDispatcher& dispatcher, LogChannel log,
                           std::vector<PlayerIncidentHeader> initialPendingIncidentHeaders);

    void Update(bool isConnected, float deltaTime);

    /// Any thread may ask.
    LoginIncidentReportDebugDiagnostics GetLoginIncidentReportDebugDiagnostics() const { return _counters.Clone(); }

private:
    using Counters = LoginIncidentReportDebugDiagnostics;
    class PendingHeaders;

    void OnUploadsRequested(const PlayerRequestIncidentReportUploads& request);
    void OnUploadAcknowledged(const PlayerAckIncidentReportUpload& ack);
    void AnnouncePendingReports();
    void Upload(const std::string& incidentId);
    void UploadTooLargeNotice(const std::string& incidentId, std::span<const uint8_t> payload);
    void Send(const std::string& incidentId, std::vector<uint8_t> compressed);

    PlayerIncidentRepository& _repository;
    PlayerIncidentTracker& _tracker;
    IMessageDispatcher& _dispatcher;
    const LogChannel _log;
    /// Shared with the listener of new reports, which any thread may be running.
    const std::shared_ptr<PendingHeaders> _pendingHeaders;
    SharedCounters<Counters> _counters;

    bool _isConnected = false;
    bool _isUploading = false;
    std::deque<std::string> _requestedIncidentIds;
    float _nextUploadCountdown = UploadCooldownSeconds;
    Subscriptions _subscriptions;
};

} // namespace Vantor
