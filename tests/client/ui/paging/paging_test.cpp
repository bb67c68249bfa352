/*
 * Turns pages by swipe, wheel, bullet, timer and call, then compares the page number with the
 * place where the view comes to rest. The second group checks what is added to a plain scroll
 * view: fading edges, an arrow and a text field that can be dragged. Positions are world points,
 * so y 1700 lies 220 below the top of the view, on the pager.
 */
#include "client/ui/paging/paginator.h"
#include "client/ui/paging/scroll_hints.h"
#include "sdk/core/exceptions.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace testing;

class PagerTest : public ViewTest {
protected:
    void AddPages(int count, const QString& qml = "Item { width: 1000; height: 500 }") {
        for (int page = 0; page < count; ++page) _pages->AddPage(Make(qml));
        // Goes back to the first page and lets the snapping finish, so each test starts at rest.
        _pages->SetPage(0);
        Advance(0.2);
    }

    /// Drags, holds still and lets go; gives the page at which the view comes to rest.
    float Swipe(float distance) {
        Press({500, 1700});
        MoveTo({500 + distance, 1700});
        // Holding still lets the speed of the drag die away, so the distance alone decides whether
        // the page turns.
        Step(30);
        Release();
        Advance(0.5);
        // The logical page and the visible one are kept apart, so each swipe checks that they
        // agree.
        EXPECT_NEAR(_snapping->ApproximateElement(), _pages->Page(), 1e-3);
        return std::round(_snapping->ApproximateElement());
    }

    QQuickItem* _pager = Make("Pager { width: 1000; height: 600 }");
    PaginatedScrollRect* _pages = GetComponentInChildren<PaginatedScrollRect>(_pager);
    SnappingScrollRect* _snapping = GetComponentInChildren<SnappingScrollRect>(_pager);
};

TEST_F(PagerTest, ASwipePastTheThresholdTurnsThePage) {
    AddPages(3);
    EXPECT_EQ(Swipe(-100), 0);
    EXPECT_EQ(Swipe(-300), 1);
    // At page width 1000 a swipe of 150 springs back and one of 300 turns the page, so the
    // threshold lies between them.
    EXPECT_EQ(Swipe(150), 1);
    EXPECT_EQ(Swipe(300), 0);

    _snapping->SnapTo(7);
    Advance(0.2);
    // An element beyond the end is clamped to the last of the three.
    EXPECT_EQ(_snapping->ApproximateElement(), 2);
}

TEST_F(PagerTest, TheWheelTurnsWholePagesAndStopsAtTheEnds) {
    AddPages(3);
    // The first pair and the fourth push against an end and must leave the page as it is.
    for (const auto [notches, page] : {std::pair(1, 0), {-1, 1}, {-1, 2}, {-1, 2}, {1, 1}}) {
        TurnWheel({500, 1700}, notches);
        Advance(0.5);
        EXPECT_NEAR(_snapping->ApproximateElement(), page, 1e-3);
    }
}

TEST_F(PagerTest, ASwipeThatBeginsOnAButtonSnapsToo) {
    // The handler on each page receives the press first, yet the drag has to reach the scroll
    // view.
    AddPages(2, "Item { width: 1000; height: 500; PointerEvents {} }");
    EXPECT_EQ(Swipe(-300), 1);
}

TEST_F(PagerTest, PagesWrapAndBulletsShowFromTheSecond) {
    AddPages(1);
    EXPECT_FALSE(IsActive(Find("Bullets")));
    AddPages(2);

    _pages->SetPage(4);
    // Three pages by now, so 4 wraps to 4 - 3 = 1, and -1 below wraps to 2. SnapTo clamps instead.
    EXPECT_EQ(_pages->Page(), 1);
    _pages->SetPage(-1);
    EXPECT_EQ(_pages->Page(), 2);
    Click(ChildAt(Find("Bullets"), 1));
    Advance(0.2);
    EXPECT_EQ(_snapping->ApproximateElement(), 1);
}

