// One player's first day, from creation to a return from storage.
#include <gmock/gmock.h>

#include "logic/actions/operations/daily_task_operations.h"
#include "logic/actions/operations/hotspot_operations.h"
#include "logic/actions/operations/level_operations.h"
#include "logic/board/merge_board.h"
#include "logic/player/daily_tasks/daily_task_definition.h"
#include "logic/player/daily_tasks/daily_task_status.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_migrations.h"
#include "logic/player/progress/player_level_data.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/test_items.h"

namespace GameLogic {
namespace {

using namespace MasterFunctions;
using enum ItemType;
using testing::ElementsAre;

constexpr HotspotId Gate = HotspotId::DrivewayGateFirstHotspot;
constexpr HotspotId Driveway = HotspotId::DrivewayFirstHotspot;
constexpr VantDuration Hour = VantDuration::FromHours(1);

// The steps of the day are methods that build on one another: each starts from the coins, items,
// level and time that the one before has left. They have to run in the order in which the test
// calls them.
class FirstDay : public LogicTest {
protected:
    FirstDay() {
        // The chain comes first because AddLevels looks up Lamp_01 among the config's items.
        AddChain(Config(), "Lamps", {Lamp_01, Lamp_02, Lamp_03});
        AddItem(Config(), Moth_01);
        AddItem(Config(), DailyBox_01);
        // Five lamps are just enough: two go to the gate and three to the daily tasks.
        SetGarage(std::vector(5, BoardCell{Lamp_03, ItemVisibility::Visible}));
        AddHotspots();
        AddLevels();

        DailyTaskDefinition task;
        task.ConfigKey = DailyTaskId::FromString("Lamp");
        // The tasks are rolled at level 2, so the range has to reach beyond the first level.
        task.EndLevel = 10;
        task.RequiredItemType = VantRef<ItemDefinition>::FromKey(Lamp_03);
        task.RequiredItemsAmount = 1;
        task.RewardItemType = VantRef<ItemDefinition>::FromKey(Moth_01);
        task.RewardItemAmount = 2;
        Config().DailyTasks.Add(std::move(task));
    }

    void AddHotspots() {
        HotspotDefinition gate;
        gate.Id = Gate;
        gate.Type = HotspotType::MergeGoal;
        // Completing the gate takes two Lamp_03 and 30 coins. The cost of nothing between them
        // must neither block the completion nor take anything.
        gate.Requirements = RequirementList{
            MakeShared<PlayerItemRequirement>(Lamp_03, 2), MakeShared<CostRequirement>(MakeShared<NoCost>()),
            MakeShared<CostRequirement>(MakeShared<GameCurrencyCost>(Currencies::Coins, 30))};
        gate.Rewards =
            RewardList{PlayerReward::FromCurrency(Currencies::Experience, 25, CurrencySource::HotspotCompleted)};
        gate.OpensAfterCompletion = std::vector{Driveway};
        Config().HotspotDefinitions.Add(std::move(gate));

        HotspotDefinition driveway;
        driveway.Id = Driveway;
        driveway.Type = HotspotType::UnlockArea;
        // The level limits completion only. The hotspot may become visible at level 1, as
        // OpenTheGate shows.
        driveway.UnlockedAtLevel = 2;
        Config().HotspotDefinitions.Add(std::move(driveway));
    }

    void AddLevels() {
        // There is no entry for level 3, which makes level 2 the last one.
        for (const int32_t number : {1, 2}) {
            PlayerLevelData level;
            level.Level = number;
            level.NextLevelExperience = 10;
            level.Rewards = RewardList{
                PlayerReward::FromCurrency(Currencies::Coins, 5, CurrencySource::GameEventLevelUp),
                MakeShared<RewardItem>(nullptr, Config().Items[Lamp_01], 3, false, CurrencySource::GameEventLevelUp)};
            Config().PlayerLevels.Add(std::move(level));
        }
    }

    Wallet& Purse() { return *Player().Wallet; }
    ProgressState& Progress() { return *Player().ProgressState; }
    std::vector<ItemType> Pocket() { return Purse().GetAllItemsInPocket(MergeBoardId::Garage); }
    bool Complete(HotspotId id) {
        return MasterFunctions::TryToCompleteHotspot(id, Player().CurrentTime(), Player().GetMergeBoards(), Player());
    }

    // Taking energy does not start the refill by itself here, so the time of the next refill is
    // set as a second step. Without force, the call sets it only if needed.
    void SpendEnergy(int64_t amount) {
        Purse().TryToUseEnergy(amount, CurrencySink::ActivateSpawner);
        Purse().SetNextPossibleEnergyRefillTimeIfNeeded(Player().CurrentTime() + EnergyRestoreDuration,
                                                        /*force=*/false);
    }

