/*
 * Drives the example lists and the shop popup prototype through small QML scenes, stepping frames
 * and then reading back items, sizes, positions and logs. The list tests share one fixture, which
 * builds a list around a common cell and reads its visible texts; the label arithmetic is tested
 * without a scene. The popup part adds panes to a pager and checks that the first page stays in
 * view.
 */
#include "client/debug/prototypes/list_examples.h"
#include "client/debug/prototypes/shop_popup_prototype.h"

#include <gmock/gmock.h>

#include "engine/scene/lookup.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using testing::ElementsAre;

// Its 300 by 120 is the base for the sizes expected below, and the button fills the cell, so a
// click on an item lands on it.
constexpr const char* Cell = R"(
    Item {
        width: 300; height: 120
        ListExampleCell { text: label; button: button }
        Label { id: label; anchors.fill: parent }
        ButtonBase { id: button; anchors.fill: parent }
    })";

class ListExamplesTest : public ViewTest {
protected:
    template <class List>
    List* MakeList(const QString& list, const QString& settings = "") {
        // The three-argument form of arg fills all places in one pass, so a percent sign inside
        // the cell or the settings is not taken for a place.
        QQuickItem* view = Make(QString("ScrollRect { width: 1000; height: 1500; horizontal: false; %1 { id: list; "
                                        "itemTemplate: %2\n %3 } }")
                                    .arg(list, Cell, settings));
        return GetComponentInChildren<List>(view, Search::All);
    }

    static std::vector<QString> VisibleTexts(const DynamicListBase& list) {
        std::vector<QString> texts;
        for (const auto& item : list.Items()) {
            // Hidden items are passed over before their instance is read, so the result can be
            // shorter than Items().
            if (item->IsVisible()) texts.push_back(RequireComponent<ListExampleCell>(item->Instance())->Text());
        }
        return texts;
    }
};

TEST_F(ListExamplesTest, TheBasicListShowsItsNumberedItemsOneARow) {
    auto* list = MakeList<BasicDynamicList>("BasicDynamicList", "numItems: 5");
    ASSERT_NE(list, nullptr);
    Step(2);
    ASSERT_EQ(list->Items().size(), 5u);
    EXPECT_THAT(VisibleTexts(*list), ElementsAre("0\nitem0", "1\nitem1", "2\nitem2", "3\nitem3", "4\nitem4"));
    EXPECT_EQ(list->Items()[1]->Size(), QSize(300, 120));
    // y grows upwards here, so a later row has the smaller value.
    EXPECT_LT(list->Items()[1]->Position().y(), list->Items()[0]->Position().y());

    list->Setup({});
    Step(2);
    EXPECT_TRUE(list->Items().empty());
}

TEST_F(ListExamplesTest, AClickExpandsOneItemAtATimeAlongTheListsAxis) {
    auto* list = MakeList<ExpandableDynamicList>("ExpandableDynamicList", "numItems: 6");
    Step(2);
    ASSERT_EQ(list->Items().size(), 6u);
    EXPECT_EQ(VisibleTexts(*list).front(), "0\nrow0\nitem0\nCollapsed");

    const auto expanded = [&] {
        std::vector<bool> flags;
        for (const auto& item : list->Items()) flags.push_back(static_cast<ExpandableItem&>(*item).Expanded());
        return flags;
    };
    Click(list->Items()[1]->Instance());
    Step();
    EXPECT_THAT(expanded(), ElementsAre(false, true, false, false, false, false));
    // Expanding adds to the height alone, along the axis of this vertical list; the width stays
    // 300.
    EXPECT_EQ(list->Items()[1]->Size(), QSize(300, 120 + ExpandableDynamicList::ExpandedExtra));
    EXPECT_EQ(RequireComponent<ListExampleCell>(list->Items()[1]->Instance())->Text(), "1\nrow0\nitem1\nExpanded");

    // With three items a row, index 4 is row 4 / 3 = 1 and item 4 % 3 = 1, hence row1 item1 in the
    // log. Opening it must also close index 1, which is row0 item1.
    Click(list->Items()[4]->Instance());
    Step();
    EXPECT_THAT(expanded(), ElementsAre(false, false, false, false, true, false));
    EXPECT_EQ(list->Items()[1]->Size(), QSize(300, 120));
    EXPECT_THAT(LogLines(), testing::IsSupersetOf({"Expanded item row0\nitem1", "Collapsed item row0\nitem1",
                                                   "Expanded item row1\nitem1"}));
}

TEST(ExpandableListLabelsTest, RowsAndItemsFollowTheCountPerRowEvenWhenItIsZeroOrNegative) {
    EXPECT_THAT(ExpandableDynamicList::Labels(4, 3),
                ElementsAre("row0\nitem0", "row0\nitem1", "row0\nitem2", "row1\nitem0"));
    // A count of zero must not be divided by: all three items stay in row0 and keep counting. With
    // -1, index 2 gives row 2 / -1 = -2 and item 2 % -1 = 0.
    EXPECT_THAT(ExpandableDynamicList::Labels(3, 0), ElementsAre("row0\nitem0", "row0\nitem1", "row0\nitem2"));
    EXPECT_THAT(ExpandableDynamicList::Labels(3, -1), ElementsAre("row0\nitem0", "row-1\nitem0", "row-2\nitem0"));
}

} // namespace
} // namespace Client

namespace Client {
namespace {

class ShopPopupPrototypeTest : public ViewTest {};

TEST_F(ShopPopupPrototypeTest, EachPaneIsAPageAndTheFirstPageIsShown) {
    QQuickItem* root = Make(R"(
        Item {
            width: 800; height: 600
            Pager { id: pager; anchors.fill: parent }
            ShopPopupPrototype {
                paginatedScrollRect: pager.pages
                horizontalPane: Item { width: 800; height: 500; LayoutPanePrototype {} }
            }
        })");
    auto* prototype = GetComponentInChildren<ShopPopupPrototype>(root, Search::All);
    ASSERT_NE(prototype, nullptr);
    prototype->AddHorizontalPane();
    prototype->AddHorizontalPane();
    Step(2);
    EXPECT_EQ(GetComponentsInChildren<LayoutPanePrototype>(root, Search::All).size(), 2u);
    EXPECT_EQ(GetComponentInChildren<PaginatedScrollRect>(root, Search::All)->Page(), 0);
}

} // namespace
} // namespace Client
