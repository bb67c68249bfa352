#include "sdk/connection/runtime/vantor_sdk.h"

#include "sdk/connection/runtime/sdk_runtime.h"
#include "sdk/core/files/file_system.h"

namespace Vantor::VantorSDK {
namespace {

SdkRuntime& Runtime() {
    return SdkRuntime::Instance();
}

template <class Component>
Component& Started(Component* component) {
    if (!component) throw InvalidOperationException("VantorSDK has not been started");
    return *component;
}

SdkComponents& Components() {
    return Started(Runtime().Components.get());
}

} // namespace

void Start(VantorSDKConfig config) {
    Runtime().Start(std::move(config));
}

void Stop() {
    Runtime().Stop();
}

void Shutdown() {
    if (IsRunning()) Stop();
    SdkRuntime::DestroyInstance();
}

bool IsRunning() {
    return Runtime().Run.has_value();
}

void Update() {
    Runtime().Update();
}

void OnEndOfFrame() {
    Runtime().OnEndOfFrame();
}

void OnApplicationPause(bool paused) {
    if (paused) {
        Runtime().OnApplicationPause();
    } else {
        Runtime().OnApplicationResume();
    }
}

void OnApplicationAboutToBePaused(std::string reason, VantDuration maxDuration) {
    Runtime().Pause.ExpectPause(std::move(reason), maxDuration);
    Runtime().FlushPendingMessages();
}

void StartNewNetworkDiagnosticsReport(std::function<void(const NetworkDiagnosticReport&)> callback) {
    if (!Runtime().Connection()) return;

    if (const auto targets = Connection().TryGetDiagnosticTargets()) {
        NetworkDiagnosticsManager().StartNewReport(*targets, std::move(callback));
    } else if (callback) {
        callback(NetworkDiagnosticReport());
    }
}

VantorLogs& Logs() {
    static VantorLogs logs;
    return logs;
}

const Event<>& MaintenanceModeChanged() {
    return SdkRuntime::MaintenanceModeChanged();
}

EngineThreadJobs& Jobs() {
    static EngineThreadJobs jobs;
    return jobs;
}

const VantorServices& Services() {
    return Components().Services;
}

Vantor::MessageDispatcher& MessageDispatcher() {
    return Started(Components().Dispatcher.get());
}

Vantor::NetworkDiagnosticsManager& NetworkDiagnosticsManager() {
    return Started(Components().Diagnostics.get());
}

VantorConnection& Connection() {
    return Started(Runtime().Connection());
}

VantorLocalizationManager& LocalizationManager() {
    return Started(Components().Localization.get());
}

std::string LocalizationsDownloadPath() {
    return JoinPath(Services().Platform->PersistentDataPath(), "GameConfigCache/Localizations");
}

std::string LocalizationsBuiltinPath() {
    return JoinPath(Services().Platform->BuiltinDataPath(), "Localizations");
}

PlayerIncidentRepository* IncidentRepository() {
    return IsRunning() ? Runtime().Run->IncidentRepository.get() : nullptr;
}

PlayerIncidentTracker* IncidentTracker() {
    return IsRunning() ? Runtime().Run->IncidentTracker.get() : nullptr;
}

PlayerIncidentUploader* IncidentUploader() {
    return IsRunning() ? Runtime().Run->IncidentUploader.get() : nullptr;
}

ISessionContextProvider* SessionContext() {
    return IsRunning() ? Runtime().Run->SessionContext.Get() : nullptr;
}

std::function<void()> ExitRequestedCallback() {
    return IsRunning() ? Runtime().Run->ExitRequestedCallback : nullptr;
}

Shared<const LocalizationLanguage> ActiveLanguage() {
    const auto& components = Runtime().Components;
    return components && components->Localization ? components->Localization->ActiveLanguage() : nullptr;
}

Shared<ITimelineHistory> TimelineHistory() {
    return Runtime().TimelineHistory;
}

void SetTimelineHistory(Shared<ITimelineHistory> history) {
    Runtime().TimelineHistory = std::move(history);
}

VantGuid AppLaunchId() {
    return Runtime().AppLaunchId;
}

const Vantor::BuildVersion& BuildVersion() {
    return Runtime().BuildVersion;
}

const VantorCdnAddress& CdnAddress() {
    return Runtime().CdnAddress;
}

const MaintenanceModeState& MaintenanceMode() {
    return Runtime().MaintenanceMode;
}

const OrderedDictionary<PlayerExperimentId, ExperimentMembershipStatus>& ActiveExperiments() {
    return Runtime().ActiveExperiments;
}

VantTime ApplicationPreviousEndOfTheFrameAt() {
    return Runtime().Pause.PreviousEndOfTheFrameAt();
}

Vantor::ApplicationPauseStatus ApplicationPauseStatus() {
    return Runtime().Pause.State().Status;
}

VantTime ApplicationLastPauseBeganAt() {
    return Runtime().Pause.State().LastPauseBeganAt;
}

VantDuration ApplicationLastPauseDuration() {
    return Runtime().Pause.State().LastPauseDuration;
}

VantDuration ApplicationPauseMaxDuration() {
    return Runtime().Pause.State().MaxDuration;
}

Nullable<VantDuration> ApplicationPauseDeclaredMaxDuration() {
    return Runtime().Pause.State().DeclaredMaxDuration;
}

Nullable<std::string> ApplicationPauseReason() {
    return Runtime().Pause.State().Reason;
}

} // namespace Vantor::VantorSDK
