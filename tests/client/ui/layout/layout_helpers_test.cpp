/*
 * Builds small QML scenes in a test view, changes a size, a text, an activation or the pointer's
 * place, and reads the result back from the items. The view is 1080 by 1920. Scenes measure y down
 * from the top, while pointer positions are world points with y up from the bottom.
 */
#include "client/app/helpers/transform_extensions.h"
#include "client/ui/layout/gui_helpers.h"
#include "client/ui/tooltip/tooltip_manipulator.h"
#include "engine/graphics/label.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace testing;
using LayoutHelpersTest = ViewTest;

TEST_F(LayoutHelpersTest, AFittedObjectFollowsItsParentAndKnowsItsMargins) {
    QQuickItem* parent = Make("Item { x: 10; y: 20; width: 100; height: 100 }");
    QQuickItem* child = CreateObject("child");
    TransformExtensions::SetAndScaleToParentSize(child, parent);
    // The parent is resized after the fitting, so the margins prove that the child follows: 1080 -
    // 10 - 1000 leaves 70 at the right, 1920 - 20 - 1800 leaves 100 at the bottom.
    parent->setSize({1000, 1800});
    EXPECT_EQ(GUIHelpers::GetWorldMargins(child), (Margins{10, 20, 70, 100}));
}

TEST_F(LayoutHelpersTest, AFitterKeepsItsAspectAtTheParentsWidth) {
    QQuickItem* column = Make("Column { width: 600; Item { LayoutGroupFitter { aspectRatio: 2 } } }");
    EXPECT_EQ(column->height(), 300);
    column->setWidth(800);
    Step();
    EXPECT_EQ(column->height(), 400);
}

TEST_F(LayoutHelpersTest, OnlyListedLinksOpen) {
    QQuickItem* label = Make("Label { LetterfoldLinkOpener {} }");
    for (const char* id : {"other", "pplink"}) {
        RequireComponent<Label>(label)->SetText(QString("<link=\"%1\">Privacy</link>").arg(id));
        Click(label);
    }
    // Both links were clicked, so a single opened address means that the click on "other" was
    // ignored.
    EXPECT_THAT(OpenedAddresses(), ElementsAre(EndsWith("/privacy")));
}

TEST_F(LayoutHelpersTest, ALabelIsLocalizedOnceOrOnEveryEnabling) {
    QQuickItem* root = Make(R"(Item {
        Label { objectName: 'once'; LetterfoldLocHelper { localizationId: 'Key' } }
        Label { objectName: 'always'; LetterfoldLocHelper { localizationId: 'Key'; localizeOnEnable: true } }
        Label { objectName: 'blank'; LetterfoldLocHelper {} } })");
    Step();
    EXPECT_EQ(Find<Label>("once")->Text(), "Key");
    EXPECT_TRUE(TakeError("blank has empty localizationId !"));

    // The overwritten text tells the two kinds apart: only a helper with localizeOnEnable writes
    // its text again when the root is switched back on.
    for (Label* label : GetComponentsInChildren<Label>(root)) label->SetText("changed");
    SetActive(root, false);
    SetActive(root, true);
    EXPECT_EQ(Find<Label>("once")->Text(), "changed");
    EXPECT_EQ(Find<Label>("always")->Text(), "Key");
}

TEST_F(LayoutHelpersTest, OneTooltipMovesBetweenRootsAndLiesTowardsTheMiddle) {
    Make(R"(Item { id: root; objectName: 'first'; width: 1000; height: 900
        Item { x: 50; y: 50; width: 100; height: 100; TooltipManipulator { rootElement: root; text: 'Oil' } } })");
    Make(
        "Item { objectName: 'second'; y: 900; width: 1000; height: 900; Item { objectName: 'b'; x: 800; y: 700; width: "
        "100; height: 100 } }");
    AddComponent<TooltipManipulator>(Find("b"), Find("second"), QString("lantern ").repeated(12));

    MoveTo({100, 1820});
    QQuickItem* box = Find("tooltip_box");
    // The box hangs below its item with left edges aligned: x 50, y 50 + 100.
    EXPECT_EQ(box->position(), QPointF(50, 150));

    MoveTo(WorldPosition(Find("b")));
    EXPECT_EQ(ParentOf(box), Find("second"));
    // Here the box sits above the item with right edges aligned: 800 + 100 gives x 900, and its
    // bottom touches the item's top at y 700.
    EXPECT_EQ(box->position() + QPointF(box->width(), box->height()), QPointF(900, 700));
    EXPECT_EQ(box->width(), 250);
    EXPECT_GT(box->height(), 80);

    MoveTo({500, 500});
    EXPECT_FALSE(IsActive(box));
}

} // namespace
} // namespace Client