TEST_F(PagerTest, TheTimerTurnsPagesOnlyWhileNobodyTouches) {
    AddPages(2);
    _pager->setProperty("turnsByItself", true);
    Advance(2);
    Press({500, 1700});
    Advance(4);
    Release();
    Advance(2.9);
    // The page is due 3 seconds after the release. Neither the 2 seconds before the press nor the
    // 4 of holding count, else it would have turned by now.
    EXPECT_EQ(_pages->Page(), 0);
    Advance(0.2);
    EXPECT_EQ(_pages->Page(), 1);
    Advance(3.1);
    // From the last page the timer goes on to the first.
    EXPECT_EQ(_pages->Page(), 0);
}

using ScrollAddOnsTest = ViewTest;

TEST_F(ScrollAddOnsTest, HintsFollowTheScrollPosition) {
    Make(R"(Item {
        ScrollRect { id: view; objectName: 'view'; width: 400; height: 500; onValueChanged: position => hint.OnScroll(position)
            ScrollRectImageColorLerper { topFadeImage: top; bottomFadeImage: bottom; leftFadeImage: left }
            Item { height: 1500 } }
        ScrollIndicator { id: hint; scrollRect: view; indicatorImage: arrow }
        Item { id: arrow; objectName: 'arrow' }
        Plate { id: top; objectName: 'top' } Plate { id: bottom; objectName: 'bottom' } Plate { id: left; objectName: 'left' } })");
    Step(4);
    EXPECT_TRUE(IsActive(Find("arrow")));
    EXPECT_FALSE(IsActive(Find("left")));
    // At the top there is nothing above to hint at, and without horizontal scrolling the left edge
    // is switched off altogether.
    EXPECT_EQ(Find<Graphic>("top")->Alpha(), 0);

    Find<ScrollRect>("view")->SetVerticalNormalizedPosition(0.025f);
    Step();
    EXPECT_FALSE(IsActive(Find("arrow")));
    EXPECT_EQ(Find<Graphic>("top")->Alpha(), 1);
    // The content can scroll 1500 - 500 = 1000, so 0.025 is 25 pixels from the bottom: near enough
    // for the edge to be half faded and the arrow gone.
    EXPECT_NEAR(Find<Graphic>("bottom")->Alpha(), 0.5, 0.01);
}

TEST_F(ScrollAddOnsTest, FaultsOfSetUpAreNamedAndDoNotUnwindQml) {
    EXPECT_THAT([&] { Make("Item { id: item; ScrollIndicator { indicatorImage: item } }"); },
                ThrowsMessage<Vantor::Exception>(HasSubstr("scrollRect")));

    QQuickItem* view = Make(R"(ScrollRect { id: view; width: 9; height: 9
        ScrollIndicator { id: hint; scrollRect: view; indicatorImage: null }
        PointerEvents { onClicked: { hint.Check(); view.objectName = 'went on' } } })");
    Click(view);
    EXPECT_TRUE(TakeError("'indicatorImage'"));
    // The name is set after the faulty call in the same handler, so it proves that the error was
    // reported without ending the script.
    EXPECT_EQ(NameOf(view), "went on");
}

TEST_F(ScrollAddOnsTest, ATextFieldIsFocusedByATapAndScrollsByADrag) {
    auto* view = RequireComponent<ScrollRect>(Make(R"(ScrollRect { width: 400; height: 500
        TextInput { objectName: 'field'; width: 400; height: 900; ScrollInputFieldFixer {} } })"));
    Step();
    Click({200, 1700});
    EXPECT_TRUE(Find("field")->hasActiveFocus());

    Drag({200, 1600}, {200, 1700});
    EXPECT_FALSE(Find("field")->hasActiveFocus());
    // The drag of 100 out of 900 - 500 = 400 moves the position from 1 to about 0.75.
    EXPECT_LT(view->VerticalNormalizedPosition(), 0.8);

    TouchDown(0, {200, 1500});
    TouchMove(0, {200, 1600});
    Step();
    TouchDown(1, {200, 1650});
    TouchUp(1);
    EXPECT_FALSE(Find("field")->hasActiveFocus()) << "a tap of another finger during a drag";
    TouchUp(0);
    Step();
}

} // namespace
} // namespace Client
