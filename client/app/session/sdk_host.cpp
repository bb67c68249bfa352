/*
 * Connects the SDK to the engine and the device it runs on. The constructor fills in the services
 * that the environment lacks, and these are then handed to the SDK together with the host itself
 * as the platform. Two methods build the full reports on system and platform, and a third later
 * renews the fields that can change while the game runs. On destruction the SDK is shut down
 * before the scheduler is released.
 */
#include "client/app/session/sdk_host.h"

#include <QQuickWindow>
#include <QScreen>
#include <map>

#include "client/app/deployment/build_info.h"
#include "engine/app/application.h"
#include "engine/frame/frame_clock.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "sdk/config/import/game_config_factory.h"
#include "sdk/connection/credentials/player_preferences.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/connection/transport/network/asio_network.h"
#include "sdk/core/async/thread_scheduler.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/http/curl_http_client.h"

namespace Client {

using namespace Engine;
using namespace Vantor;

namespace {

class EnginePreferences final : public IPlayerPreferences {
public:
    std::optional<std::string> TryGetString(std::string_view key) const override {
        // Asking for the key first keeps a missing entry apart from one that was stored as an
        // empty text.
        if (!Preferences::HasKey(key)) return std::nullopt;
        return Preferences::GetString(key);
    }
    void SetString(std::string_view key, std::string_view value) override { Preferences::SetString(key, value); }
    void DeleteKey(std::string_view key) override { Preferences::DeleteKey(key); }
    void Save() override { Preferences::Save(); }
};

// One object for the whole program: the SDK's services and the credentials store both refer to it,
// so it must outlive them and they see the same entries.
EnginePreferences preferences;

template <class T, class U>
bool AssignIfDifferent(T& shown, const U& value) {
    // An equal value is not assigned, so an unchanged text is compared in place and not copied.
    if (shown == value) return false;
    shown = value;
    return true;
}

/// The reports name an enumeration's value by a text that is made once for each value (on the main thread), so that
/// reading the device every frame allocates nothing.
template <class E, class Make>
const std::string& NameOf(E value, Make make) {
    // Each lambda has its own type, so each caller of this template gets its own map. A map's
    // nodes stay where they are when others are added, which keeps the returned references valid.
    static std::map<E, std::string> names;
    const auto [name, added] = names.try_emplace(value);
    if (added) name->second = make(value);
    return name->second;
}

const std::string& LanguageName(QLocale::Language language) {
    return NameOf(language, [](QLocale::Language value) { return QLocale::languageToString(value).toStdString(); });
}

const std::string& ReachabilityName(NetworkReachability reachability) {
    return NameOf(reachability, [](NetworkReachability value) { return Format("{0}", value); });
}

// Reads the screen that the window is on now, so the value may change when the window is moved to
// another monitor.
float ScreenDpi(const QQuickWindow& window) {
    return static_cast<float>(window.screen()->logicalDotsPerInch());
}

} // namespace

Shared<const ISharedGameConfig> SdkEnvironment::LoadBuiltinGameConfig() const {
    return GameConfigFactory::Instance().ImportSharedGameConfig(PatchedConfigArchive::WithNoPatches(
        ConfigArchive::FromFile(JoinPath(BuiltinDataPath, "SharedGameConfig.vta"))));
}

SdkHost::SdkHost()
    : _environment(SdkEnvironment::Instance()),
      _dataFolder(DataFolder()),
      _endOfFrame(FrameClock::OnPhase(FramePhase::End, [this] { EndOfFrame.Invoke(); })) {
    // A service that is already set is kept, so one put into the environment before the host is
    // made takes the place of the default.
    if (!_environment.Scheduler) _environment.Scheduler = std::make_shared<ThreadScheduler>();
    if (!_environment.Network) _environment.Network = std::make_shared<AsioNetwork>();
    if (!_environment.Http) _environment.Http = std::make_shared<CurlHttpClient>();
}

SdkHost::~SdkHost() {
    // The SDK works with bare pointers to the scheduler and the HTTP client, so it has to stop
    // before either goes.
    VantorSDK::Shutdown();
    // Ahead of the other services: a download on one of its workers may still be using the HTTP client.
    _environment.Scheduler.reset();
}

VantorServices SdkHost::Services() {
    // The scheduler, the HTTP client and the preferences are lent, not given: whoever receives
    // them must not use them after the host's destruction.
    return {.Platform = this,
            .Scheduler = _environment.Scheduler.get(),
            .Network = _environment.Network,
            .Http = _environment.Http.get(),
            .Preferences = &preferences,
            .References = _environment.References};
}

EngineSystemInfo SdkHost::SystemInfo() const {
    const Device& device = Device::Current();
    const QQuickWindow& window = Application::Instance().Window();
    return {.BatteryLevel = device.BatteryLevel,
            .DeviceModel = device.Model,
            .DeviceType = std::string("Desktop"),
            .OperatingSystem = device.OperatingSystem,
            .ProcessorCount = device.ProcessorCount,
            .ProcessorType = device.ProcessorType,
            .SystemMemoryMegabytes = device.MemoryMegabytes,
            .ScreenWidth = window.width(),
            .ScreenHeight = window.height(),
            .ScreenDPI = ScreenDpi(window),
            .ScreenOrientation = std::string("Portrait"),
            .IsFullScreen = window.visibility() == QWindow::FullScreen};
}

EnginePlatformInfo SdkHost::PlatformInfo() const {
    const Device& device = Device::Current();
    return {.BuildGuid = BuildInfo::CommitId(),
            .Platform = Format("{0}", device.Platform),
            .InternetReachability = ReachabilityName(device.Reachability),
            .ApplicationVersion = BuildInfo::Version(),
            .EngineVersion = device.EngineVersion,
            .SystemLanguage = LanguageName(device.Language),
            .IsGenuine = true};
}

// Expects reports that were filled by the two methods above, and touches only the fields listed
// here. Returns true if at least one of them differed.
bool SdkHost::UpdateDynamicInfo(EngineSystemInfo& system, EnginePlatformInfo& platform) const {
    const Device& device = Device::Current();
    const QQuickWindow& window = Application::Instance().Window();
    // The orientation is always the portrait of a desktop window, so it is not read again.
    bool changed = AssignIfDifferent(system.BatteryLevel, device.BatteryLevel);
    // The right side of this operator is evaluated in any case, which a short-circuiting "or"
    // would not do. If the battery goes from 0.50 to 0.49 while the width goes from 800 to 900,
    // both are stored; otherwise the width would stay at 800 until a later call.
    changed |= AssignIfDifferent(system.ScreenWidth, window.width());
    changed |= AssignIfDifferent(system.ScreenHeight, window.height());
    changed |= AssignIfDifferent(system.ScreenDPI, ScreenDpi(window));
    changed |= AssignIfDifferent(system.IsFullScreen, window.visibility() == QWindow::FullScreen);
    changed |= AssignIfDifferent(platform.InternetReachability, ReachabilityName(device.Reachability));
    changed |= AssignIfDifferent(platform.SystemLanguage, LanguageName(device.Language));
    return changed;
}

LanguageId SdkHost::DeviceLanguage() const {
    const QString code = QLocale::languageToCode(Device::Current().Language);
    // Only the language counts, not the region: German gives "de" whether the device is set to
    // Germany or Austria. A language without a code gives a default id.
    return code.isEmpty() ? LanguageId() : LanguageId::FromString(code.toStdString());
}

CredentialsStore DeviceCredentialsStore() {
    return {DataFolder(), preferences};
}

} // namespace Client
