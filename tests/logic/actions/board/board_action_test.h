// A garage for the board actions, with one kind of item for each thing that they can do.
#pragma once

#include "logic/actions/return_list.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/collectable.h"
#include "logic/board/behaviours/consumable.h"
#include "logic/board/behaviours/sink.h"
#include "logic/config/shared_globals.h"
#include "tests/logic/actions/action_test.h"

namespace GameLogic {

// The constructor defines the items before a test places one, because the first placing ends the
// definitions. Tests that need a further kind must define it before they call Place.
class BoardActionTest : public ActionTest {
protected:
    using Step = BoardStepResult;
    using Steps = std::vector<Step>;

    static constexpr Coordinate Here{1, 1};
    static constexpr Coordinate There{4, 4};
    static constexpr Coordinate Vacant{6, 8};
    /// Its index is that of `Here`.
    static constexpr Coordinate OffBoard{8, 0};
    // No board has this id, so actions on it are refused with InvalidMergeBoardId.
    static inline const MergeBoardId Nowhere = MergeBoardId::FromString("Nowhere");

    static constexpr ItemType Producer = Toolbox_01;
    static constexpr ItemType Chest = BrownChest_01;
    static constexpr ItemType Sink = Thresher_01;
    static constexpr ItemType Upgrader = DustRemover_01;
    static constexpr ItemType Coin = SilverCoin_03;

    BoardActionTest() {
        AddChain(Config(), "Wood", {Wood_01, Wood_02, Wood_03});
        // Starts empty and makes its first Wood_01 after 4 minutes, so a new producer has a wait
        // that can be sped up.
        Define(Producer,
               {.Activation = From(ActivationFeaturesSource{.ProducerType = "Constant",
                                                            .Item = {Wood_01},
                                                            .Weight = {1},
                                                            .PlacementStyle = ActivationPlacementStyle::Near3x3,
                                                            .FirstCycleStartDelay = Minutes(4),
                                                            .DelayBetweenCycles = Minutes(4),
                                                            .HowManyAreGeneratedInCycle = 1,
                                                            .ActivationAmountInCycle = 1,
                                                            .HowManyCycles = 10,
                                                            .StorageMax = 1})});
        Define(
            Chest,
            {.Chest = MakeShared<ChestFeatures>(ChestFeatures::WithRandomLoot(Chest, Minutes(10), 1, {{Wood_03, 1}}))});
        // A single Wood_01 completes it, and it then turns into Wood_03.
        Define(Sink, {.Sink = From(SinkFeaturesSource{None, "Simple", {"Wood_01;1"}, Wood_03, 1})});
        Define(Upgrader, {.Consumable = From(ConsumableFeaturesSource{None, "LevelUp"})}).Tags = {{"Tool"}};
        // Pays 5 coins for each level: the third coin of its chain gives 15.
        Define(Coin, {.Collectable = From(CollectableFeaturesSource{None, "Currency", {"Level", "Coins", "5"}})});
    }

    /// Empties `Acts`.
    Steps TakeSteps() {
        Steps steps;
        // The exchange takes the old list out and leaves an empty one in its place. Actions given
        // Acts keep writing to the same shared list, and the next call returns only the steps
        // added since.
        for (const MergeBoardAct& act : std::exchange(*Acts, {})) steps.push_back(act.BoardStepResult);
        return steps;
    }

    void WaitInGarage(VantDuration duration) {
        Player().ActiveMergeBoardId = Garage;
        Advance(duration);
    }

    // The handle is constant but the list behind it is not; it collects the acts of each action
    // that is given it, until TakeSteps empties it.
    const ReturnList<MergeBoardAct> Acts = MakeReturnList<MergeBoardAct>();
};

} // namespace GameLogic
