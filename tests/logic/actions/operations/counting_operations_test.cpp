/*
 * Checks how required items are counted over several boards and then removed. Both tests share one
 * set of lamps, and see which were taken from what remains on each board.
 */
#include "logic/actions/operations/counting_operations.h"

#include <gmock/gmock.h>

#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/test_items.h"

namespace GameLogic::MasterFunctions {
namespace {

using testing::ElementsAre;

constexpr ItemType Lamp = ItemType::Lamp_01;

/// Two lamps count in the garage, and two on the event board.
class CountingOperations : public LogicTest {
protected:
    CountingOperations() {
        const ItemDefinition& lamp = AddItem(Config(), Lamp);
        SetGarage({{Lamp, ItemVisibility::PartiallyVisible},
                   {Lamp, ItemVisibility::Visible},
                   {Lamp, ItemVisibility::Visible}});
        GenerationContext context(Player());
        // A bubbled lamp, like the partially visible one, cannot be used for a requirement.
        Player().GarageMergeBoard->AddItem({0, 1}, lamp, context, StartTime, ItemVisibility::Visible,
                                           /*isInBubble=*/true);
        Player().EventMergeBoard->AddItem({1, 0}, lamp, context, StartTime);
        Player().EventMergeBoard->AddItem({0, 5}, lamp, context, StartTime);
        AllBoards = Player().GetMergeBoards();
    }

    std::vector<Coordinate> LampsOnEventBoard() {
        return Player().EventMergeBoard->FindAllCoordinatesOfCertainItemType(Lamp);
    }

    std::vector<Ptr<MergeBoard>> AllBoards;
};

TEST_F(CountingOperations, ItemsAreTakenBoardByBoardAndColumnByColumn) {
    // Each entry is compared with the stock by itself: 4 and 4 pass although there are 4 usable
    // lamps, not 8.
    EXPECT_TRUE(AllItemsCanBeFoundFromBoards(AllBoards, {Lamp, Lamp}, {4, 4}));
    // A refusal must take nothing, or the request for 3 below would fall short.
    EXPECT_FALSE(TryToUseRequirements({Lamp}, {5}, StartTime, AllBoards));
    EXPECT_TRUE(TryToUseRequirements({Lamp}, {3}, StartTime, AllBoards));

    // The two left are the partially visible and the bubbled lamp. The third lamp taken came from
    // (0, 5), as column 0 goes before column 1 whatever the row.
    EXPECT_EQ(Player().GarageMergeBoard->CountItemsOfType(Lamp), 2);
    EXPECT_THAT(LampsOnEventBoard(), ElementsAre(Coordinate{1, 0}));
}

TEST_F(CountingOperations, AnOrderChoosesWithinEachBoard) {
    const Shared<MergeItem> preferred = Player().EventMergeBoard->GetItemAtPosition({1, 0});
    // Puts the preferred lamp before all others. The second condition keeps it from sorting before
    // itself, which a strict ordering forbids.
    const auto order = [&](const MergeItem& a, const MergeItem& b) { return &a == preferred.Get() && &b != &a; };
    const std::vector<std::pair<Ptr<const ItemDefinition>, int32_t>> wanted = {{&Config().Items[Lamp], 3}};

    EXPECT_TRUE(TryToUseRequirements(AllBoards, wanted, order, StartTime));

    // The garage gave its two lamps first, so the order decided just the third.
    EXPECT_THAT(LampsOnEventBoard(), ElementsAre(Coordinate{0, 5}));
}

} // namespace
} // namespace GameLogic::MasterFunctions
