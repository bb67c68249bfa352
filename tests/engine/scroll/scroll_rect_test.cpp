#include "engine/scroll/scroll_rect.h"

#include "tests/support/engine/engine_test.h"

namespace Engine {
namespace {

/// A view 500 high at the top of the screen, onto 2500 of content.
class ScrollRectTest : public EngineTest {
protected:
    float Scrolled() const { return AnchoredPosition(_view->Content()).y(); }

    ScrollRect* _view = RequireComponent<ScrollRect>(Make(R"(ScrollRect { width: 400; height: 500
        PointerEvents {}
        Column { objectName: 'column'; Repeater { model: 5; Item { width: 400; height: 500 } } } })"));
};

TEST_F(ScrollRectTest, FollowsADragAndCoastsToRest) {
    EXPECT_TRUE(GetComponent<IPointerHandler>(_view));
    EXPECT_THAT(_view->NormalizedPosition(), IsNear(0, 1));
    Vector2 announced;
    const auto listening = _view->ValueChanged.Subscribe([&](Vector2 position) { announced = position; });

    Press({200, 1500});
    MoveTo({250, 1700});
    Step(60);
    Release();
    Step();
    EXPECT_THAT(AnchoredPosition(_view->Content()), IsNear(0, 200));
    EXPECT_THAT(announced, IsNear(0, 0.9f));

    Drag({200, 1500}, {200, 1700});
    Advance(5);
    EXPECT_GT(Scrolled(), 700);
    EXPECT_TRUE(_view->Velocity().isNull());
}

TEST_F(ScrollRectTest, AnEndGivesAndSpringsBack) {
    Drag({200, 1900}, {200, 1500});
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-400)));
    Advance(1);
    EXPECT_EQ(Scrolled(), 0);

    TurnWheel({200, 1700}, -100);
    EXPECT_EQ(Scrolled(), 2000);
}

TEST_F(ScrollRectTest, ScrollsToContentAddedInTheSameFrame) {
    CreateObject("more", Find("column"))->setSize({400, 300});
    _view->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Scrolled(), 2300);
}

/// A strip of pages 200 high at the top of a list 500 high, which is at the top of the 1920 of the screen.
class ScrollRectNestingTest : public EngineTest {
protected:
    float ListScrolled() const { return AnchoredPosition(_list->Content()).y(); }
    float StripScrolled() const { return AnchoredPosition(_strip->Content()).x(); }

    ScrollRect* _list = RequireComponent<ScrollRect>(Make(R"(ScrollRect { width: 400; height: 500
        Column {
            ScrollRect { objectName: 'strip'; width: 400; height: 200; horizontal: true; vertical: false
                Row { Repeater { model: 3; Item { width: 400; height: 200 } } } }
            Repeater { model: 4; Item { width: 400; height: 500 } } } })"));
    ScrollRect* _strip = Find<ScrollRect>("strip");
};

TEST_F(ScrollRectNestingTest, AStripLeavesTheListADragThatGoesMostlyAcrossIt) {
    Drag({200, 1760}, {240, 1910});
    Advance(2);
    EXPECT_GT(ListScrolled(), 100) << "mostly upwards: the list scrolls";
    EXPECT_EQ(StripScrolled(), 0);

    _list->SetVerticalNormalizedPosition(1);
    Drag({300, 1820}, {100, 1880});
    Advance(2);
    EXPECT_LT(StripScrolled(), -100) << "mostly sideways: the strip scrolls";
    EXPECT_EQ(ListScrolled(), 0);
}

/// A list 600 high, 700 from the top of the screen, whose first row is a strip of two red pages 200 high, each
/// painted inside an item that clips, as a card clips its picture.
class ScrollRectClipTest : public EngineTest {
protected:
    /// The red pixels of the window, which the strip alone paints.
    int RedPixels() {
        const QImage picture = Screenshot();
        int red = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) red += picture.pixel(x, y) == qRgb(255, 0, 0);
        }
        return red;
    }

    ScrollRect* _list = RequireComponent<ScrollRect>(Make(R"(ScrollRect { y: 700; width: 400; height: 600
        Column {
            ScrollRect { objectName: 'strip'; width: 400; height: 200; horizontal: true; vertical: false
                Row { Repeater { model: 2; Item { width: 400; height: 200; clip: true
                    Rectangle { anchors.fill: parent; color: 'red' } } } } }
            Item { width: 400; height: 2000 } } })"));
    ScrollRect* _strip = Find<ScrollRect>("strip");
};

TEST_F(ScrollRectClipTest, AViewScrolledOutOfTheListDrawsNothingAroundIt) {
    EXPECT_GT(RedPixels(), 0);
    // The content is 2200 long, of which 600 show: 300 down, the strip lies wholly above the list.
    _list->SetVerticalNormalizedPosition(1 - 300.0f / 1600);
    Step();
    EXPECT_EQ(RedPixels(), 0);
    _strip->SetHorizontalNormalizedPosition(0.5f);
    Step();
    EXPECT_EQ(RedPixels(), 0) << "a page that moves in a view that lies out of sight";

    _list->SetVerticalNormalizedPosition(1);
    Step();
    EXPECT_GT(RedPixels(), 0) << "back in sight";
}

} // namespace
} // namespace Engine
