// Presents the engine to the SDK: its folders, its device, its preferences and its frames.
#pragma once

#include <memory>
#include <string>

#include "engine/app/service.h"
#include "sdk/connection/credentials/credentials_store.h"
#include "sdk/connection/runtime/vantor_platform.h"
#include "sdk/connection/runtime/vantor_sdk_behavior.h"

namespace Vantor {
class ISharedGameConfig;
}

namespace Client {

/// Filled in before the start scene is loaded. A service that is left null is the real one.
struct SdkEnvironment {
    static SdkEnvironment& Instance() { return Engine::Service<SdkEnvironment>(); }

    /// Throws when the archive is missing or damaged.
    Vantor::Shared<const Vantor::ISharedGameConfig> LoadBuiltinGameConfig() const;

    /// The folder of the built game config and texts.
    std::string BuiltinDataPath;
    std::shared_ptr<Vantor::Scheduler> Scheduler;
    std::shared_ptr<Vantor::INetwork> Network;
    std::shared_ptr<Vantor::IHttpClient> Http;
    Vantor::ReferenceHosts References;
};

class SdkHost final : public Vantor::IVantorPlatform {
public:
    SdkHost();
    /// Shuts the SDK down, since it cannot outlive these services.
    ~SdkHost() override;

    Vantor::VantorServices Services();

    std::string PersistentDataPath() const override { return _dataFolder; }
    std::string BuiltinDataPath() const override { return _environment.BuiltinDataPath; }
    Vantor::EngineSystemInfo SystemInfo() const override;
    Vantor::EnginePlatformInfo PlatformInfo() const override;
    bool UpdateDynamicInfo(Vantor::EngineSystemInfo& system, Vantor::EnginePlatformInfo& platform) const override;
    Vantor::LanguageId DeviceLanguage() const override;

private:
    SdkEnvironment _environment;
    const std::string _dataFolder;
    Vantor::VantorSDKBehavior _behavior{*this};
    Vantor::Subscription _endOfFrame;
};

Vantor::CredentialsStore DeviceCredentialsStore();

} // namespace Client
