#include "client/app/deployment/version_info.h"

#include "client/app/deployment/build_info.h"
#include "client/app/deployment/deployment_config.h"
#include "client/app/session/sdk_host.h"
#include "engine/platform/browser.h"

namespace Client {
namespace {

constexpr std::string_view ProductionId = "prod";
constexpr std::size_t ShortHashLength = 8;
constexpr const char* GooglePlayUrl = "market://details?id=example.vellmoor";
constexpr const char* AppleAppStoreUrl = "itms-apps://itunes.apple.com/app/id0";

} // namespace

void VersionInfoUpdater::Start() {
    _versionInfoText->SetText(QString::fromStdString(GetInfo()));
}

std::string VersionInfoUpdater::GetInfo() const {
    const std::string& id = DeploymentConfig::Selected().Id;
    const auto credentials = DeviceCredentialsStore().TryGetCredentials().Credentials;
    const std::string player = credentials ? credentials->PlayerId.ToString() : "None";
    if (id.empty() || id == ProductionId) return player + " " + BuildInfo::Version();

    return Vantor::Format("[{0}] {1} Version: {2}{3} Hash: {4}", id, player, BuildInfo::Version(),
                          GetVersionIdentifier(), BuildInfo::CommitId().substr(0, ShortHashLength));
}

void OpenGameInStore::OpenInGooglePlayStore() {
    Engine::Browser::Open(GooglePlayUrl);
}

void OpenGameInStore::OpenInAppleAppStore() {
    Engine::Browser::Open(AppleAppStoreUrl);
}

void OpenGameInStore::OpenPlatformStore() {
    OpenInGooglePlayStore();
}

} // namespace Client
