/*
 * Tests the basic controls on scenes written in QML: how popups, captions, tabs, switches, sliders
 * and progress bars look, grow and take presses. Two tests are about drawing: a still popup must
 * cause no new frames, and a change on a panel must repaint neither what the panel hides nor leave
 * old pixels behind. For the latter, PaintCounter is put beneath the panel's content and counts
 * how often the renderer paints it.
 */
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QScreen>

#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/label.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;

/// Counts how often the software renderer has it paint its area, which it leaves as it is.
class PaintCounter : public QQuickItem {
public:
    // Qt asks an item for a paint node only when this flag is set.
    explicit PaintCounter(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

    int Paints = 0;

protected:
    // The node is made once and handed back by the scene graph on later calls, when only its
    // rectangle is brought up to date.
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        auto* node = old ? static_cast<Node*>(old) : new Node(Paints);
        node->Rect = boundingRect();
        node->markDirty(QSGNode::DirtyMaterial);
        return node;
    }

private:
    struct Node : QSGRenderNode {
        explicit Node(int& paints) : Paints(paints) {}
        QRectF rect() const override { return Rect; }
        // Promises that nothing is painted outside rect(), so the renderer need not reckon with
        // changes anywhere else in the window.
        RenderingFlags flags() const override { return BoundedRectRendering; }
        void render(const RenderState*) override { ++Paints; }
        // Refers to the item's own count, so that a test can read it there; the item must live as
        // long as its node.
        int& Paints;
        QRectF Rect;
    };
};

class KitTest : public ViewTest {
protected:
    void ShowGallery() {
        // Shows controls in contrasting states side by side: on and off, locked, too dear, with
        // text too long for its place, and with sprites, links and several scripts in one line.
        // The round buttons pick their tone by index, so the lists of symbols and tones must stay
        // equally long, at seven each.
        Make(R"(Rectangle {
            anchors.fill: parent
            color: "#8fbf6a"
            PopupFrame {
                title: "The Garden Shed"
                Row {
                    spacing: Theme.gap
                    Counter { icon: "icons/coin"; text: "12,480"; width: 250 }
                    Counter { icon: "icons/diamond"; text: "95"; width: 250 }
                    Counter { icon: "icons/clock"; text: "2h 15m"; width: 250 }
                }
                Heading { text: "Tidy up the terrace" }
                BodyText {
                    width: parent.width
                    text: "Merge <color=#d23c35>two brooms</color> to earn <sprite name=\"Gold\"> 25 and <sprite=0> 10 🌻. "
                        + "Read the <link=\"terms\"><u>terms</u></link>, <i>s'il vous plaît</i>. Привет 庭"
                }
                Well {
                    width: parent.width; height: 190
                    Row {
                        anchors.centerIn: parent; spacing: Theme.gap
                        Card { width: 150; height: 150; Icon { anchors.centerIn: parent; size: 110; source: "glyph:🌻" } Badge { x: 110; y: -18; text: "3" } }
                        Card { width: 150; height: 150; Icon { anchors.centerIn: parent; size: 110; source: "icons/gift" } Badge { x: 125; y: -10 } }
                        Card { width: 150; height: 150; Icon { anchors.centerIn: parent; size: 110; source: "icons/gift"; flat: true; color: Theme.hollowShade } }
                        Card { width: 150; height: 150; Icon { anchors.centerIn: parent; size: 110; source: "symbols/ring"; color: Theme.blue.base; fillMethod: Fill.Radial; fillAmount: 0.7 } }
                    }
                }
                Row {
                    Repeater {
                        model: ["coin", "diamond", "energy", "star", "check", "lock", "clock", "info", "warning", "mail"]
                        Icon { size: 80; source: "icons/" + modelData }
                    }
                }
                ProgressBar { width: parent.width; value: 0.62; text: "62/100" }
                Row {
                    spacing: Theme.gap
                    Slider { width: 340; value: 0.4; tone: Theme.gold }
                    Switch { isOn: true }
                    Switch {}
                    CheckBox { isOn: true }
                }
                Row {
                    spacing: Theme.smallGap
                    Tab { text: "Items"; isOn: true }
                    Tab { text: "Offers" }
                    Tab { text: "A very long tab" }
                }
                Row {
                    spacing: Theme.smallGap
                    Repeater {
                        model: ["plus", "info", "gear", "back", "home", "music", "refresh"]
                        RoundButton { symbol: "symbols/" + modelData; tone: [Theme.green, Theme.blue, Theme.wood, Theme.gold, Theme.teal, Theme.purple, Theme.red][index] }
                    }
                }
                Row {
                    spacing: Theme.smallGap
                    PriceButton { width: 260; text: "25"; caption: "Speed up"; tone: Theme.blue }
                    PriceButton { width: 260; text: "1,200"; icon: "icons/coin"; affordable: false }
                    Button { width: 260; text: "Locked"; interactable: false }
                }
                Button { text: "Collect"; icon: "icons/star" }
                Caption { text: "Offer ends in 3 days" }
            }
        })");
        Step(2);
    }
};

