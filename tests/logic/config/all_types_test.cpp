/*
 * Starts the game logic, then checks in a single call that its types survive a round trip, with
 * seven types passed by name.
 */
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/sdk/round_trip.h"

namespace GameLogic {
namespace {

TEST(GameLogicTypesTest, AllRoundTrip) {
    StartGameLogic();
    ExpectAllTypesRoundTrip({"PlayerEventLog", "DefaultPlayerVantOfferGroupsModel", "PlayerQuilloryOffersGroupModel",
                             "PlayerBoardEventsModel", "PlayerShopEventsModel", "PlayerGarageCleanupEventsModel",
                             "PlayerEventOfferModel"});
}

} // namespace
} // namespace GameLogic
