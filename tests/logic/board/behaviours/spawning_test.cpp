/*
 * Steps spawners through their schedules and checks when they spawn, stock up, wait and end. Tests
 * adjust Row first, because Spawner turns it into a definition and makes the item at Start.
 * NextSpawnStorageTimestamp says when the next step is due, and TryToFillSpawnStorageOrSpawn
 * carries it out and moves the schedule on. Its second argument tells whether there is room on the
 * board.
 */
#include "logic/board/behaviours/spawning.h"
#include "logic/board/behaviours/decay.h"
#include "sdk/core/exceptions.h"
#include "tests/logic/board/items/item_test.h"

namespace GameLogic {
namespace {

class SpawningTest : public ItemTest {
protected:
    SpawnFeaturesSource Row{.ProducerType = "Constant",
                            .Item = {Flower_01},
                            .Weight = {1},
                            .SpawnStyle = SpawnStyle::Near3x3,
                            .SpawnDelay = Seconds(5),
                            .FirstCycleStartDelay = Seconds(10),
                            .DelayBetweenCycles = Seconds(60),
                            .HowManyAreGeneratedPerSpawn = 1,
                            .SpawnAmountInCycle = 3,
                            .HowManyCycles = CycleTiming::Unlimited};

    MergeItem Spawner() {
        Define(Flower_01).CostInDiamonds = F64::FromInt(4);
        Define(Flowerpot_01, {.Spawn = From(Row)});
        return Make(Flowerpot_01);
    }

    /// The times of at most seven spawns, in milliseconds from the start.
    static std::vector<int64_t> SpawnTimes(MergeItem& item) {
        std::vector<int64_t> times;
        // The cap ends the loop for cycles that never run out; a limited one stops when no next
        // time is left.
        while (times.size() < 7 && item.Spawning().NextSpawnStorageTimestamp()) {
            // Copied out, because carrying out the step changes the time that the item reports.
            const VantTime due = *item.Spawning().NextSpawnStorageTimestamp();
            EXPECT_EQ(item.Spawning().TryToFillSpawnStorageOrSpawn(due - Millis(1), true), SpawnReaction::Nothing);
            EXPECT_EQ(item.Spawning().TryToFillSpawnStorageOrSpawn(due, true), SpawnReaction::Spawn);
            times.push_back((due - Start).Milliseconds);
        }
        return times;
    }
};

TEST_F(SpawningTest, TheInfiniteCycleSpawnsInBursts) {
    Row.SpawnCycleType = "Infinite";
    MergeItem item = Spawner();
    // The named cycle brings its own timing in place of the row's: three spawns half a second
    // apart, then ten seconds until the next burst.
    EXPECT_EQ(SpawnTimes(item), (std::vector<int64_t>{1000, 1500, 2000, 12000, 12500, 13000, 23000}));
}

TEST_F(SpawningTest, ASpawnerWithADecayProducerEndsAtItsLastSpawn) {
    Row.SpawnCycleType = "ThreeInFive";
    Row.DecayProducerType = "Constant";
    Row.DecayItem = {BronzeCoin_03};
    Row.DecayWeight = {1};
    MergeItem item = Spawner();
    // The end depends on the last spawn, so none is known while spawns remain.
    EXPECT_EQ(item.Decay().GetEstimatedLifeEndTime(), nullptr);

    EXPECT_EQ(SpawnTimes(item), (std::vector<int64_t>{1000, 1500, 2000, 7000, 7500, 8000}));
    // Two bursts of three are all there is, and decay is due at the very moment of the sixth
    // spawn, 8 seconds in.
    EXPECT_EQ(item.NextEvent(HasRoom), (ItemEvent{ItemActionType::Decay, After(8)}));
    EXPECT_EQ(item.Decay().DecayProduct(Context)->ConfigKey, BronzeCoin_03);
    item.SkipGameTime(Seconds(3));
    EXPECT_EQ(item.Decay().GetEstimatedLifeEndTime(), After(5));
}

TEST_F(SpawningTest, WithoutAStorageItWaitsForAFreeCell) {
    MergeItem item = Spawner();
    EXPECT_EQ(item.NextEvent(HasNoRoom), (ItemEvent{ItemActionType::None, MergeItem::GuaranteedFuture}));
    EXPECT_EQ(item.Spawning().TryToFillSpawnStorageOrSpawn(After(99), false), SpawnReaction::Nothing);
    // The refused attempt at 99 changed nothing: with room the spawn is still due at 10.
    EXPECT_EQ(item.NextEvent(HasRoom), (ItemEvent{ItemActionType::SpawnStorageFillOrSpawn, After(10)}));
    EXPECT_EQ(item.GetSpeedUpCost(Context, After(5)), MergeItem::Price(Currencies::Diamonds, 9));
}

TEST_F(SpawningTest, AStockedSpawnerIsDueAtOnceAndAFullOneRestartsWhenEmptied) {
    Row.HowManyAreGeneratedPerSpawn = 2;
    Row.StorageMax = 1;
    MergeItem item = Spawner();

    EXPECT_EQ(item.Spawning().TryToFillSpawnStorageOrSpawn(After(10), false), SpawnReaction::FillStorage);
    // The step makes two products but the storage holds one, so the step stays open and its time
    // doesn't move.
    EXPECT_EQ(item.Spawning().NextSpawnStorageTimestamp(), After(10));
    EXPECT_EQ(item.NextEvent(HasNoRoom).Type, ItemActionType::None);
    // The epoch lies before any time in the test, which puts stored products ahead of anything
    // scheduled.
    EXPECT_EQ(item.NextEvent(HasRoom), (ItemEvent{ItemActionType::SpawnStorageHasStuff, VantTime::Epoch}));

    item.Spawning().Spawn(true, After(50));
    EXPECT_FALSE(item.Spawning().CanSpawn());
    // Emptying the full storage at 50 starts a new wait of 10 seconds, the length of the first
    // delay.
    EXPECT_EQ(item.Spawning().NextSpawnStorageTimestamp(), After(60));

    // The product that was left waiting completes the step.
    EXPECT_EQ(item.Spawning().TryToFillSpawnStorageOrSpawn(After(60), false), SpawnReaction::FillStorage);
    // The step is now complete, so the next one follows after the ordinary delay of 5 seconds.
    EXPECT_EQ(item.Spawning().NextSpawnStorageTimestamp(), After(65));
}

TEST_F(SpawningTest, AMergeTakesTheEarlierSpawnAndOnATieTheTargetsState) {
    const MergeItem early = Spawner();
    const MergeItem late(Definition(Flowerpot_01), After(4));
    const MergeItem merged = Merge(early, late, Flowerpot_01, After(5));
    // Late alone would be due at 14, so this time comes from early, while the start of the fill,
    // 4, is that of late.
    EXPECT_EQ(merged.Spawning().NextSpawnStorageTimestamp(), After(10));
    EXPECT_EQ(merged.Spawning().GetStartTimeOfSpawnStorageFill(), After(4));
}

TEST_F(SpawningTest, ARowNeedsAStyleThatHasAPlacement) {
    for (const SpawnStyle style : {SpawnStyle::NoSpawn, SpawnStyle::Near5x5}) {
        Row.SpawnStyle = style;
        // The style is checked when the row is converted, before an item could be made from it.
        EXPECT_THROW(From(Row), ArgumentOutOfRangeException);
    }
}

} // namespace
} // namespace GameLogic
