// What the map keeps of the player's state: objects that show while a board event runs, and the stored end poses of
// trigger animations.
#include "client/map/ambient/permanent_animation_controller.h"
#include "logic/board/merge_board.h"
#include "logic/events/board_events/board_event_model.h"
#include "tests/client/map/estate_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

using MapStateTest = EstateTest;

TEST_F(MapStateTest, TheFairsPennantsHangOnlyWhileTheFairIsOn) {
    StartOnTheMap();
    Advance(1.2);
    EXPECT_FALSE(Shows("FairPennants")) << "a new player is no regular of the fair";

    RestartWith([](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(3); });
    // The test's clock starts on a Monday at midnight, and the fair opens at four.
    Restart(VantDuration::FromHours(4) + VantDuration::FromMinutes(1));
    LookAtTheDrive();
    SkipTime(VantDuration::FromSeconds(2));
    ASSERT_FALSE(Player().BoardEvents->GetActiveStates(Player()).empty());
    Advance(1.2);
    EXPECT_TRUE(Shows("FairPennants"));
}

TEST_F(MapStateTest, ATriggerOnAMissingObjectIsStoredAndTheNextStartPassesOverItQuietly) {
    StartOnTheMap();
    PermanentAnimationController& animations = *PermanentAnimationController::Singleton();
    for (const char* end : {"Fallen", "Stump"}) {
        animations.PlayTriggerAnimation("NoSuchTree", "Default", "Fall", end);
        EXPECT_TRUE(
            TakeError("An animation was to be triggered on the object NoSuchTree, which does not exist. "
                      "Details: Default, Fall, " +
                      std::string(end)));
        Step();
    }
    const std::vector<StoredAnimationState> stored = Progress().GetStoredAnimationStates();
    EXPECT_EQ(std::ranges::count(stored, StoredAnimationState{"NoSuchTree", "Default", "Stump"}), 1)
        << "the later end replaces the earlier";
    EXPECT_EQ(std::ranges::count(stored, StoredAnimationState{"NoSuchTree", "Default", "Fallen"}), 0);

    Restart();
    LookAtTheDrive();
    Step(3);
    EXPECT_EQ(Progress().GetStoredAnimationStates(), stored);
}

} // namespace
} // namespace Client
