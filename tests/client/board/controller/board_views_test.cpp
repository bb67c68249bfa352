/*
 * Drives a whole board with pointer gestures and debug actions, then compares what the views show
 * with what the model holds. Each test lays out its items with StartOnBoard, disturbs the board
 * during a drag or between visits, and lets it run on where a view needs time to catch up. TypeAt
 * answers for the model, while the controller's ViewAt leads to the view on a cell.
 */
#include <map>
#include <ranges>
#include <set>

#include "client/board/items/board_item_handler.h"
#include "engine/skeleton/skeleton.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using enum ItemType;
using BoardViewsTest = BoardTest;

TEST_F(BoardViewsTest, LosingTheFocusOrPausingSendsTheItemBack) {
    StartOnBoard({{{0, 0}, Wood_01}, {{3, 3}, Wood_01}});
    const auto pause = [&] {
        SetMinimized(true);
        SetMinimized(false);
    };

    // The two lambdas have different types, so both are wrapped in std::function to give the list
    // one element type.
    for (const auto& interrupt : {std::function<void()>([&] { SetFocused(false); }), std::function<void()>(pause)}) {
        Carry({0, 0}, PointOf({2, 3}, {0.4f, 0}));
        interrupt();
        Step(2);
        // The pointer is still down. Had the drag survived the interruption, this move and release
        // would merge the two Wood_01 into a Wood_02 at {3, 3}.
        MoveTo(PointOf({3, 3}));
        LetGo();

        EXPECT_EQ(TypeAt({0, 0}), Wood_01);
        EXPECT_TRUE(SettlesOnModel());
    }
}

TEST_F(BoardViewsTest, ACrateKeepsItsLookEachTimeTheBoardIsBuiltAndNoNeighbourSharesIt) {
    std::vector<Placed> crates;
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 3; ++y) crates.push_back({{x, y}, Wood_01, ItemVisibility::HiddenWithVisibleInside});
    }
    StartOnBoard(crates);
    const auto looks = [&] {
        std::map<Coordinate, QString> skins;
        for (const Placed& crate : crates) {
            for (QQuickItem* part : ChildrenOf(Controller().ViewAt(crate.Cell))) {
                auto* skeleton = qobject_cast<Skeleton*>(part);
                // A crate without a fog skeleton gets no entry, which the size check below turns
                // into a failure.
                if (skeleton && skeleton->Source().endsWith("fog")) skins[crate.Cell] = skeleton->SkinName();
            }
        }
        return skins;
    };
    const std::map<Coordinate, QString> first = looks();
    ASSERT_EQ(first.size(), crates.size());
    for (const auto& [cell, skin] : first) {
        // Looking only towards higher x and y still covers each adjacent pair once, from its lower
        // cell. {6, 2} has neither {7, 2} nor {6, 3}, so it compares nothing.
        for (const Coordinate next : {Coordinate{cell.X + 1, cell.Y}, Coordinate{cell.X, cell.Y + 1}}) {
            if (first.contains(next)) EXPECT_NE(first.at(next), skin) << cell.ToString() << " " << next.ToString();
        }
    }
    // Two skins laid out like a chessboard would already satisfy the neighbour check, so the 21
    // crates must also show at least four.
    EXPECT_GE(std::set<QString>(std::views::values(first).begin(), std::views::values(first).end()).size(), 4u);

    // A board that changed while away is built anew when it shows again.
    for (int visit = 0; visit < 2; ++visit) {
        LeaveBoard();
        // The new item lands on {0, 8}, then {1, 8}, clear of the crates in rows 0 to 2, so the
        // expected looks stay the same.
        Execute(AddItemToBoardDebug(MergeBoardId::Garage, {visit, 8}, Wood_01, ItemVisibility::Visible, false));
        EnterGarage();
        EXPECT_EQ(looks(), first) << "visit " << visit;
    }
}

TEST_F(BoardViewsTest, AnItemThatVanishesFromTheHandEndsTheDrag) {
    StartOnBoard({{{0, 0}, Wood_01}, {{3, 3}, Wood_01}});
    Carry({0, 0}, PointOf({3, 3}));
    Remove({0, 0});
    Step();
    EXPECT_EQ(Marked("MergeIndicator"), Coordinate::Invalid);

    // The pool hands the same view out again while the pointer is still down on it.
    Execute(AddItemToBoardDebug(MergeBoardId::Garage, {5, 5}, Wood_01, ItemVisibility::Visible, false));
    Step();
    // The pointer has not been released since Carry. If the old drag still held the reused view,
    // this release would turn {3, 3} into Wood_02.
    MoveTo(PointOf({3, 3}, {0.1f, 0}));
    LetGo();
    EXPECT_EQ(TypeAt({3, 3}), Wood_01);

    DragItem({5, 5}, {3, 3});
    EXPECT_EQ(TypeAt({3, 3}), Wood_02);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardViewsTest, AnItemSpawnedDuringADragLiesOnTopUntilItEnds) {
    StartOnBoard({{{0, 0}, Wood_01}, {{3, 3}, Flowerpot_05}});
    Carry({0, 0}, PointOf({0, 5}));
    const Coordinate above{3, 2};
    // The spawn needs no tap: the test only waits, with Wood_01 still in hand, until a view
    // appears at {3, 2}.
    ASSERT_TRUE(StepUntil([&] { return Controller().ViewAt(above) != nullptr; }));
    Advance(1.5);
    EXPECT_EQ(Controller().ViewAt(above)->GetBoardDrawOrder(), BoardDrawOrder::DrawOver);

    LetGo();
    // With the drag over, the order by rows applies again, so the view in row 2 comes before the
    // one in row 3.
    EXPECT_LT(SiblingIndex(Controller().ViewAt(above)), SiblingIndex(Controller().ViewAt({3, 3})));
}

} // namespace
} // namespace Client
