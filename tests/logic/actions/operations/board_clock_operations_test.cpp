/*
 * Checks the operations that recharge a producer, pause and unpause boards, and skip time on one
 * board or all. Producers on the garage and event boards show through their activation state which
 * boards an operation reached.
 */
#include "logic/actions/operations/board_clock_operations.h"
#include "logic/board/behaviours/activation.h"
#include "tests/logic/actions/board/board_action_test.h"

namespace GameLogic {
namespace {

using namespace MasterFunctions;

using BoardClockOperations = BoardActionTest;

TEST_F(BoardClockOperations, TheDirectorRechargesAProducerAndMayKeepItPaused) {
    const MergeItem& producer = Place(Here, Producer);
    Place(There, Wood_01);
    // An item that is no producer, an empty cell and a cell off the board all give false.
    for (const Coordinate cell : {There, Vacant, OffBoard}) {
        EXPECT_FALSE(TryToMakeDirectorControlledItemActivable(Board(), cell, Start, /*keepPaused=*/true));
    }

    PauseAllBoardItems(Board());
    EXPECT_TRUE(TryToMakeDirectorControlledItemActivable(Board(), Here, Start, /*keepPaused=*/true));
    EXPECT_TRUE(producer.Activation().ActivationPaused());

    UnpauseAllBoardItems(Board());
    WaitInGarage(Seconds(1));
    // One second is enough because the recharge was kept through the pause.
    EXPECT_TRUE(producer.Activation().CanBeActivated());
}

TEST_F(BoardClockOperations, TimeIsSkippedOnTheNamedBoardOrOnAll) {
    const MergeItem& inGarage = Place(Here, Producer);
    const MergeItem& inEvent = *Player().EventMergeBoard->AddItem(Here, Definition(Producer), Context, Start);

    SkipGameTime(Minutes(1), Player(), Garage);
    SkipGameTime(Minutes(1), Player(), Nowhere);
    SkipGameTimeDebug(Minutes(2), Player());

    // The garage skipped 1 + 2 minutes and the event board 2, so a step due after 4 minutes is 1
    // and 2 minutes away. Skipping on Nowhere adds nothing.
    EXPECT_EQ(inGarage.Activation().HowFarIsNextActivationStorageFillStep(Start), Minutes(1));
    EXPECT_EQ(inEvent.Activation().HowFarIsNextActivationStorageFillStep(Start), Minutes(2));
}

} // namespace
} // namespace GameLogic