    void RegainEnergy() {
        SpendEnergy(95);
        // At 15 ticks a second this is exactly the time of one refill, and the energy is still 5.
        // The refill comes with the next tick.
        Tick(1800); // two minutes
        EXPECT_EQ(Purse().GetAmountOfEnergy(), 5);
        Tick();
        EXPECT_EQ(Purse().GetAmountOfEnergy(), 6);
        // Tick 1801 falls at 120,066 ms, and the next refill is two minutes after that tick, at
        // 240,066 ms. It is counted from the tick that gave the energy, not from the moment at
        // which it was due.
        EXPECT_EQ(Purse().GetNextPossibleEnergyRefillTime(), StartTime + VantDuration::FromMilliseconds(240'066));
    }

    void OpenTheGate() {
        EXPECT_EQ(CheckIfHotspotCanBeMadeVisible(Driveway, Config(), Progress()),
                  HotspotMakeVisibleAttempt::ParentNotCompleted);
        // The player can pay already, but a hotspot that is not visible cannot be completed.
        EXPECT_FALSE(Complete(Gate));
        Progress().AddVisibleHotspot(Gate);
        EXPECT_TRUE(Complete(Gate));
        // 100 coins less the 30 of the gate.
        EXPECT_EQ(Purse().GetAmountOfCoins(), 70);
        EXPECT_EQ(Player().GarageMergeBoard->CountAllVisibleItems(), 3);
        EXPECT_EQ(CheckIfHotspotCanBeMadeVisible(Gate, Config(), Progress()),
                  HotspotMakeVisibleAttempt::AlreadyCompleted);
        EXPECT_EQ(CheckIfHotspotCanBeMadeVisible(Driveway, Config(), Progress()), HotspotMakeVisibleAttempt::Ok);
    }

    void LevelUpToOpenTheDriveway() {
        Progress().AddVisibleHotspot(Driveway);
        // The driveway is visible by now, but the player is still at level 1.
        EXPECT_FALSE(Complete(Driveway));
        DoPlayerLevelUp(Player());
        DoPlayerLevelUp(Player()); // there is no third level
        EXPECT_EQ(Player().PlayerLevel(), 2);
        // Of the 25 experience from the gate, the one level-up used 10. The second call takes
        // nothing and gives no second Lamp_01.
        EXPECT_EQ(Purse().GetAmountOfExperience(), 15);
        EXPECT_THAT(Pocket(), ElementsAre(Lamp_01));
        EXPECT_TRUE(Complete(Driveway));
    }

    void DoTheDailyTasks() {
        DailyTaskStatus& tasks = *Player().DailyTaskStatus;
        const VantTime now = Player().CurrentTime();
        const auto handIn = [&](int32_t slot) {
            return TryToInputWantedDailyTaskItem(slot, *Player().GarageMergeBoard, Purse(), tasks, now);
        };
        // The first call starts the set. The second is refused while that set is ongoing.
        EXPECT_TRUE(TryToRollNewDailyTasks(Player(), now));
        EXPECT_FALSE(TryToRollNewDailyTasks(Player(), now));
        // StartTime is midnight and a task day begins at 14:00, so the current one began ten hours
        // earlier, on the day before.
        EXPECT_EQ(tasks.GetStartTime(), StartTime - Hour * 10);
        // The pool's one task is the first pick, the only distinct one and, with this seed, the last one too.
        ASSERT_THAT(tasks.GetWantedItems(), ElementsAre(Lamp_03, Lamp_03, Lamp_03));

        EXPECT_TRUE(handIn(0));
        EXPECT_FALSE(TryToClaimTotalCompletionDailyTaskReward(Purse(), tasks));
        EXPECT_TRUE(handIn(1));
        EXPECT_TRUE(handIn(2));
        // The slot is already complete, and the third and last lamp of the garage is gone as well.
        EXPECT_FALSE(handIn(2));
        EXPECT_TRUE(TryToClaimTotalCompletionDailyTaskReward(Purse(), tasks));
    }
};

TEST_F(FirstDay, ANewPlayerPlaysLeavesAndReturns) {
    EXPECT_EQ(Purse().GetAmountOfCoins(), 100);
    EXPECT_EQ(Purse().GetAmountOfDiamonds(), 100);
    EXPECT_EQ(Purse().GetAmountOfEnergy(), 100);
    EXPECT_EQ(Player().PlayerLevel(), 1);
    RegainEnergy();
    OpenTheGate();
    LevelUpToOpenTheDriveway();
    DoTheDailyTasks();

    Player().ActiveMergeBoardId = MergeBoardId::Garage;
    // Three hours away hold 90 refills of two minutes, which lift the energy from 6 to 96.
    StoreAndRestore(Hour * 3);
    // Starting one version back runs the latest migration on a player who already has progress.
    PlayerMigrations::Migrate(Player(), PlayerMigrations::CurrentSchemaVersion - 1);

    EXPECT_EQ(Player().ActiveMergeBoardId, nullptr);
    EXPECT_EQ(Purse().GetAmountOfEnergy(), 96);
    EXPECT_EQ(Purse().GetNextPossibleEnergyRefillTime(), Player().CurrentTime() + EnergyRestoreDuration);
    EXPECT_EQ(Purse().GetAmountOfCoins(), 70);
    EXPECT_EQ(Player().PlayerLevel(), 2);
    // Three slots paid two Moth_01 each, and the box is the reward for the whole set.
    EXPECT_THAT(Pocket(), ElementsAre(Lamp_01, Moth_01, Moth_01, Moth_01, Moth_01, Moth_01, Moth_01, DailyBox_01));
    EXPECT_THAT(Progress().GetCompletedHotspots(), ElementsAre(Gate, Driveway));
    // Lamp_02 was neither on the board nor in the pocket. It is filled in as a lower step of the
    // chain that leads to Lamp_03, while the moths and the box in the pocket do not count as
    // discovered.
    EXPECT_THAT(Progress().GetDiscoveredItemTypes(), ElementsAre(Lamp_03, Lamp_01, Lamp_02));

    // This lands about two minutes past 14:00, when a new task day has begun. The energy stops at
    // its limit of 100, and a full store has no next refill time.
    Player().FastForwardTime(Hour * 11);
    EXPECT_EQ(Purse().GetAmountOfEnergy(), 100);
    EXPECT_EQ(Purse().GetNextPossibleEnergyRefillTime(), nullptr);
    EXPECT_TRUE(TryToRollNewDailyTasks(Player(), Player().CurrentTime()));
}

} // namespace
} // namespace GameLogic
