/*
 * Drives a producer item through its activation schedule and checks when charges are stored, what
 * a tap takes, and how pausing, merging, boosting and skipping time move the next step. Tests may
 * adjust Row before Producer turns it into a definition, and most then run Fill, which follows the
 * item's own events instead of a clock.
 */
#include "logic/board/behaviours/activation.h"

#include <utility>

#include "sdk/core/exceptions.h"
#include "tests/logic/board/items/item_test.h"

namespace GameLogic {
namespace {

// For a const MergeItem the parameter is a const reference, so Activation() gives a view on which
// Activate cannot be called.
template <class Item>
concept CanBeTapped = requires(Item& item, VantTime time) { item.Activation().Activate(time); };
static_assert(CanBeTapped<MergeItem> && !CanBeTapped<const MergeItem>, "A read-only item's view only answers");

class ActivationTest : public ItemTest {
protected:
    /// Two cycles of two steps: after 10 s, 5 s, 60 s and 5 s.
    ActivationFeaturesSource Row{.ProducerType = "Constant",
                                 .Item = {Tools_01},
                                 .Weight = {1},
                                 .PlacementStyle = ActivationPlacementStyle::Near3x3,
                                 .ActivationDelay = Seconds(5),
                                 .FirstCycleStartDelay = Seconds(10),
                                 .DelayBetweenCycles = Seconds(60),
                                 .HowManyAreGeneratedInCycle = 1,
                                 .ActivationAmountInCycle = 2,
                                 .HowManyCycles = 2,
                                 .StorageMax = 10};

    // Row is read here, so a test has to change it before this call. The price of Tools_01, the
    // only product, feeds the expected speed-up costs.
    MergeItem Producer(ItemVisibility visibility = Visible) {
        Define(Tools_01).CostInDiamonds = F64::FromInt(14);
        Define(Toolbox_01, {.Activation = From(Row)});
        return Make(Toolbox_01, visibility);
    }