// For the picture under OpenGL, run it with QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=rhi QSG_RENDER_LOOP=basic.
TEST_F(KitTest, EveryControlLoadsAndAStillPopupIsNotRedrawn) {
    ShowGallery();
    const QImage picture = Screenshot("kit");
    EXPECT_GT(picture.pixelColor(picture.width() / 9, picture.height() / 2).lightness(), 200) << "the panel's paper";
    // The green behind the popup has a lightness of about 148, from (191 + 106) / 2, so a value
    // below 70 shows that it has been dimmed.
    EXPECT_LT(picture.pixelColor(5, 5).lightness(), 70) << "the dimmed background";

    // Takes ten steps and counts those that led to a drawn frame.
    const auto run = [&] {
        int frames = 0;
        for (int i = 0; i < 10; ++i) {
            Step();
            frames += Draw();
        }
        return frames;
    };
    // The first ten steps may still draw while the popup settles, so their count is dropped; after
    // them nothing moves and no frame is due.
    run();
    EXPECT_EQ(run(), 0);

    // A held button changes its look, so frames must be drawn again. This shows that the zero
    // above did not come from a count that never rises.
    Press(WorldPosition(Find("CloseButton")));
    EXPECT_GT(run(), 0);
}

TEST_F(KitTest, PopupFrameGrowsWithItsContentAndReportsItsCloseButton) {
    QQuickItem* frame = Make(R"(PopupFrame {
        property int closes: 0
        onCloseClicked: ++closes
        Item { objectName: "Content"; width: 100; height: 100 }
    })");
    Step();
    const qreal height = Find("Panel")->height();
    Find("Content")->setHeight(400);
    Step();
    // The content grew from 100 to 400, and the panel has to grow by the same 300, its margins
    // unchanged.
    EXPECT_EQ(Find("Panel")->height(), height + 300);
    EXPECT_NEAR(WorldPosition(Find("Content")).x(), 540, 0.5);

    Click("CloseButton");
    EXPECT_EQ(frame->property("closes"), 1);
}

