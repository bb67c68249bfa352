/*
 * Checks the small client helpers one at a time: delayed actions, scrolling, callback counting,
 * colour codes, name checks, curves, tag search, template detection and text tables. Cases that
 * need scene objects or passing frames use the ViewTest fixture through the alias HelpersTest,
 * while the others are plain tests with no scene. The cases share no state, so each can be read
 * and changed alone.
 */
#include "client/app/helpers/callback_waiter.h"
#include "client/app/helpers/colors.h"
#include "client/app/helpers/frame_timing.h"
#include "client/app/helpers/math_extensions.h"
#include "client/app/helpers/object_lifetime.h"
#include "client/app/helpers/scroll_arithmetic.h"
#include "client/app/helpers/string_helper.h"
#include "client/app/helpers/table_maker.h"
#include "client/app/helpers/transform_extensions.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace testing;
using HelpersTest = ViewTest;

TEST_F(HelpersTest, WorkIsPutOffByFramesOrSpreadOverATime) {
    // All three coroutines start in frame 0. A delay of 0 still notes frame 0, and a delay of 2
    // notes frame 2. Four actions over 2 seconds are half a second apart, which is 30 frames here,
    // and the first waits out a whole gap, giving 30, 60, 90 and 120.
    std::vector<int64_t> frames;
    const auto note = [&] { frames.push_back(Time::FrameCount()); };
    EngineCoroutineRunner runner(AddComponent<Component>(CreateObject("host")));

    runner.StartCoroutine(EngineExtensions::ExecuteAfterFrames(note, 0));
    runner.StartCoroutine(EngineExtensions::ExecuteAfterFrames(note, 2));
    runner.StartCoroutine(
        EngineExtensions::SpreadActionsOver({note, note, note, note}, Vantor::VantDuration::FromSeconds(2)));
    Advance(3);
    EXPECT_THAT(frames, ElementsAre(0, 2, 30, 60, 90, 120));
}

TEST_F(HelpersTest, ScrollingCentresATargetAndCopesWithContentThatFitsExactly) {
    // The target spans 650 to 750, so its centre is at 700 and a 400 high view must start at 500.
    // That lies inside the scroll range of 0 to 2000, so no clamping at the ends disturbs the
    // check.
    auto& view = *RequireComponent<ScrollRect>(Make(R"(ScrollRect { width: 300; height: 400
        Item { objectName: 'page'; height: 2400; Item { objectName: 'target'; y: 650; width: 100; height: 100 } } })"));
    EngineExtensions::ScrollToCenter(view, Find("target"));
    EXPECT_NEAR(WorldPosition(Find("target")).y(), WorldRect(&view).Center().y(), 0.01);

    // Page and view are now both 400 high, so the scrollable distance is zero and dividing 50 by
    // it would give no usable number. The expected answer is 0.
    Find("page")->setHeight(400);
    EXPECT_EQ(EngineExtensions::NormalizeScrollDistance(view, 1, 50), 0);
}

TEST(CallbackWaiterTest, RunsTheFinalActionWhenWaitedForAndAllHaveCalled) {
    // The final action needs both the Wait call and the last registered callback, in either order.
    // Whichever comes later triggers it, and it runs once.
    for (const bool waitFirst : {true, false}) {
        int runs = 0;
        CallbackWaiter waiter([&] { ++runs; });
        const auto first = waiter.Register();
        const auto second = waiter.Register();
        if (waitFirst) waiter.Wait();
        first();
        EXPECT_EQ(runs, 0);
        second();
        EXPECT_EQ(runs, waitFirst ? 1 : 0);
        if (!waitFirst) waiter.Wait();
        EXPECT_EQ(runs, 1);
    }
}

TEST(ColorsTest, ChannelsAreCutWhenWrittenAndAlphaComesLastWhenRead) {
    // Half of 255 is 127.5, which is cut to 127 (7F) rather than rounded up to 80.
    EXPECT_EQ(StringExtensions::ToColor("Hi", QColor::fromRgbF(1, 0.5f, 0)), "<color=#FF7F00>Hi</color>");
    EXPECT_EQ(StringExtensions::ToColor("", QColor(1, 128, 254)), "<color=#0180FE></color>");

    using VisualElementsExtensions::TryColorFromHex;
    // Qt's own eight-digit form starts with alpha, so this text cannot be handed to QColor as it
    // is.
    EXPECT_EQ(TryColorFromHex("#10203040"), QColor(0x10, 0x20, 0x30, 0x40));
    // The hash is optional, case is ignored, and each digit of the short form is doubled, so F
    // becomes FF.
    EXPECT_EQ(TryColorFromHex("1aF"), QColor(0x11, 0xAA, 0xFF));
    for (const char* text : {"", "#", "red", "12345", "##123"}) EXPECT_FALSE(TryColorFromHex(text)) << text;
}

