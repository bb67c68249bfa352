/*
 * Pins down the order in which components wake, start, update and die, and how lookups, templates
 * and scene loads fit into that order. Probes write every callback into one shared journal, and a
 * test compares what was added since it last asked, so an expected list fixes the order across
 * objects as well as within one. Waking and enabling happen at once when an object becomes active
 * through the engine; starting and updating need a Step, which runs one frame. Destruction and
 * loads asked for inside a frame are carried out at its end.
 */
#include "engine/app/screen.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/scenes.h"
#include "sdk/core/exceptions.h"
#include "tests/engine/scene/probe.h"

namespace Engine {
namespace {

using namespace testing;
using LifeCycleTest = ProbeTest;

TEST_F(LifeCycleTest, WakesWhenFirstActiveAndStartsBeforeUpdating) {
    QQuickItem* root = Make("Item { objectName: 'a'; visible: false; Item { objectName: 'b' } }");
    Watch(Find("b"));
    Watch(root);
    Step();
    EXPECT_THAT(News(), IsEmpty());

    SetActive(root, true);
    // The child was watched first, yet the parent wakes first: the order follows the tree. Both
    // notes arrive before any frame has run.
    EXPECT_EQ(News(), (Journal{"a awake", "a enable", "b awake", "b enable"}));
    Step();
    EXPECT_EQ(News(), (Journal{"a start", "b start", "a update", "b update", "a late", "b late"}));

    SetActive(root, false);
    Step();
    SetActive(root, true);
    // Waking happens once, so a second activation only enables.
    EXPECT_EQ(News(), (Journal{"a disable", "b disable", "a enable", "b enable"}));
}

TEST_F(LifeCycleTest, ALateStarterUpdatesInItsPlaceOfWakingAndAStartMayWakeOthers) {
    Watch(CreateObject("a"));
    Probe* late = Watch(CreateObject("b"));
    late->SetEnabled(false);
    QQuickItem* sleeper = CreateObject("c");
    SetActive(sleeper, false);
    Watch(sleeper);
    // The object woken by this start still joins the running frame: it starts before the first
    // update and then updates last, since it woke last.
    Watch(CreateObject("d"), {{"start", [&](Probe&) { SetActive(sleeper, true); }}});
    News();

    Step();
    EXPECT_EQ(News(), (Journal{"a start", "d start", "c awake", "c enable", "c start", "a update", "d update",
                               "c update", "a late", "d late", "c late"}));
    late->SetEnabled(true);
    Step();
    // It woke second but starts only now. Its updates come between those of a and d, where its
    // waking put it, and not at the end.
    EXPECT_EQ(News(), (Journal{"b enable", "b start", "a update", "b update", "d update", "c update", "a late",
                               "b late", "d late", "c late"}));
}

TEST_F(LifeCycleTest, EachUpdateStepRunsEveryFrameWithoutTheOther) {
    struct Counter : Component {
        int Updates = 0;
        int LateUpdates = 0;
    };
    // A probe overrides both steps, so it could not show that a component with just one of them is
    // still called.
    struct UpdatesOnly : Counter {
        void Update() override { ++Updates; }
    };
    struct LateOnly : Counter {
        void LateUpdate() override { ++LateUpdates; }
    };
    auto* updates = AddComponent<UpdatesOnly>(CreateObject("a"));
    auto* lates = AddComponent<LateOnly>(CreateObject("b"));
    for (int frame = 0; frame < 3; ++frame) Step();
    EXPECT_EQ(updates->Updates, 3);
    EXPECT_EQ(lates->LateUpdates, 3);

    // A pause does not lose them.
    updates->SetEnabled(false);
    // One is paused through the component and the other through its object. Three frames, one
    // missed and one more make four.
    SetActive(lates->Object(), false);
    Step();
    updates->SetEnabled(true);
    SetActive(lates->Object(), true);
    Step();
    EXPECT_EQ(updates->Updates, 4);
    EXPECT_EQ(lates->LateUpdates, 4);
}

TEST_F(LifeCycleTest, FollowsVisibilityThatQmlChanges) {
    QQuickItem* item = Make("Item { objectName: 'a'; property bool shown: false; visible: shown }");
    Watch(item);
    // The binding changes the visibility without a call to SetActive, and the engine must notice
    // it by itself.
    item->setProperty("shown", true);
    Step();
    EXPECT_EQ(News(), (Journal{"a awake", "a enable", "a start", "a update", "a late"}));
}

TEST_F(LifeCycleTest, AnObjectMaySwitchItselfOffWhileWaking) {
    QQuickItem* item = CreateObject("a");
    Watch(item, {{"awake", [](Probe& probe) { SetActive(&probe, false); }}});
    Step();
    // Switched off before it was enabled, it notes neither an enable nor a disable, and the frame
    // does not start it.
    EXPECT_EQ(News(), Journal{"a awake"});

    SetActive(item, true);
    EXPECT_EQ(News(), Journal{"a enable"});
}

TEST_F(LifeCycleTest, AnObjectDestroyedFromItsOwnCallbackLastsUntilTheEndOfTheFrame) {
    const Ref<QQuickItem> doomed = CreateObject("a");
    Watch(doomed, {{"update", [](Probe& probe) { DestroyObject(&probe); }}});
    Watch(CreateObject("b"), {{"late", [&](Probe&) { EXPECT_TRUE(IsBeingDestroyed(doomed)); }}});
    News();
    Step();
    // The destroyed object gets no late update, though the others finish their frame first. Its
    // disable and destroy come last.
    EXPECT_EQ(News(), (Journal{"a start", "b start", "a update", "b update", "b late", "a disable", "a destroy"}));
    EXPECT_FALSE(doomed);
    // The reference turned null with the object, so using it throws instead of reaching freed
    // memory.
    EXPECT_THROW(SetActive(doomed, true), Vantor::NullReferenceException);
}

TEST_F(LifeCycleTest, AChildMovedAwayWhileItsParentIsDestroyedSurvives) {
    QQuickItem* parent = CreateObject("parent");
    const Ref<QQuickItem> child = CreateObject("child", parent);
    // The child leaves from inside the parent's own destroy callback, the last moment at which it
    // can still be saved.
    Watch(parent, {{"destroy", [&](Probe&) { SetParent(child, nullptr); }}});
    Watch(child);
    DestroyObject(parent);
    Step();
    EXPECT_TRUE(child);
    EXPECT_THAT(News(), Not(Contains("child destroy")));
}

TEST_F(LifeCycleTest, AnExceptionEndsOnlyItsCallback) {
    Watch(CreateObject("a"), {{"update", [](Probe&) { throw Vantor::InvalidOperationException("no oil"); }}});
    Watch(CreateObject("b"));
    Step();
    // The failing object still gets its late update in the same frame, and the other object's
    // update is not skipped.
    EXPECT_THAT(News(), IsSupersetOf({"b update", "a late"}));
    EXPECT_TRUE(TakeError("no oil"));
}

TEST_F(LifeCycleTest, OwnActivityIsKnownBelowAnInactiveParent) {
    Make("Item { visible: false; Item { objectName: 'on'; Item { objectName: 'off'; visible: false } } }");
    Watch(Find("on"));
    // Qt reports an item below a hidden parent as not visible, so the item's own setting has to be
    // told apart from the effective one.
    EXPECT_TRUE(IsActiveSelf(Find("on")));
    EXPECT_FALSE(IsActiveSelf(Find("off")));
    Step();
    EXPECT_FALSE(IsActive(Find("on")));
    EXPECT_THAT(News(), IsEmpty());
}

TEST_F(LifeCycleTest, LookupsGoByInterfaceAndPassOverInactiveObjects) {
    QQuickItem* root = Make(R"(Item {
        Item { objectName: 'hidden'; visible: false; PointerEvents {} }
        Item { objectName: 'shown'; PointerEvents {} Item { objectName: 'leaf' } } })");
    auto* shown = Find<IPointerHandler>("shown");

