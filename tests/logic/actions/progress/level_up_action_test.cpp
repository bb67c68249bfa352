/*
 * Levels a player up through TryToDoPlayerLevelUp against a table of five levels, and checks what
 * it costs, pays and reports. The fixture fills the table before a test body runs. The tests then
 * set experience and level straight on the player and run the action step by step, so a later step
 * starts from what the earlier one left.
 */
#include "logic/actions/progress/level_up_action.h"
#include "logic/analytics/progress_analytics.h"
#include "logic/player/progress/player_level_data.h"
#include "logic/player/rewards/rewards.h"
#include "tests/logic/actions/action_test.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class LevelUpAction : public ActionTest {
protected:
    /// Each of the levels 1 to 5 takes 10 experience, and lists three lamps and some coins.
    LevelUpAction() {
        const ItemDefinition& lamp = Define(Lamp_01);
        for (int32_t level = 1; level <= 5; ++level) {
            PlayerLevelData row;
            row.Level = level;
            row.NextLevelExperience = 10;
            row.Rewards = RewardList{MakeShared<RewardItem>(Garage, lamp, 3, false, CurrencySource::Unknown),
                                     MakeShared<RewardCoins>(50, CurrencySource::Unknown)};
            Config().PlayerLevels.Add(std::move(row));
        }
    }
};

TEST_F(LevelUpAction, ALevelTakesItsExperienceAndGivesOneOfEachItem) {
    Wallet().SetAmountOfExperience(9);
    EXPECT_TRUE(Refuses(TryToDoPlayerLevelUp(), ActionResult::LevelUpNotPossible));

    // Twenty is the price of two levels: the first leaves 10, and the second brings the balance to
    // 0.
    Wallet().SetAmountOfExperience(20);
    EXPECT_TRUE(Succeeds(TryToDoPlayerLevelUp()));
    EXPECT_EQ(Reported<AnalyticsEventLevelUp>().PlayerLevel, 2);
    // The row lists three lamps, yet a single one reaches the pocket.
    EXPECT_THAT(Pocket(), ElementsAre(Lamp_01));
    EXPECT_EQ(Wallet().GetAmountOfCoins(), 100);

    EXPECT_TRUE(Succeeds(TryToDoPlayerLevelUp()));
    EXPECT_EQ(Player().PlayerLevel(), 3);
    EXPECT_EQ(Wallet().GetAmountOfExperience(), 0);
}

TEST_F(LevelUpAction, TheHighestLevelIsReachedAndNeverLeft) {
    Wallet().SetAmountOfExperience(1000);
    Progress().SetCurrentPlayerLevel(4);
    EXPECT_TRUE(Succeeds(TryToDoPlayerLevelUp()));
    EXPECT_THAT(ReportedNames().back(), StartsWith("TriggerEvent"));

    // Plenty of experience is left, so it is the level that refuses: 5 has a row but none above
    // it, and 6 has no row at all.
    for (const int32_t level : {5, 6}) {
        Progress().SetCurrentPlayerLevel(level);
        EXPECT_TRUE(Refuses(TryToDoPlayerLevelUp(), ActionResult::LevelUpNotPossible));
    }
}

} // namespace
} // namespace GameLogic
