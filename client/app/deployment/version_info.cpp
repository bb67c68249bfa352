/*
 * Composes the version line from the selected deployment, the stored credentials and the build's
 * constants, and puts it on the label once, at start. GetInfo collects the parts that apply and
 * joins them last, so a part left out leaves no double space. The store functions hand fixed
 * addresses to the browser service.
 */
#include "client/app/deployment/version_info.h"

#include <string>
#include <vector>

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
    // An empty id counts as production, which shortens the line to player id and bare version.
    // With id "localhost", no credentials, version 1.2 and an empty identifier, the line starts
    // "[localhost] Version: 1.2".
    const bool production = id.empty() || id == ProductionId;
    const auto credentials = DeviceCredentialsStore().TryGetCredentials().Credentials;

    // A player who has no id yet is shown none, rather than a word that means nothing to them.
    std::vector<std::string> parts;
    if (!production) parts.push_back("[" + id + "]");
    if (credentials) parts.push_back(credentials->PlayerId.ToString());
    if (production) {
        parts.push_back(BuildInfo::Version());
    } else {
        parts.push_back("Version: " + BuildInfo::Version() + GetVersionIdentifier());
        // A commit id shorter than eight characters is taken whole, and an empty one drops the
        // part. A build outside a repository shows eight zeros.
        if (const std::string hash = BuildInfo::CommitId().substr(0, ShortHashLength); !hash.empty())
            parts.push_back("Hash: " + hash);
    }

    std::string info;
    for (const std::string& part : parts) info += (info.empty() ? "" : " ") + part;
    return info;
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