    EXPECT_EQ(GetComponentInChildren<IPointerHandler>(root), shown);
    // The hidden object comes first in the tree, so a search that takes in inactive objects must
    // stop at it.
    EXPECT_EQ(GetComponentInChildren<IPointerHandler>(root, Search::All), Find<IPointerHandler>("hidden"));
    EXPECT_EQ(GetComponentInParent<IPointerHandler>(Find("leaf")), shown);
    EXPECT_THAT(FindAllInScene<IPointerHandler>(), ElementsAre(shown));
    EXPECT_THAT([&] { RequireComponent<PointerEvents>(Find("leaf")); },
                ThrowsMessage<Vantor::Exception>("The object 'leaf' has no PointerEvents"));
}

TEST_F(LifeCycleTest, MissingAndFaultyTemplatesAreErrorsThatNameThem) {
    AddAsset("broken.qml", "Item { required property Item flame }");
    EXPECT_THAT([] { Instantiate("lantern"); }, ThrowsMessage<Vantor::Exception>(HasSubstr("'lantern'")));
    EXPECT_THAT([] { Instantiate("broken"); },
                ThrowsMessage<Vantor::Exception>(AllOf(HasSubstr("broken.qml"), HasSubstr("flame"))));
    // A template that fails must not leave a half-built item on the canvas.
    EXPECT_EQ(ChildCount(Screen::Canvas()), 0);
}

TEST_F(LifeCycleTest, ALoadAskedForInsideAFrameWaitsForItsEnd) {
    AddAsset("First.qml", "Item { Item { objectName: 'a' } }");
    AddAsset("Second.qml", "Item {}");
    Scenes::Load("First");
    EXPECT_THAT(SizeOf(Scenes::Root()), IsNear(1080, 1920));

    // The current scene still gets its late update before it is taken down. The load is announced
    // only after its objects are gone.
    Watch(Find("a"), {{"update", [](Probe&) { Scenes::Load("Second"); }}});
    const Ref<QQuickItem> stray = CreateObject("stray");
    // Writing the scene's name into the probes' journal places the announcement in order among
    // their callbacks.
    const auto loaded = Scenes::Loaded().Subscribe([&](const std::string& name) { _journal->push_back(name); });
    News();
    Step();
    EXPECT_EQ(News(), (Journal{"a start", "a update", "a late", "a disable", "a destroy", "Second"}));
    // An object created outside the scene's template goes with the old scene too, unless it is
    // kept.
    EXPECT_FALSE(stray);
}

TEST_F(LifeCycleTest, APersistentObjectKeepsItsBindingsAndStaysOnTop) {
    // The siblings are bound to each other and to the parent, and go away with the scene while the
    // kept item and its inner binding must live on.
    AddAsset("First.qml", R"(Item {
        Item { id: one; width: two.height } Item { id: two; width: one.height + parent.width }
        Item { objectName: 'kept'; anchors.fill: parent; Item { objectName: 'bar'; width: parent.height / 2 } } })");
    AddAsset("Second.qml", "Item {}");
    Scenes::Load("First");
    Scenes::KeepAcrossLoads(Find("kept"));

    const auto load = Scenes::LoadInBackground("Second");
    while (!load->IsDone) Step();
    ResizeWindow(500, 1000);

    EXPECT_EQ(Scenes::CurrentName(), "Second");
    EXPECT_THAT(ChildrenOf(Screen::Canvas()), ElementsAre(Scenes::Root(), Find("kept")));
    // The window is twice as high as wide, so the canvas is 1080 by 2160 and half its height is
    // 1080. A binding that had died with the first scene would have left 960.
    EXPECT_EQ(Find("bar")->width(), 1080);
}

} // namespace
} // namespace Engine
