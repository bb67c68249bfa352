/*
 * Maps the deployment structs to the fields of their JSON form and serves one shared configuration
 * read from it. The first use of Instance creates a service object whose construction reads and
 * parses the asset. Selected then searches that object on each call, and Endpoint turns the spec
 * it finds into the address data for a session.
 */
#include "client/app/deployment/deployment_config.h"

#include "engine/app/service.h"
#include "engine/assets/assets.h"
#include "sdk/core/json/json_serialization.h"
#include "sdk/serialization/table.h"

namespace Client {

using namespace Vantor;

VANT_RECORD(LogLevelOverrideSpec, "VantorIntegration.Deployment",
    Field(ChannelName),
    Field(LogLevel));

VANT_RECORD(ServerGatewaySpec, "VantorIntegration.Deployment",
    Field(Id),
    Field(ServerHost),
    Field(ServerPort));

VANT_RECORD(AnalyticsSettings, "VantorIntegration.Deployment",
    Field(ThirdPartyEnabled),
    Field(InternalEnabled),
    Field(AwsApiGwEndpoint),
    Field(AwsApiKey),
    Field(AwsStreamName),
    Field(AwsHostname));

VANT_RECORD(DeploymentSpec, "VantorIntegration.Deployment",
    Field(Id),
    Field(LogLevel),
    Field(LogLevelOverrides),
    Field(ServerHost),
    Field(ServerPort),
    Field(EnableTls),
    Field(CdnBaseUrl),
    Field(BackupGateways),
    Field(CommitIdCheckRule),
    Field(PlayerConsistencyChecks),
    Field(PersistState),
    Field(UseFakePurchasing),
    Field(EnvironmentNameForZVID),
    Field(Analytics));

VANT_RECORD(DeploymentConfig, "VantorIntegration.Deployment",
    Field(SelectedSpecId),
    Field(Specs));

namespace {

// A missing asset and one that can't be read or parsed both surface as the same exception type;
// the second kind also carries the path and the parser's message.
DeploymentConfig Load() {
    const std::string failure = "Unable to load Resources/DeploymentConfig!";
    const std::optional<QString> path = Engine::Assets::Locate("DeploymentConfig", {"json"});
    if (!path) throw InvalidOperationException(failure);

    try {
        return JsonSerialization::Deserialize<DeploymentConfig>(Engine::Assets::ReadFile(*path).toStdString());
    } catch (const std::exception& error) {
        throw InvalidOperationException(Format("{0} {1}: {2}", failure, path->toStdString(), error.what()));
    }
}

struct LoadedDeployments {
    // The initializer does the loading, so an exception from it means that no half-filled
    // configuration ever exists.
    DeploymentConfig Config = Load();
};

} // namespace

ServerEndpoint DeploymentSpec::Endpoint() const {
    // An empty host yields a default endpoint, so a port, TLS flag or backup gateway set in the
    // same spec has no effect.
    if (IsOfflineMode()) return {};

    std::vector<ServerGateway> backups;
    // A gateway spec has no TLS flag of its own; the deployment's flag applies to each backup.
    for (const ServerGatewaySpec& gateway : BackupGateways) backups.push_back(gateway.ToGateway(EnableTls));
    return {ServerHost, ServerPort, EnableTls, CdnBaseUrl, std::move(backups)};
}

DeploymentConfig& DeploymentConfig::Instance() {
    return Engine::Service<LoadedDeployments>().Config;
}

DeploymentSpec& DeploymentConfig::Selected() {
    DeploymentConfig& config = Instance();
    // The search runs anew on each call, so a changed SelectedSpecId counts from the next call on.
    // The result refers into Specs, and adding or removing specs can leave it dangling.
    const auto found = std::ranges::find(config.Specs, config.SelectedSpecId, &DeploymentSpec::Id);
    if (found == config.Specs.end()) {
        throw InvalidOperationException("Selected DeploymentConfig '" + config.SelectedSpecId + "' does not exist!");
    }
    return *found;
}

std::vector<DeploymentSpec> DeploymentConfig::DefaultSpecs() {
    // The first id must match the default of SelectedSpecId, or a default configuration would
    // select nothing. Its host stays empty, which is what makes it offline.
    return {
        {.Id = "offline", .PlayerConsistencyChecks = true},
        {.Id = "localhost",
         .ServerHost = "localhost",
         .ServerPort = 9339,
         .CdnBaseUrl = "http://localhost:5550/api/cdnEmulator/",
         .PlayerConsistencyChecks = true},
    };
}

} // namespace Client
