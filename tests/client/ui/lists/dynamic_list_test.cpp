/*
 * Drives a list of numbers through DynamicListBase and checks where items are laid out, which
 * cells are made, filled and reused, and where scrolling ends. Show replaces the numbers and
 * refreshes the list, which calls Populate; the item classes given there make cells and fill them
 * on demand, counting both in the list. NumberAt then looks at the screen itself, so a hole or a
 * stale cell is noticed whatever the items claim.
 */
#include <QQmlProperty>

#include "client/ui/lists/dynamic_list_base.h"
#include "sdk/core/exceptions.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace testing;

struct Cell : Component {
    // Stays -1 until a cell is filled, which no expected number equals.
    int Shows = -1;
};

/// Lists numbers in cells of 100 by 100, the negative ones in cells of another type.
struct NumberList : DynamicListBase {
    bool Populate() override {
        const auto plain = ClassOf(typeid(int));
        // The two types serve just as distinct keys for the classes; no char is ever listed.
        const auto heading = ClassOf(typeid(char));
        for (const int& number : Numbers) {
            const auto& itemClass = number < 0 ? heading : plain;
            // The item gets the address of the element in Numbers, by which ScrollToItem can find
            // it later, so Numbers must not change without a refresh. The last argument is the
            // sort key: -4 sorts as 4, between 3 and 5.
            AddItem(std::make_shared<DynamicItem>(*this, itemClass, itemClass, &number, std::abs(number)));
        }
        return IsComplete;
    }

    std::shared_ptr<ItemClass<int, Cell>> ClassOf(CellType type) {
        const auto make = [this] {
            ++CellsMade;
            QQuickItem* cell = CreateObject("cell");
            cell->setSize({100, 100});
            return AddComponent<Cell>(cell);
        };
        const auto configure = [this](DynamicItem&, Cell& cell, const int* number, int) {
            cell.Shows = *number;
            Configured.push_back(*number);
        };
        return std::make_shared<ItemClass<int, Cell>>(make, configure, nullptr, type, QSize(100, 100), PerRow);
    }

    std::vector<int> Numbers;
    int PerRow = 1;
    bool IsComplete = true;
    int CellsMade = 0;
    std::vector<int> Configured;
};

class DynamicListTest : public ViewTest {
protected:
    void Show(std::vector<int> numbers, int perRow) {
        _list->Numbers = std::move(numbers);
        _list->PerRow = perRow;
        _list->MarkDirtyAndRefresh();
    }

    void ShowFifty() {
        std::vector<int> numbers(50);
        std::iota(numbers.begin(), numbers.end(), 0);
        Show(numbers, 1);
    }

    void ScrollTo(float y) {
        // A positive y moves the content up, so y is the distance scrolled down from the top. The
        // step lets the list react before anything is read.
        SetAnchoredPosition(_list->Content(), {0, y});
        Step();
    }

    std::vector<Vector2> Positions() const {
        std::vector<Vector2> positions;
        for (const auto& item : _list->Items()) positions.push_back(item->Position());
        return positions;
    }

    /// The number in the cell that lies that far below the view's top.
    int NumberAt(float depth) const {
        for (const Cell* cell : GetComponentsInChildren<Cell>(_list)) {
            // Looks 50 in from the left edge, so it finds the first cell of a row that starts
            // there.
            if (ContainsWorldPoint(cell, {50, 1920 - depth})) return cell->Shows;
        }
        return -1;
    }

    NumberList* _list = AddComponent<NumberList>(Make("ScrollRect { width: 400; height: 300 }"));
};

TEST_F(DynamicListTest, LaysOutSortedRowsThatBreakAtAChangeOfType) {
    // The dotted name needs QQmlProperty, since setProperty does not follow a path into a grouped
    // property.
    QQmlProperty::write(_list, "spacing.vertical", 10);
    QQmlProperty::write(_list, "spacing.horizontal", 20);
    _list->setProperty("padding", QVariant::fromValue(Padding{.Top = 5, .Bottom = 7, .Left = 1, .Right = 2}));
    _list->setProperty("alignment", QVariant::fromValue(DynamicListBase::AlignmentType::Middle));
    Show({5, 1, 2, 3, -4}, 2);
    // Sorted, the rows are 1 2, then 3, -4 and 5 alone, as a change of type ends a row. The first
    // row is 100 + 20 + 100 wide, centred in 400, so its cells centre on 140 and 260. Rows lie 110
    // apart, starting at 5 + 50.
    EXPECT_THAT(Positions(), ElementsAre(IsNear(140, -55), IsNear(260, -55), IsNear(200, -165), IsNear(200, -275),
                                         IsNear(200, -385)));
    // Top padding 5, four rows of 100, three gaps of 10 and bottom padding 7.
    EXPECT_EQ(_list->Content()->height(), 442);

    _list->setProperty("orientation", QVariant::fromValue(DynamicListBase::OrientationType::Horizontal));
    _list->ScrollRect()->SetContentLength(1, 300);
    Show({1, 2, 3}, 2);
    // Now the rows are columns: 210 tall in a height of 300 starts at 45, giving centres at 95 and
    // 205, and the lone 3 sits at 150. The second column centres on 1 + 100 + 20 + 50.
    EXPECT_THAT(Positions(), ElementsAre(IsNear(51, -95), IsNear(51, -205), IsNear(171, -150)));
    EXPECT_EQ(_list->Content()->width(), 223);
}