// A still panel's paper tells the software renderer what it hides: the frame beneath it is not painted again for a
// change on the paper. The rows on the paper grow, move and go, and the panel grows in as it opens, and
// none of them may leave its old pixels behind on the patched window.
TEST_F(KitTest, APanelHidesWhatLiesBeneathAndItsChangingRowsLeaveNoOldPixels) {
    // One number, t, drives all the changes. From 0 to 6 the gold card shrinks from 560 to 200,
    // the blue one slides from -200 to 160, and the red one is gone from 3 on, which moves what
    // lies below it.
    QQuickItem* scene = Make(R"(Rectangle {
        id: scene
        property real t
        anchors.fill: parent
        color: "#8fbf6a"
        PopupFrame {
            title: "The Garden Shed"
            Heading { objectName: "Changing"; text: "Tidy up" }
            Card { width: 600; height: 560 - 60 * scene.t; tone: Theme.gold }
            Card { width: 600; height: 400; visible: scene.t < 3; tone: Theme.red }
            Item {
                width: 600; height: 400
                Card { x: 60 * scene.t - 200; width: 600; height: 400; tone: Theme.blue }
            }
        }
    })");
    // Where the frame's own wood lies, beneath the paper.
    QQuickItem* panel = Find("Panel");
    auto* beneath = new PaintCounter(panel);
    beneath->setSize(panel->size());
    // Placed before the panel's first child, the counter lies under everything on the panel, the
    // paper included. The panel is its parent and deletes it.
    beneath->stackBefore(panel->childItems().front());
    QQuickWindow& window = App().Window();
    // Sends the window the event with which the platform asks for a frame, so the picture is drawn
    // at once and in the ordinary way, with only the changed parts painted again.
    const auto drawFrame = [&] {
        Step();
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &draw);
    };
    for (int frame = 0; frame < 3; ++frame) drawFrame();

    const int before = beneath->Paints;
    // The counter must have been painted at least once, or finding it unchanged after the next
    // frame would prove nothing.
    ASSERT_GT(before, 0);
    Find("Changing")->setProperty("text", "Tidy up the terrace");
    drawFrame();
    EXPECT_EQ(beneath->Paints, before) << "painted beneath the paper";

    for (int t = 0; t <= 6; ++t) {
        scene->setProperty("t", t);
        // Grows from 0.7 to full size at t = 3 and stays there, so the last frames change the rows
        // alone.
        panel->setScale(std::min(1.0, 0.7 + 0.1 * t));
        drawFrame();
    }
    // The window holds what seven patched frames have left on it, and the screenshot is the same
    // scene to compare it with. Both get one format, so that their pixels can be compared.
    const QImage patched = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = Screenshot().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(patched.size(), whole.size());
    // Grey values up to 16 apart pass as equal, which allows for slight differences at smoothed
    // edges. Old pixels left by a moved card would differ by more and be counted.
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x)
            differing += std::abs(qGray(patched.pixel(x, y)) - qGray(whole.pixel(x, y))) > 16;
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(KitTest, ALongCaptionTakesASecondLineInsteadOfShrinkingAway) {
    Make(R"(Column {
        Button { objectName: "Short"; width: 260; text: "Free" }
        Button { objectName: "Long"; width: 260; text: "Jetzt kostenlos sammeln" }
    })");
    Step();
    const auto* shortCaption = Find("Short")->findChild<Label*>();
    const auto* longCaption = Find("Long")->findChild<Label*>();
    // The short caption has its natural height, so it is a true measure of one line for the checks
    // below.
    EXPECT_EQ(shortCaption->height(), shortCaption->implicitHeight());
    EXPECT_GT(longCaption->height(), 1.5 * shortCaption->height());
    // The second line must still fit within the button.
    EXPECT_LT(longCaption->height(), Find("Long")->height());
}

TEST_F(KitTest, TabsOfAGroupKeepExactlyOneOn) {
    Make(R"(Item {
        ToggleGroup { id: tabs }
        Tab { objectName: "A"; group: tabs; isOn: true }
        Tab { objectName: "B"; group: tabs; y: 200 }
        Switch { objectName: "Free"; y: 400; isOn: true }
    })");
    Click("B");
    // Clicking the tab that is already on must not turn it off, as the group would then have none.
    // The switch belongs to no group and can be turned off freely.
    Click("B");
    Click("Free");
    EXPECT_FALSE(Find<Toggle>("A")->IsOn());
    EXPECT_TRUE(Find<Toggle>("B")->IsOn());
    EXPECT_FALSE(Find<Toggle>("Free")->IsOn());

    // The switch is off at once, but its knob takes a moment to slide over.
    Advance(0.2);
    EXPECT_EQ(Find("Free")->property("onAmount"), 0);
}

TEST_F(KitTest, SliderFollowsADragAndAProgressBarLetsPressesThrough) {
    QQuickItem* root = Make(R"(Pressable {
        property int clicks: 0
        onClicked: ++clicks
        anchors.fill: parent
        Slider { objectName: "Slider"; x: 100; width: 484; value: 15; minValue: 10; maxValue: 20 }
        ProgressBar { objectName: "Bar"; y: 900; x: 260; value: 0.25 }
    })");
    auto* slider = Find<Slider>("Slider");
    // 15 lies halfway between 10 and 20, so the knob stands in the middle and the drags below can
    // start there.
    EXPECT_EQ(slider->NormalizedValue(), 0.5f);

    const Vector2 middle = WorldPosition(slider);
    Drag(middle, middle + Vector2(100, 0));
    // 100 units added 2.5, a quarter of the range, so the whole travel is 400 units, 84 less than
    // the slider's width.
    EXPECT_NEAR(slider->Value(), 17.5, 0.01);
    // 300 units to the left of the middle is beyond the end of that travel, 200 away, and the
    // value stops at minValue.
    Drag(middle, middle - Vector2(300, 0));
    EXPECT_EQ(slider->Value(), 10);

    // The bar is a Slider as well, but takes no presses: its value stays and the click reaches the
    // surface behind it. That single click also shows that the drags on the real slider did not
    // get through.
    Click("Bar");
    EXPECT_EQ(Find<Slider>("Bar")->Value(), 0.25f);
    EXPECT_EQ(root->property("clicks"), 1);
}

} // namespace
} // namespace Client
