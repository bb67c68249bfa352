// The state behind `VantorSDK`, in three layers by how long it lasts. Only this folder includes it.
#pragma once

#include <optional>
#include <vector>

#include "sdk/connection/incidents/incident_uploader.h"
#include "sdk/connection/localization/localization_manager.h"
#include "sdk/connection/runtime/application_pause_tracker.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/connection/runtime/vantor_sdk_behavior.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/connection/supervisor/vantor_connection.h"

namespace Vantor {

/// From a start to the next one, so that views can still be torn down after `Stop`.
struct SdkComponents {
    VantorServices Services;
    std::shared_ptr<IVantorConnectionDelegate> ConnectionDelegate;
    std::unique_ptr<MessageDispatcher> Dispatcher;
    Subscriptions IgnoredMessages;
    std::unique_ptr<NetworkDiagnosticsManager> Diagnostics;
    std::shared_ptr<VantorLocalizationManager> Localization;
    std::unique_ptr<VantorConnection> Connection;
};

/// From a start to its stop.
struct SdkRunState {
    /// Run last to first.
    std::vector<std::function<void()>> CleanupTasks;
    Subscription UnobservedErrors;
    std::function<void()> ExitRequestedCallback;
    Ptr<ISessionContextProvider> SessionContext;
    std::shared_ptr<PlayerIncidentRepository> IncidentRepository;
    std::shared_ptr<PlayerIncidentTracker> IncidentTracker;
    std::unique_ptr<PlayerIncidentUploader> IncidentUploader;
};

/// Until `VantorSDK::Shutdown`.
class SdkRuntime final : private IVantorConnectionSDKHook {
public:
    static SdkRuntime& Instance();
    static void DestroyInstance();
    static Event<>& MaintenanceModeChanged();

    // sdk_runtime_startup.cpp
    void Start(VantorSDKConfig config);
    void Stop();

    // sdk_runtime_frame.cpp
    void Update();
    void OnEndOfFrame();
    void OnApplicationPause();
    void OnApplicationResume();
    void FlushPendingMessages();

    const VantGuid AppLaunchId = VantGuid::New();
    ApplicationPauseTracker Pause{VantorSDK::Logs().Vantor};
    Vantor::BuildVersion BuildVersion;
    VantorCdnAddress CdnAddress;
    MaintenanceModeState MaintenanceMode;
    OrderedDictionary<PlayerExperimentId, ExperimentMembershipStatus> ActiveExperiments;
    Shared<ITimelineHistory> TimelineHistory;
    std::unique_ptr<SdkComponents> Components;
    std::optional<SdkRunState> Run;

    /// Null before the first start has come that far.
    VantorConnection* Connection() const { return Components ? Components->Connection.get() : nullptr; }

private:
    struct PendingFlush {
        Task<> Fence;
        /// On the scheduler's clock.
        VantDuration Deadline;
    };

    void OnCurrentCdnAddressUpdated(const VantorCdnAddress& currentAddress) override { CdnAddress = currentAddress; }
    void OnScheduledMaintenanceModeUpdated(const MaintenanceModeState& maintenanceMode) override;
    void OnSessionStarted(const SessionProtocol::SessionStartSuccess& sessionStart) override;
    void SuppressIncidentReportForNextNetworkError() override { _suppressIncidentForNextError = true; }

    void StartComponents(VantorSDKConfig config);
    void StartLogging(const VantorSDKConfig& config);
    void CreateDispatcher();
    void CreateIncidentTracker();
    void CreateLocalizationManager(std::shared_ptr<IVantorLocalizationDelegate> delegate);
    void CreateConnection(const VantorSDKConfig& config);
    void StartIncidentUploads(bool isOffline);

    bool IsConnected() const { return Connection() && Connection()->Status() == ConnectionStatus::Connected; }
    VantDuration DefaultMaxPauseDuration() const;
    void CloseIfSuspendedTooLong();
    void ReportConnectionError();
    void AnnounceMaintenanceMode();
    void AwaitFlushBeforeSuspend();

    const LogChannel _log = VantorSDK::Logs().Vantor;
    std::unique_ptr<VantorSDKBehavior> _autoCreatedBehavior;
    std::optional<PendingFlush> _pendingFlushBeforeAppSuspend;
    bool _onlyOnceInitCompleted = false;
    bool _indicentReportedForCurrentError = false;
    /// The error that the connection is about to end in has been reported otherwise.
    bool _suppressIncidentForNextError = false;
    bool _maintenanceModeChanged = false;
    bool _pendingClientUnpausedMessage = false;
};

} // namespace Vantor
