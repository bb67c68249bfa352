// Everything that the SDK needs of the application around it. The host implements the platform on its engine; a test
// gives it memory and simulated time.
#pragma once

#include <memory>
#include <string>

#include "sdk/config/language_info.h"
#include "sdk/connection/diagnostics/network_diagnostics.h"
#include "sdk/connection/incidents/engine_info.h"
#include "sdk/core/events/event.h"

namespace Vantor {

class IHttpClient;
class INetwork;
class IPlayerPreferences;
class Scheduler;

class IVantorPlatform {
public:
    virtual ~IVantorPlatform() = default;

    /// The writable folder that outlasts a run.
    virtual std::string PersistentDataPath() const = 0;
    /// The read-only folder that ships with the game: "SharedGameConfig.vta" and the folder "Localizations".
    virtual std::string BuiltinDataPath() const = 0;

    // Both are read in full once, when the SDK starts.
    virtual EngineSystemInfo SystemInfo() const = 0;
    virtual EnginePlatformInfo PlatformInfo() const = 0;
    /// Asked every frame: brings what the two descriptions say of the battery, the screen, the network's reach and
    /// the language up to date, writing only the values that differ, and says whether any did. A frame in which
    /// nothing changed should cost next to nothing. A platform whose description never changes keeps this one.
    virtual bool UpdateDynamicInfo(EngineSystemInfo&, EnginePlatformInfo&) const { return false; }
    /// Null when it is not known.
    virtual LanguageId DeviceLanguage() const = 0;

    // The host raises these on the main thread.
    /// After every frame, whether or not the SDK runs.
    Event<> EndOfFrame;
    /// With true when the application pauses, and false when it resumes.
    Event<bool> ApplicationPause;
    Event<const std::string&> PushMessagingTokenReceived;
};

/// All of these must live until `VantorSDK::Shutdown`.
struct VantorServices {
    Ptr<IVantorPlatform> Platform;
    /// The SDK runs its main-thread work at the end of each frame.
    Ptr<Vantor::Scheduler> Scheduler;
    std::shared_ptr<INetwork> Network;
    Ptr<IHttpClient> Http;
    Ptr<IPlayerPreferences> Preferences;
    ReferenceHosts References;
};

} // namespace Vantor
