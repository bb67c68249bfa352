// The entry point of the SDK in a client. The game starts it once, updates it every frame, and finds the connection,
// the dispatcher and the active language here. For the main thread, except where noted. See docs/runtime.md.
#pragma once

#include <functional>
#include <memory>

#include "sdk/config/experiments/player_experiments_state.h"
#include "sdk/connection/messages/server_endpoint.h"
#include "sdk/connection/offline/offline_options.h"
#include "sdk/connection/runtime/engine_thread_jobs.h"
#include "sdk/connection/runtime/session_context.h"
#include "sdk/connection/runtime/vantor_platform.h"
#include "sdk/connection/supervisor/application_pause_state.h"
#include "sdk/connection/supervisor/connection_config.h"
#include "sdk/connection/supervisor/maintenance_mode_state.h"
#include "sdk/core/ids/vant_guid.h"
#include "sdk/core/logging/vantor_logs.h"
#include "sdk/features/vantor_core.h"

namespace Vantor {

class ITimelineHistory;
class IVantorConnectionDelegate;
class IVantorLocalizationDelegate;
class MessageDispatcher;
class PlayerIncidentRepository;
class PlayerIncidentTracker;
class PlayerIncidentUploader;
class VantorConnection;
class VantorLocalizationManager;
struct LocalizationLanguage;

struct VantorSDKConfig {
    /// Unused if the core has been initialized already.
    GameDeclarations Game;
    VantorServices Services;

    LogLevel DefaultLogLevel = LogLevel::Debug;
    EngineLogger::LevelOverrides LogLevelOverrides;
    Vantor::BuildVersion BuildVersion;
    /// Without it, the game keeps a `VantorSDKBehavior` of its own.
    bool AutoCreateVantorSDKBehavior = false;
    /// Required. One without a host means the offline server.
    Nullable<Vantor::ServerEndpoint> ServerEndpoint;
    Vantor::ConnectionConfig ConnectionConfig;
    VantorOfflineOptions OfflineOptions;
    // Both are required.
    std::shared_ptr<IVantorConnectionDelegate> ConnectionDelegate;
    std::shared_ptr<IVantorLocalizationDelegate> LocalizationDelegate;
    /// Must live until `Stop`.
    Ptr<ISessionContextProvider> SessionContext;
    /// Only kept; see `VantorSDK::ExitRequestedCallback`.
    std::function<void()> ExitRequestedCallback;
};

namespace VantorSDK {

/// A start that fails undoes what it did, and throws.
void Start(VantorSDKConfig config);
/// Closes the connection, which stores an offline player. Throws `InvalidOperationException` unless the SDK is running.
void Stop();
/// For the end of the application, before its services go: stops the SDK if it runs, and forgets all that outlasts
/// `Stop`.
void Shutdown();
bool IsRunning();

/// Once a frame. Messages are dispatched from here.
void Update();
// `VantorSDKBehavior` calls these two.
void OnEndOfFrame();
void OnApplicationPause(bool paused);
/// Announces a pause that is less than a second away, so that the server waits longer for the player to return.
void OnApplicationAboutToBePaused(std::string reason, VantDuration maxDuration);

/// Probes the current endpoint and CDN. Offline the callback gets an empty report at once; before the first start,
/// nothing.
void StartNewNetworkDiagnosticsReport(std::function<void(const NetworkDiagnosticReport&)> callback);

// Any thread may use these four, whether or not the SDK runs.
VantorLogs& Logs();
/// Raised from `Update`.
const Event<>& MaintenanceModeChanged();
EngineThreadJobs& Jobs();
/// Runs the function on the main thread, at the end of a frame.
template <class Function>
auto RunOnEngineThreadAsync(Function function) {
    return Jobs().Add(std::move(function));
}

// Made by `Start`, and kept until the next one. They throw `InvalidOperationException` before the first.
const VantorServices& Services();
Vantor::MessageDispatcher& MessageDispatcher();
Vantor::NetworkDiagnosticsManager& NetworkDiagnosticsManager();
VantorConnection& Connection();
VantorLocalizationManager& LocalizationManager();
std::string LocalizationsDownloadPath();
std::string LocalizationsBuiltinPath();

// Null unless the SDK is running.
PlayerIncidentRepository* IncidentRepository();
PlayerIncidentTracker* IncidentTracker();
/// Null offline too.
PlayerIncidentUploader* IncidentUploader();
ISessionContextProvider* SessionContext();
std::function<void()> ExitRequestedCallback();

/// Null before the first start.
Shared<const LocalizationLanguage> ActiveLanguage();
/// Handed to new player contexts. Null, unless the game sets one after `Start`.
Shared<ITimelineHistory> TimelineHistory();
void SetTimelineHistory(Shared<ITimelineHistory> history);

VantGuid AppLaunchId();
/// A part that the game did not give is "undefined".
const Vantor::BuildVersion& BuildVersion();
const VantorCdnAddress& CdnAddress();
const MaintenanceModeState& MaintenanceMode();
const OrderedDictionary<PlayerExperimentId, ExperimentMembershipStatus>& ActiveExperiments();

VantTime ApplicationPreviousEndOfTheFrameAt();
Vantor::ApplicationPauseStatus ApplicationPauseStatus();
VantTime ApplicationLastPauseBeganAt();
VantDuration ApplicationLastPauseDuration();
VantDuration ApplicationPauseMaxDuration();
Nullable<VantDuration> ApplicationPauseDeclaredMaxDuration();
Nullable<std::string> ApplicationPauseReason();

} // namespace VantorSDK
} // namespace Vantor