TEST_F(DynamicListTest, ALongListReusesAScreenfulOfCellsAndLeavesNoHoles) {
    ShowFifty();
    // Small steps, jumps beyond a screenful and both ends are mixed on purpose, since each leaves
    // different cells to reuse. 4700 is the furthest scroll: 50 cells of 100 less the view's 300.
    for (const float y : {0, 150, 50, 0, 250, 130, 2000, 1950, 2080, 4700, 20}) {
        ScrollTo(y);
        for (const float depth : {1, 101, 201, 299}) EXPECT_EQ(NumberAt(depth), static_cast<int>(y + depth) / 100) << y;
    }
    EXPECT_LE(_list->CellsMade, 8);
}

TEST_F(DynamicListTest, CellsAcrossARowShowWhereverTheViewsPivotLies) {
    _list->Object()->setTransformOrigin(QQuickItem::Top);
    Show({1, 2, 3, 4, 5, 6, 7, 8}, 4);
    // Two rows of four fill 400 by 200 of the 400 by 300 view, so all eight cells must be made.
    EXPECT_EQ(_list->CellsMade, 8);
}

TEST_F(DynamicListTest, AnItemThatComesBackWithItsCellIsVisibleAndNotFilledAgain) {
    ShowFifty();
    ScrollTo(50);
    ScrollTo(0);
    ScrollTo(50);
    EXPECT_TRUE(_list->Items()[3]->IsVisible());
    // Number 3 came into view twice but was filled once, so a cell that left the view keeps its
    // content until another item needs it.
    EXPECT_THAT(_list->Configured, ElementsAre(0, 1, 2, 3));
}

TEST_F(DynamicListTest, IndicatorsTellOfLoadingAndOfEmptiness) {
    _list->setProperty("loadingIndicator", QVariant::fromValue(CreateObject("loading")));
    _list->setProperty("emptyListIndicator", QVariant::fromValue(CreateObject("empty")));
    const auto shown = [&] {
        return std::tuple(IsActive(Find("loading")), IsActive(Find("empty")), IsActive(_list->Content()));
    };

    _list->IsComplete = false;
    Show({}, 1);
    // An unfinished list without items shows both indicators at once and hides the content.
    EXPECT_EQ(shown(), std::tuple(true, true, false));
    _list->IsComplete = true;
    Show({1}, 1);
    EXPECT_EQ(shown(), std::tuple(false, false, true));
}

TEST_F(DynamicListTest, ScrollsToTheLastRequestedItem) {
    ShowFifty();
    _list->ScrollToItem(3, true);
    _list->ScrollToItem(&_list->Numbers[49], false);
    // Index 50 is one past the end. It is refused with a warning and does not displace the valid
    // request before it.
    _list->ScrollToItem(50, true);
    Step(3);
    // After three frames the view is still under way, as the second request was not an instant
    // one.
    EXPECT_THAT(_list->ScrollRect()->VerticalNormalizedPosition(), AllOf(Gt(0), Lt(1)));
    Advance(0.1);
    EXPECT_EQ(NumberAt(299), 49);
    EXPECT_THAT(LogWarnings(), ElementsAre("#DLB - ScrollToItem invalid item index 50!"));

    _list->ScrollToItem(7, true);
    Step();
    // The target is item 7's top measured against the last item's top, 49 * 100, and not against
    // the scrollable 4700. Thus the first item maps to the very top and the last to the very
    // bottom.
    EXPECT_NEAR(_list->ScrollRect()->VerticalNormalizedPosition(), 1 - 700.0 / 4900, 1e-4);
}

TEST_F(DynamicListTest, ScrollingToAnItemOfTheOnlyRowGoesToTheTop) {
    // A view shorter than its one row can scroll, but the row has nowhere to scroll to.
    _list->Object()->setHeight(60);
    Show({1, 2, 3}, 3);
    ScrollTo(40);
    // The content is 100 tall in a view of 60, so 40 is the whole way down. With one row the last
    // row's offset is 0, which leaves no ratio to compute, and the top is expected instead.
    ASSERT_EQ(_list->ScrollRect()->VerticalNormalizedPosition(), 0);

    _list->ScrollToItem(1, true);
    Step();
    EXPECT_EQ(_list->ScrollRect()->VerticalNormalizedPosition(), 1);
    EXPECT_THAT(AnchoredPosition(_list->Content()), IsNear(0, 0));
}

TEST(DynamicItemSourceTest, RefusesAnotherClass) {
    const int number = 1;
    EXPECT_THROW(DynamicItemSource(&number).As<char>(), Vantor::InvalidCastException);
    EXPECT_EQ(DynamicItemSource().As<char>(), nullptr);
}

} // namespace
} // namespace Client