    /// Runs at most `steps` fills and gives their times, in seconds from the start.
    static std::vector<int64_t> Fill(MergeItem& item, size_t steps = 100) {
        std::vector<int64_t> times;
        // Each round proves that one millisecond before the announced time is too early and that
        // the exact time is enough. The loop ends when no fill comes next, for example with a full
        // storage; the limit stops endless schedules.
        while (times.size() < steps) {
            const ItemEvent event = item.NextEvent(HasRoom);
            if (event.Type != ItemActionType::ActivationStorageFill) break;
            EXPECT_FALSE(item.Activation().TryToFillActivationStorage(event.Time - Millis(1)));
            EXPECT_TRUE(item.Activation().TryToFillActivationStorage(event.Time));
            times.push_back((event.Time - Start).Milliseconds / 1000);
        }
        return times;
    }
};

// The steps fall at 10, 10 + 5, 15 + 60 and 75 + 5 and leave four charges. The fourth tap takes
// the last one with no step to come, so the item goes too.
TEST_F(ActivationTest, FillsInCyclesAndIsUsedUpByTheLastTap) {
    Row.DecayProducerType = "Empty";
    MergeItem item = Producer();
    EXPECT_EQ(item.Activation().Activate(Start), ActivationResult::Nothing);

    EXPECT_EQ(Fill(item), (std::vector<int64_t>{10, 15, 75, 80}));
    EXPECT_EQ(item.Activation().GetCurrentActivationStateDuration(), nullptr);
    EXPECT_EQ(item.Activation().ActivationItemType(Context)->ConfigKey, Tools_01);
    for (int tap = 0; tap < 3; ++tap) EXPECT_EQ(item.Activation().Activate(After(90)), ActivationResult::ItemAdded);
    EXPECT_EQ(item.Activation().Activate(After(90)), ActivationResult::ItemAddedAndRemoved);
}

TEST_F(ActivationTest, AViewKeptAcrossAChangeOfTheItemReadsItsNewStates) {
    MergeItem item = Producer();
    Fill(item, 2);
    const ActivationView view = std::as_const(item).Activation();
    ASSERT_EQ(view.GetCurrentAmountInActivationStorage(), 2);

    item.FlushStorages();
    EXPECT_EQ(view.GetCurrentAmountInActivationStorage(), 0);
    item.ResetStates(After(100));
    EXPECT_EQ(view.GetStartTimeOfActivationStorageFill(), After(100));
    EXPECT_EQ(view.GetNextEstimatedActivationStorageFillStep(), After(110));
}

// No step ends a cycle, so the delays of 5 s and 60 s are not used, and the fourth fill fails for
// lack of room.
TEST_F(ActivationTest, UnlimitedStepsAllTakeTheFirstDelayAndStopAtAFullStorage) {
    Row.ActivationAmountInCycle = Row.HowManyCycles = CycleTiming::Unlimited;
    Row.StorageMax = 3;
    MergeItem item = Producer();
    EXPECT_EQ(Fill(item), (std::vector<int64_t>{10, 20, 30}));
    EXPECT_TRUE(item.Activation().IsActivationStorageFull());
}

// One step makes three charges but the storage holds one, so the fill at 10 comes up three times,
// with a tap between to make room. The third completes the step. The next is counted from the tap
// at 30, which gives 35 and not 15.
TEST_F(ActivationTest, AStepStaysDueUntilAllItsChargesAreStored) {
    Row.HowManyAreGeneratedInCycle = 3;
    Row.StorageMax = 1;
    MergeItem item = Producer();

    for (const int64_t tapTime : {20, 30}) {
        EXPECT_EQ(Fill(item), std::vector<int64_t>{10});
        item.Activation().Activate(After(tapTime));
    }
    EXPECT_EQ(Fill(item), std::vector<int64_t>{10});
    // The last tap had moved the start of the next step up.
    EXPECT_EQ(item.Activation().GetNextEstimatedActivationStorageFillStep(), After(35));
}

// With a weight of 3, one charge is worth three items. The first call empties the storage, and the
// next two are served from the amount still owed. The start of the fill stays at 10 throughout.
TEST_F(ActivationTest, APartialTapOwesTheRestWithoutAFurtherCharge) {
    Row.Weight = {3};
    MergeItem item = Producer();
    Fill(item, 1);

    for (const int32_t owed : {2, 1, 0}) {
        EXPECT_EQ(item.Activation().SpecialActivate(1), ActivationResult::ItemAdded);
        EXPECT_EQ(item.Activation().GetSpecialActivationAmount(), owed);
        EXPECT_EQ(item.Activation().ItemsPerActivation(), owed > 0 ? owed : 3);
        EXPECT_EQ(item.Activation().GetCurrentAmountInActivationStorage(), 0);
    }
    EXPECT_EQ(item.Activation().SpecialActivate(1), ActivationResult::Nothing);
    EXPECT_EQ(item.Activation().GetStartTimeOfActivationStorageFill(), After(10));
}

// Pausing blocks the fill without moving the schedule: the step due at 15 is refused at 100 and is
// still dated 15 afterwards.
TEST_F(ActivationTest, APausedProducerNeitherFillsNorGives) {
    MergeItem item = Producer();
    Fill(item, 1);
    item.PauseAllActions();
    EXPECT_FALSE(item.Activation().CanBeActivated());
    EXPECT_FALSE(item.CanBeSpedUp());
    EXPECT_FALSE(item.Activation().TryToFillActivationStorage(After(100)));

    item.UnpauseAllActions();
    EXPECT_TRUE(item.Activation().CanBeActivated());
    EXPECT_EQ(Fill(item, 1), std::vector<int64_t>{15});
}

// The update at 100 leaves the item locked and unscheduled. The one at 200 starts the first delay,
// and the one at 205 does not restart it.
TEST_F(ActivationTest, AHiddenProducerStartsWhenItBecomesVisible) {
    MergeItem item = Producer(HiddenWithPartiallyVisibleInside);
    EXPECT_TRUE(item.UpdateVisibility(After(100)));
    EXPECT_TRUE(item.IsItemLocked());
    EXPECT_EQ(item.Activation().GetNextEstimatedActivationStorageFillStep(), nullptr);

    EXPECT_TRUE(item.UpdateVisibility(After(200)));
    EXPECT_FALSE(item.UpdateVisibility(After(205)));
    EXPECT_EQ(Fill(item, 1), std::vector<int64_t>{210});
}

// The sum of 2 + 1 charges may exceed the StorageMax of 2. The merged item takes the 5 s step of
// the one with a single fill, but its due time is 75, the earlier of 15 + 60 and 110 + 5. The
// order of the two does not matter.
TEST_F(ActivationTest, AMergeSumsTheStoragesAndContinuesTheLessAdvancedCycle) {
    Row.StorageMax = 2;
    MergeItem ahead = Producer();
    MergeItem behind(Definition(Toolbox_01), After(100));
    Fill(ahead, 2);
    Fill(behind, 1);

    for (const MergeItem& merged :
         {Merge(ahead, behind, Toolbox_01, After(111)), Merge(behind, ahead, Toolbox_01, After(111))}) {
        EXPECT_EQ(merged.Activation().GetCurrentAmountInActivationStorage(), 3);
        EXPECT_EQ(merged.Activation().GetCurrentActivationStateDuration(), Seconds(5));
        EXPECT_EQ(merged.Activation().GetNextEstimatedActivationStorageFillStep(), After(75));
    }
    EXPECT_EQ(Merge(ahead, Make(Tools_01), Toolbox_01, After(111)).Activation().GetCurrentAmountInActivationStorage(),
              0);

    // A reset restarts the schedule and keeps the charges; it takes a flush to drop them.
    ahead.ResetStates(After(200));
    EXPECT_EQ(ahead.Activation().GetNextEstimatedActivationStorageFillStep(), After(210));
    EXPECT_EQ(ahead.Activation().GetCurrentAmountInActivationStorage(), 2);
    ahead.FlushStorages();
    EXPECT_EQ(ahead.Activation().GetCurrentAmountInActivationStorage(), 0);
}

TEST_F(ActivationTest, SpeedingUpCostsTheShareOfTheCycleThatIsSkipped) {
    MergeItem item = Producer();
    const auto cost = [&](int64_t seconds) { return item.GetSpeedUpCost(Context, After(seconds)).second; };

    // A cycle yields 2 x 14 diamonds' worth, and the markup is a half.
    EXPECT_TRUE(item.CanBeSpedUp());
    // The 42 is 28 and half as much again. At 5 s half of the wait is left, and at 11 s the step
    // is overdue but still costs 1.
    EXPECT_EQ(cost(0), 42);
    EXPECT_EQ(cost(5), 21);
    EXPECT_EQ(cost(11), 1);

    Fill(item, 2);
    EXPECT_FALSE(item.CanBeSpedUp());
    item.FlushStorages();
    // The second fill was at 15, so the wait ends at 75. At 45 there are 30 s left, and 42 x 30 /
    // 70 is 18.
    EXPECT_EQ(cost(45), 18); // half of the 60 s that are part of a cycle of 70 s
}

// Halving at 2 turns the remaining 8 s into 4. The same multiplier set again at 3 must not halve
// them twice. The reset at 4 stretches the remaining 2 s back to 4, which gives 8.
TEST_F(ActivationTest, ABoosterShortensWhatRemainsOfAStep) {
    MergeItem item = Producer();
    item.SetTimeMultiplier(F32::Half, After(2));
    EXPECT_EQ(item.Activation().GetNextEstimatedActivationStorageFillStep(), After(6));
    item.SetTimeMultiplier(F32::Half, After(3));
    EXPECT_EQ(item.Activation().GetNextEstimatedActivationStorageFillStep(), After(6));

    item.ResetTimeMultiplier(After(4));
    EXPECT_EQ(item.Extra().BoosterState, nullptr);
    EXPECT_EQ(item.Activation().GetNextEstimatedActivationStorageFillStep(), After(8));
}

// The negative pause is ignored, or the start would be 21 and not 30 - 4. The event is due from
// exactly 26 + 10 on.
TEST_F(ActivationTest, TheInventoryPostponesAndATimeSkipAdvances) {
    MergeItem item = Producer();
    item.AdjustTimesAfterPausing(Seconds(-5));
    item.AdjustTimesAfterPausing(Seconds(30));
    item.SkipGameTime(Seconds(4));
    EXPECT_EQ(item.Activation().GetStartTimeOfActivationStorageFill(), After(26));
    EXPECT_EQ(item.GetNextEvent(HasRoom, After(36)), (ItemEvent{ItemActionType::ActivationStorageFill, After(36)}));
    EXPECT_EQ(item.GetNextEvent(HasRoom, After(36) - Millis(1)), ItemEvent());
}

// The conversion itself refuses the row, before any item is made from it.
TEST_F(ActivationTest, ARowNeedsAPlacement) {
    Row.PlacementStyle = ActivationPlacementStyle::NoActivation;
    EXPECT_THROW(From(Row), ArgumentOutOfRangeException);
}

} // namespace
} // namespace GameLogic
