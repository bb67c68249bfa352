/*
 * Feeds simulated mouse and finger input into a scene with one list and one button, and checks
 * which object hears what, and in which order. The listener components write a line per callback
 * into one shared journal, so an expected journal fixes the order between objects as well as
 * within one. News() hands over the lines since it was last called, so each comparison covers only
 * the steps just before it.
 */
#include "tests/engine/scene/probe.h"

namespace Engine {
namespace {

using namespace testing;

struct Listener : Component {
    explicit Listener(std::shared_ptr<Journal> journal) : Log(std::move(journal)) {}

    // Finger 1 pressing the button gives "button down #1". The mouse pointer gets no number, and a
    // trailing * means that the event's Dragging flag was set.
    void Note(const char* what, const PointerEvent& event) {
        const std::string finger = event.PointerId == MousePointerId ? "" : " #" + std::to_string(event.PointerId);
        Log->push_back(NameOf(this) + " " + what + finger + (event.Dragging ? "*" : ""));
    }

    std::shared_ptr<Journal> Log;
};

struct PressListener : Listener, IPointerHandler {
    using Listener::Listener;
    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
    void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
};

struct DragListener : Listener, IDragHandler {
    using Listener::Listener;
    void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnEndDrag(const PointerEvent& event) override { Note("end", event); }
};

struct HoverListener : Listener, IHoverHandler {
    using Listener::Listener;
    void OnPointerEnter(const PointerEvent& event) override { Note("enter", event); }
    void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }
};

/// A list that fills the screen, with a button at its bottom left.
class PointerTest : public ProbeTest {
protected:
    PointerTest() {
        // Item y grows downwards but pointer y grows upwards: the button spans 1720 to 1920 from
        // the top, so a pointer at (100, 100) hits it and one at (500, 500) hits the list. The
        // button is the list's child and handles no drags, so a drag that begins on it goes to the
        // list.
        Make(
            "Item { objectName: 'list'; anchors.fill: parent; Item { objectName: 'button'; y: 1720; width: 200; "
            "height: 200 } }");
        AddComponent<DragListener>(Find("list"), _journal);
        AddComponent<PressListener>(Find("button"), _journal);
    }
};

TEST_F(PointerTest, AMoveBelowTheThresholdStillClicksAndABiggerOneHandsThePressToTheDrag) {
    Drag({100, 100}, {110, 100}, 1);
    EXPECT_EQ(News(), (Journal{"button down", "button up", "button click"}));

    // 10 units stayed a click, 40 do not. The button gets its up before the first drag, already
    // marked as dragging, and no click follows.
    Drag({100, 100}, {140, 100}, 2);
    EXPECT_EQ(News(), (Journal{"button down", "list begin*", "button up*", "list drag*", "list drag*", "list end*"}));
}

TEST_F(PointerTest, HoveringFollowsAFreePointerAndCatchesUpWithAHeldOneAtItsRelease) {
    AddComponent<HoverListener>(Find("button"), _journal);
    MoveTo({100, 100});
    MoveTo({500, 500});
    EXPECT_EQ(News(), (Journal{"button enter", "button exit"}));

    // The held pointer crosses the button twice without an enter or exit. Only after the drag's
    // end does the button hear that the pointer now rests on it.
    Press({500, 500});
    MoveTo({100, 100});
    MoveTo({500, 500});
    MoveTo({100, 100});
    Release();
    EXPECT_EQ(News(), (Journal{"list begin*", "list drag*", "list drag*", "list drag*", "list end*", "button enter"}));
}

TEST_F(PointerTest, AReleaseElsewhereIsNoClick) {
    // Ten units are too few for a drag, but they cross the button's right edge at 200, so it hears
    // the up without a click.
    Drag({195, 100}, {205, 100}, 1);
    EXPECT_EQ(News(), (Journal{"button down", "button up"}));
}

TEST_F(PointerTest, OnlyTheTopmostHitTargetHears) {
    // The flag says whether the cover keeps the click from the button. In the row with scale 2 the
    // child reaches from 540 - 2 * 270 = 0 to 540 - 2 * 70 = 400 and hides the button; unscaled it
    // would start at 270 and miss it.
    const std::pair<const char*, bool> covers[] = {
        {"Item { anchors.fill: parent }", false},
        {"Item { anchors.fill: parent; SceneObject.hitTarget: true }", true},
        {"Item { anchors.fill: parent; SceneObject.hitTarget: true; z: -1 }", false},
        {"Item { anchors.fill: parent; SceneObject.hitTarget: true; scale: 0 }", false},
        {"Item { scale: 0; Item { width: 1080; height: 1920; SceneObject.hitTarget: true } }", false},
        {"Item { x: 540; scale: 2; Item { x: -270; width: 200; height: 1920; SceneObject.hitTarget: true } }", true},
        {"Item { anchors.fill: parent; enabled: false; PointerEvents {} }", true},
        {"Item { anchors.fill: parent; PointerEvents { enabled: false } }", false},
        {"Item { SceneObject.ignoresPointer: true; Item { width: 1080; height: 1920; PointerEvents {} } }", false},
        {"Item { clip: true; Item { width: 1080; height: 1920; PointerEvents {} } }", false},
    };
    for (const auto& [qml, blocks] : covers) {
        QQuickItem* cover = Make(qml);
        Click("button");
        EXPECT_EQ(News().empty(), blocks) << qml;
        // Switched off so that the next row's cover is tested alone.
        SetActive(cover, false);
    }
}

TEST_F(PointerTest, FingersAreNumberedFromZeroAndCanBeLimitedToOne) {
    TouchDown(7, {50, 50});
    TouchDown(9, {150, 150});
    TouchUp(7);
    TouchUp(9);
    EXPECT_EQ(News(), (Journal{"button down #0", "button down #1", "button up #0", "button click #0", "button up #1",
                               "button click #1"}));

    // The second finger lands on the button but leaves no line, while the first drags on as #0, a
    // number free again since the earlier touches ended.
    Input::SetMultiTouchEnabled(false);
    TouchDown(1, {500, 500});
    TouchDown(2, {150, 150});
    TouchMove(1, {600, 500});
    TouchUp(2);
    TouchUp(1);
    EXPECT_EQ(News(), (Journal{"list begin #0*", "list drag #0*", "list end #0*"}));
}

TEST_F(PointerTest, EachPressRemembersWhatItHitUntilItEnds) {
    TouchDown(3, {100, 100});
    TouchDown(4, {500, 500});
    // Asked by finger number, not by the device's id: touch 3 is finger 0.
    EXPECT_EQ(Input::HitAtPress(0), Find("button"));
    EXPECT_EQ(Input::HitAtPress(1), Find("list"));
    TouchUp(3);
    EXPECT_EQ(Input::HitAtPress(0), nullptr);
    TouchUp(4);
    Press({100, 100});
    EXPECT_EQ(Input::HitAtPress(MousePointerId), Find("button"));
    Release();
    EXPECT_EQ(Input::HitAtPress(MousePointerId), nullptr);
    News();
}

TEST_F(PointerTest, AnObjectMayVanishInTheMiddleOfAPress) {
    Press({100, 100});
    // The button goes with its parent, so the move and the release that follow reach no listener.
    DestroyObject(Find("list"));
    Step();
    MoveTo({300, 300});
    Release();
    EXPECT_EQ(News(), Journal{"button down"});
}

TEST_F(PointerTest, QtsOwnItemsGetTheirPresses) {
    QQuickItem* field = Make("TextInput { width: 500; height: 100 }");
    Click(field);
    TypeText("Ada");
    EXPECT_EQ(field->property("text").toString(), "Ada");

    Click("button");
    EXPECT_FALSE(field->hasActiveFocus());
}

TEST_F(PointerTest, TheBackKeyCountsForOneFrame) {
    PressBackKey();
    EXPECT_TRUE(Input::BackKeyPressed());
    Step();
    EXPECT_FALSE(Input::BackKeyPressed());
}

} // namespace
} // namespace Engine
