/*
 * Checks how the selected deployment is found in the shipped asset or in a JSON text put in its
 * place, and how a missing selection or damaged text is reported.
 */
#include "client/app/deployment/deployment_config.h"

#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Vantor;
using testing::HasSubstr;
using testing::ThrowsMessage;
using DeploymentConfigTest = ViewTest;

TEST_F(DeploymentConfigTest, TheShippedSelectionIsOfflineAndKeepsThePlayer) {
    const DeploymentSpec& selected = DeploymentConfig::Selected();
    EXPECT_TRUE(selected.Endpoint().IsOfflineMode());
    EXPECT_TRUE(selected.PersistState);
    EXPECT_FALSE(selected.PlayerConsistencyChecks);
    EXPECT_EQ(selected.LogLevel, LogLevel::Warning);
}

TEST_F(DeploymentConfigTest, TheFirstSpecWithTheIdCountsAndItsBackupsShareItsTls) {
    // The second "live" has no host, so the online result below shows that the first was taken.
    // The backup names no TLS setting; its `true` comes from the spec around it.
    AddAsset("DeploymentConfig.json", R"({"SelectedSpecId": "live", "Specs": [
        {"Id": "live", "ServerHost": "a", "EnableTls": true, "BackupGateways": [{"ServerHost": "b", "ServerPort": 2}]},
        {"Id": "live"}]})");
    const DeploymentSpec& selected = DeploymentConfig::Selected();
    EXPECT_FALSE(selected.IsOfflineMode());
    EXPECT_EQ(selected.GetEnvironmentNameForZVID(), "live");
    EXPECT_EQ(*selected.Endpoint().BackupGatewaySpecs, std::vector{(ServerGateway{"b", 2, true})});

    // Changes the shared config in place; Selected() looks the id up again on each call.
    DeploymentConfig::Instance().SelectedSpecId = "offline";
    EXPECT_THAT([] { DeploymentConfig::Selected(); },
                ThrowsMessage<InvalidOperationException>("Selected DeploymentConfig 'offline' does not exist!"));
}

TEST_F(DeploymentConfigTest, ADamagedAssetIsNamed) {
    // The text breaks off inside the list, so parsing fails and the message must name the file.
    AddAsset("DeploymentConfig.json", R"({"Specs": [)");
    EXPECT_THAT([] { DeploymentConfig::Instance(); },
                ThrowsMessage<InvalidOperationException>(HasSubstr("DeploymentConfig.json")));
}

} // namespace
} // namespace Client
