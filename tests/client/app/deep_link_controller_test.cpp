/*
 * Checks that deep links are held back until the game can handle them, then go by host name to a
 * handler that gets the query. Links come from the launch or from the Activated event.
 */
#include "client/app/launch/deep_link_controller.h"

#include "engine/platform/deep_links.h"
#include "engine/scene/scenes.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using Engine::DeepLinks;
using testing::ElementsAre;

class DeepLinkTest : public GameTest {
protected:
    void HandleGifts() {
        DeepLinkController::Instance()->Handlers["gift"] = [this](const std::string& query, GameLogic::PlayerModel&) {
            queries.push_back(query);
        };
    }

    std::vector<std::string> queries;
};

TEST_F(DeepLinkTest, LinksWaitForTheMainSceneAndBadOnesAreDropped) {
    // Set before the start scene loads, so it is first in the queue.
    DeepLinks::Current().LaunchLink = "quillory://gift?id=1";
    LoadStartScene();
    HandleGifts();
    // A wrong protocol or missing query is rejected at once; an unknown host is noticed only on
    // delivery.
    for (const char* link : {"https://gift?id=2", "quillory://gift", "quillory://other?id=3", "quillory://gift?id=4"}) {
        DeepLinks::Current().Activated.Invoke(link);
    }
    EXPECT_TRUE(TakeError("Invalid protocol: https"));
    EXPECT_TRUE(TakeError("Found not valid URL: quillory://gift with error"));
    EXPECT_THAT(queries, ElementsAre());

    ASSERT_TRUE(ReachMainScene());
    EXPECT_THAT(queries, ElementsAre("id=1", "id=4"));
    EXPECT_TRUE(TakeError("No handler for: other"));
}

TEST_F(DeepLinkTest, ALinkWithoutAPlayerIsTriedAgainEveryFiveSeconds) {
    PrepareSession();
    Make("VantorParent {}");
    HandleGifts();
    AddAsset("Vellmoor.qml", "Item {}");
    Engine::Scenes::Load("Vellmoor");
    DeepLinks::Current().Activated.Invoke("quillory://gift?id=1");
    // Tries fall at about 0, 5 and 10 seconds. The player exists after second 6, so nothing
    // arrives by 9, but the link does by 11.
    Advance(6);

    MainStateManager::Instance()->Connect();
    Advance(3);
    EXPECT_THAT(queries, ElementsAre());
    Advance(2);
    EXPECT_THAT(queries, ElementsAre("id=1"));
}

} // namespace
} // namespace Client