TEST(StringHelperTest, NamesArePrintableAsciiUpToCode127) {
    // The accepted codes include the space and run through 127 itself. A tab lies below them, and
    // a letter outside ASCII is refused. An empty name passes this check.
    for (const char* name : {"", "a ~", "\x7f"}) EXPECT_TRUE(StringHelper::CheckIfUseableASCIIName(name)) << name;
    for (const char* name : {"a\tb", "å"}) EXPECT_FALSE(StringHelper::CheckIfUseableASCIIName(name)) << name;

    using Names = std::vector<std::string>;
    // The comparison is case-sensitive, so "a" and "A" count as different, and an empty list has
    // no duplicates.
    for (const Names& names : {Names{}, Names{"a"}, Names{"a", "A", "b"}}) {
        EXPECT_TRUE(StringHelper::CheckThatStringElementsAreUnique(names)) << names.size();
    }
    EXPECT_FALSE(StringHelper::CheckThatStringElementsAreUnique(Names{"a", "b", "a"}));
}

TEST(MathExtensionsTest, ModWrapsAndCurvesStopAtTheirEnds) {
    // In C++ -1 % 3 is -1, whereas Mod brings the result into the range 0 to 2.
    EXPECT_EQ(MathExtensions::Mod(-1, 3), 2);
    const auto curve = MathExtensions::Bezier({0, 0}, {0, 8}, {8, 8});
    // Halfway, the weights are 1/4, 1/2 and 1/4: x is 8/4 = 2 and y is 8/2 + 8/4 = 6. A parameter
    // of 2 is held at the curve's end.
    EXPECT_THAT(curve(0.5f), IsNear(2, 6));
    EXPECT_THAT(curve(2), IsNear(8, 8));
}

TEST_F(HelpersTest, TagSearchGoesDepthFirstAndSkipsTheParent) {
    // The root carries the tag too but must not be in the result. Item a is invisible and still
    // found, and c is reached through an untagged item.
    QQuickItem* root = Make(R"(Item { SceneObject.tag: 'Debris'
        Item { objectName: 'a'; visible: false; SceneObject.tag: 'Debris'; Item { objectName: 'b'; SceneObject.tag: 'Debris' } }
        Item { Item { objectName: 'c'; SceneObject.tag: 'Debris' } } })");
    EXPECT_THAT(TransformExtensions::FindGameObjectsWithTagInChildren(root, "Debris"),
                ElementsAre(Find("a"), Find("b"), Find("c")));
}

TEST_F(HelpersTest, OnlyAnObjectOutsideTheLoadedScenesIsATemplate) {
    // Being hidden does not make an object a template; what counts is whether it belongs to a
    // loaded scene.
    EXPECT_FALSE(EngineExtensions::IsAssetTemplate(Make("Item { visible: false }")));
    const std::unique_ptr<QQuickItem> loose(new QQuickItem);
    EXPECT_TRUE(EngineExtensions::IsAssetTemplate(loose.get()));
}

TEST_F(HelpersTest, ATableIsFilledUnderItsHeaders) {
    TableMaker table(";");
    table.SetHeaderRow({"Item", "Level"});
    // The column left empty still gets its separator, so the row starts with ";". The appended 4
    // follows the 3 with a separator of its own, an unknown header adds nothing but an error, and
    // the second NextRow leaves a blank line.
    table.AddContentUnderHeader("Level", "3");
    table.AppendContentUnderHeader("Level", "4");
    table.AddContentUnderHeader("Price", "9");
    table.NextRow();
    table.NextRow();
    table.AddContent("Lantern");

    EXPECT_EQ(table.ToString(), "Item;Level;\n;3;4;\n\nLantern;\n");
    EXPECT_TRUE(TakeError("Header Price does not exist in the table."));
}

} // namespace
} // namespace Client
