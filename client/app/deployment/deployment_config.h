// The server environments that the client can run against, and the one that it does. They are read from the asset
// DeploymentConfig.json.
#pragma once

#include <string>
#include <vector>

#include "client/analytics/analytics_settings.h"
#include "sdk/connection/messages/server_endpoint.h"
#include "sdk/connection/session/commit_id_check_rule.h"
#include "sdk/core/logging/log_channel.h"

namespace Client {

struct LogLevelOverrideSpec {
    std::string ChannelName;
    Vantor::LogLevel LogLevel = Vantor::LogLevel::Debug;
};
VANT_DECLARE(LogLevelOverrideSpec);

/// Another address of a deployment's server.
struct ServerGatewaySpec {
    Vantor::ServerGateway ToGateway(bool enableTls) const { return {ServerHost, ServerPort, enableTls}; }

    std::string Id;
    std::string ServerHost;
    int32_t ServerPort = 0;
};
VANT_DECLARE(ServerGatewaySpec);
VANT_DECLARE(AnalyticsSettings);

struct DeploymentSpec {
    /// The server's side of the session then runs inside the client.
    bool IsOfflineMode() const { return ServerHost.empty(); }
    Vantor::ServerEndpoint Endpoint() const;
    const std::string& GetEnvironmentNameForZVID() const {
        return EnvironmentNameForZVID.empty() ? Id : EnvironmentNameForZVID;
    }

    std::string Id;
    Vantor::LogLevel LogLevel = Vantor::LogLevel::Debug;
    std::vector<LogLevelOverrideSpec> LogLevelOverrides;

    std::string ServerHost;
    int32_t ServerPort = 0;
    bool EnableTls = false;
    std::string CdnBaseUrl;
    std::vector<ServerGatewaySpec> BackupGateways;
    Vantor::ClientServerCommitIdCheckRule CommitIdCheckRule = Vantor::ClientServerCommitIdCheckRule::Disabled;

    bool PlayerConsistencyChecks = false;
    /// Offline, keep the player between runs.
    bool PersistState = false;
    bool UseFakePurchasing = true;
    std::string EnvironmentNameForZVID;
    AnalyticsSettings Analytics;
};
VANT_DECLARE(DeploymentSpec);

struct DeploymentConfig {
    /// Loads the asset on first use; throws `InvalidOperationException` if it is missing or damaged. A change to the
    /// result lasts as long as the application, and counts for a client that starts afterwards.
    static DeploymentConfig& Instance();
    /// The first spec with the selected id. Throws `InvalidOperationException` when there is none.
    static DeploymentSpec& Selected();

    std::string SelectedSpecId = "offline";
    std::vector<DeploymentSpec> Specs = DefaultSpecs();

private:
    static std::vector<DeploymentSpec> DefaultSpecs();
};
VANT_DECLARE(DeploymentConfig);

/// This build's answers about its platform.
namespace CheckDeviceVersion {

constexpr bool IsiOSAndVersion13OrNewer = false;
constexpr bool IsiOSAndVersion14OrNewer = false;
constexpr bool IsiOSAndVersion_14_5_OrNewer = false;
constexpr bool IsAndroidDevice = true;

} // namespace CheckDeviceVersion
} // namespace Client
