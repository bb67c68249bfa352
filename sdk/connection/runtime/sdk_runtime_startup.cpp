// Starting and stopping the SDK.
#include "sdk/connection/connection_types.h"
#include "sdk/connection/messages/client_internal_messages.h"
#include "sdk/connection/messages/message_repository.h"
#include "sdk/connection/runtime/sdk_runtime.h"
#include "sdk/core/files/file_system.h"

namespace Vantor {
namespace {

/// A plain pointer: were it destroyed at exit, it would outlive the services that it refers to.
SdkRuntime* instance = nullptr;

void Require(bool isPresent, const char* name) {
    if (!isPresent) throw ArgumentNullException(name);
}

void Validate(const VantorSDKConfig& config) {
    Require(config.ServerEndpoint.HasValue(), "ServerEndpoint");
    Require(config.ConnectionDelegate != nullptr, "ConnectionDelegate");
    Require(config.LocalizationDelegate != nullptr, "LocalizationDelegate");

    const VantorServices& services = config.Services;
    Require(services.Platform && services.Scheduler && services.Network && services.Http && services.Preferences,
            "Services");
}

void InitializeCore(GameDeclarations game) {
    game.Types.push_back(RegisterConnectionTypes);
    VantorCore::Initialize(std::move(game));
    VantorCore::EnsureTypes(RegisterConnectionTypes);
    if (!VantMessageRepository::IsInitialized()) VantMessageRepository::Initialize();
}

BuildVersion WithAllParts(const BuildVersion& version) {
    const std::string undefined = "undefined";
    return {version.Version.ValueOr(undefined), version.BuildNumber.ValueOr(undefined),
            version.CommitId.ValueOr(undefined)};
}

std::string Describe(const EngineLogger::LevelOverrides& overrides) {
    std::vector<std::string> entries;
    for (const auto& [channel, level] : overrides) entries.push_back(Format("{0}: {1}", channel, level));
    return "{ " + Join(", ", entries) + " }";
}

template <class... Messages>
void Ignore(MessageDispatcher& dispatcher, Subscriptions& listeners) {
    ((listeners += dispatcher.AddListener<Messages>([](const Messages&) {})), ...);
}

} // namespace

SdkRuntime& SdkRuntime::Instance() {
    if (!instance) instance = new SdkRuntime;
    return *instance;
}

void SdkRuntime::DestroyInstance() {
    delete std::exchange(instance, nullptr);
}

void SdkRuntime::Start(VantorSDKConfig config) {
    if (Run) throw InvalidOperationException("VantorSDK is already running");

    Run.emplace().ExitRequestedCallback = config.ExitRequestedCallback;
    try {
        StartComponents(std::move(config));
    } catch (const std::exception& error) {
        _log.Error("VantorSDK.Start() failed and will not be operational: {ex}", DescribeException(error));
        Stop();
        throw;
    }
}

void SdkRuntime::Stop() {
    if (!Run) throw InvalidOperationException("VantorSDK is not running");

    // A task that throws stays on the stack, for the next call.
    for (auto& tasks = Run->CleanupTasks; !tasks.empty(); tasks.pop_back()) tasks.back()();

    _indicentReportedForCurrentError = false;
    _suppressIncidentForNextError = false;
    _maintenanceModeChanged = false;
    Run.reset();
}

void SdkRuntime::StartComponents(VantorSDKConfig config) {
    // Before the checks, or their failure would be logged to nobody.
    StartLogging(config);
    Validate(config);
    if (auto behavior =
            VantorSDKBehavior::EnsureExists(*config.Services.Platform, config.AutoCreateVantorSDKBehavior)) {
        _autoCreatedBehavior = std::move(behavior);
    }

    _log.Info("VantorCore.Initialize()");
    InitializeCore(std::move(config.Game));

    const VantorServices& services = config.Services;
    const bool isOffline = config.ServerEndpoint->IsOfflineMode();
    TimelineHistory = nullptr;
    CdnAddress = isOffline ? VantorCdnAddress::Empty
                           : VantorCdnAddress::Create(config.ServerEndpoint->CdnBaseUrl, /*prioritizeIPv4=*/true);
    BuildVersion = WithAllParts(config.BuildVersion);

    Components = std::make_unique<SdkComponents>(services, config.ConnectionDelegate);
    Components->Diagnostics = std::make_unique<NetworkDiagnosticsManager>(NetworkDiagnostics{
        *services.Scheduler, *services.Network, *services.Http, VantorCore::Options().GameMagic, services.References});
    CreateDispatcher();
    CreateIncidentTracker();
    CreateLocalizationManager(config.LocalizationDelegate);
    CreateConnection(config);
    StartIncidentUploads(isOffline);

    OnScheduledMaintenanceModeUpdated(MaintenanceModeState::CreateNotScheduled());
    if (!std::exchange(_onlyOnceInitCompleted, true)) Pause.BeginCounting();

    Components->Localization->AfterSDKInit();
    Components->Localization->Start(*Components->Dispatcher);
    Run->CleanupTasks.push_back([this] { Components->Localization->Stop(); });
    Run->SessionContext = config.SessionContext;
}

void SdkRuntime::StartLogging(const VantorSDKConfig& config) {
    const auto logger = std::make_shared<EngineLogger>(config.DefaultLogLevel, config.LogLevelOverrides);
    VantorSDK::Logs().AddHandler(logger);
    Run->CleanupTasks.push_back([logger] { VantorSDK::Logs().RemoveHandler(*logger); });
    _log.Info("Logger config: level={DefaultLogLevel} overrides={Overrides}", config.DefaultLogLevel,
              Describe(config.LogLevelOverrides));

    Run->UnobservedErrors = UnobservedTaskErrors().Subscribe(
        [log = _log](std::exception_ptr error) { log.Warning("Unobserved {Exception}", DescribeException(error)); });
}

void SdkRuntime::CreateDispatcher() {
    Components->Dispatcher = std::make_unique<MessageDispatcher>(VantorSDK::Logs().Message);

    // The connection has dealt with these by the time they are dispatched, so nobody else has to listen.
    Ignore<SessionPong, UpdateScheduledMaintenanceMode, SessionAcknowledgementMessage, ConnectedToServer,
           Handshake::LoginResponse, SessionProtocol::SessionResumeSuccess, SessionProtocol::SessionStartFailure,
           ConnectionHandshakeFailure, MessageTransportInfoWrapperMessage>(*Components->Dispatcher,
                                                                           Components->IgnoredMessages);
}

void SdkRuntime::CreateIncidentTracker() {
    const IVantorPlatform& platform = *Components->Services.Platform;
    // The descriptions are read in full at the first call; after that only what changes is read again, and written
    // only when it differs, so that an idle frame copies and formats nothing.
    const auto updateCircumstances = [this, &platform,
                                      collected = false](IncidentCircumstances& circumstances) mutable {
        bool changed = !std::exchange(collected, true);
        if (changed) {
            circumstances.SystemInfo = platform.SystemInfo();
            circumstances.PlatformInfo = platform.PlatformInfo();
        } else {
            changed = platform.UpdateDynamicInfo(circumstances.SystemInfo, circumstances.PlatformInfo);
        }
        if (!Connection()) return changed;

        if (circumstances.TlsPeerDescription != Connection()->LatestTlsPeerDescription()) {
            circumstances.TlsPeerDescription = Connection()->LatestTlsPeerDescription();
            changed = true;
        }
        const auto& config = Connection()->LatestGameConfigInfo();
        if (config && !(circumstances.GameConfigInfo && config->Describes(*circumstances.GameConfigInfo))) {
            circumstances.GameConfigInfo = config->ToIncidentInfo();
            changed = true;
        }
        return changed;
    };

    Run->IncidentRepository = std::make_shared<PlayerIncidentRepository>(
        JoinPath(platform.PersistentDataPath(), "VantorIncidentReports"), _log);
    Run->IncidentTracker = PlayerIncidentTracker::Create(
        Run->IncidentRepository, _log, {updateCircumstances, VantorSDK::StartNewNetworkDiagnosticsReport});
    Components->Dispatcher->SetIncidentTracker(Run->IncidentTracker);
}

void SdkRuntime::CreateLocalizationManager(std::shared_ptr<IVantorLocalizationDelegate> delegate) {
    Components->Localization = std::make_shared<VantorLocalizationManager>(
        std::move(delegate), VantorLocalizationManager::Environment{
                                 .Scheduler = *Components->Services.Scheduler,
                                 .Http = *Components->Services.Http,
                                 .Log = VantorSDK::Logs().CreateChannel("localization"),
                                 .BuiltinPath = VantorSDK::LocalizationsBuiltinPath(),
                                 .DownloadPath = VantorSDK::LocalizationsDownloadPath(),
                                 .CdnAddress = VantorSDK::CdnAddress,
                                 .FetchSettings = [] { return VantorSDK::Connection().Config; },
                             });
}

void SdkRuntime::CreateConnection(const VantorSDKConfig& config) {
    const VantorServices& services = config.Services;
    ConnectionServices connectionServices{
        .Network = {*services.Scheduler, services.Network},
        .Http = *services.Http,
        .Logs = VantorSDK::Logs(),
        .Preferences = *services.Preferences,
        .Dispatcher = *Components->Dispatcher,
        .Localization = *Components->Localization,
        .Pause = Pause.State(),
        .Incidents = Run->IncidentTracker,
        .CoreOptions = VantorCore::Options(),
        .BuildVersion = BuildVersion,
        .AppLaunchId = static_cast<uint32_t>(AppLaunchId.Value.Low),
        .DeviceModel = services.Platform->SystemInfo().DeviceModel,
        .PersistentDataPath = services.Platform->PersistentDataPath(),
        .StreamingAssetsPath = services.Platform->BuiltinDataPath(),
        .ReferenceHosts = services.References,
    };
    IVantorConnectionSDKHook& hook = *this;
    Components->Connection = std::make_unique<VantorConnection>(std::move(connectionServices), *config.ServerEndpoint,
                                                                config.ConnectionConfig, *config.ConnectionDelegate,
                                                                hook, config.OfflineOptions);
    Run->CleanupTasks.push_back([this] { Connection()->Close(/*flushEnqueuedMessages=*/false); });
}

void SdkRuntime::StartIncidentUploads(bool isOffline) {
    // The scan also purges old reports, so it is of use offline too.
    std::vector<PlayerIncidentHeader> pendingReports =
        Run->IncidentRepository->ScanPendingReports(Components->Services.Platform->PlatformInfo().InternetReachability);
    if (isOffline) return;

    Run->IncidentUploader = std::make_unique<PlayerIncidentUploader>(
        *Run->IncidentRepository, *Run->IncidentTracker, *Components->Dispatcher, _log, std::move(pendingReports));
}

} // namespace Vantor
