/*
 * Checks the engine's geometry, which counts upwards from pivots, against items built from QML,
 * where y runs downwards from the top left. The screen is 1080 by 1920, so a world y is 1920 minus
 * the distance from the top, and the expected numbers rest on that size.
 */
#include "tests/support/engine/engine_test.h"

namespace Engine {
namespace {

using GeometryTest = EngineTest;

TEST_F(GeometryTest, CountsUpwardsFromPivots) {
    Make(R"(Item { x: 100; y: 100; width: 400; height: 200
        Item { objectName: 'child'; x: 10; y: 20; width: 40; height: 60; transformOrigin: Item.BottomLeft } })");
    QQuickItem* child = Find("child");

    // The child's pivot is its bottom left corner, (10, 80) in the parent, whose own pivot is its
    // centre, (200, 100): 190 to the left and 20 up.
    EXPECT_THAT(LocalPosition(child), IsNear(-190, 20));
    // The pivot lies 100 + 80 = 180 below the top of the screen: 1920 - 180 = 1740.
    EXPECT_THAT(WorldPosition(child), IsNear(110, 1740));
    EXPECT_EQ(LocalRect(child), (Rect{0, 0, 40, 60}));
    EXPECT_EQ(WorldRect(child), (Rect{110, 1740, 40, 60}));

    SetWorldPosition(child, {300, 1720});
    EXPECT_THAT(LocalPosition(child), IsNear(0, 0));
}

TEST_F(GeometryTest, ScalesAlongItsOwnAxesAndThenTurnsCounterClockwise) {
    QQuickItem* item = Make("Item { width: 100; height: 100 }");
    SetWorldPosition(item, {500, 500});
    SetLocalScale(item, {2, 3});
    SetLocalRotation(item, 90);

    // Scaling gives (20, 3), the quarter turn (-3, 20), and the position adds 500 to both. Turning
    // first would end at (498, 530).
    EXPECT_THAT(LocalToWorld(item, {10, 1}), IsNear(497, 520));
    EXPECT_THAT(WorldToLocal(item, {497, 520}), IsNear(10, 1));
    SetLocalScale(item, 0.5f);
    EXPECT_THAT(LocalScale(item), IsNear(0.5f, 0.5f));
}

TEST_F(GeometryTest, APositionHoldsWhenSizesChangeUnlessALayoutOwnsIt) {
    QQuickItem* root = Make(R"(Item { width: 200; height: 200
        Item { objectName: 'centred'; width: 20; height: 20 }
        Item { objectName: 'corner'; SceneObject.anchor: Qt.vector2d(1, 0); SceneObject.anchoredPosition: Qt.vector2d(-5, 8) }
        Row { objectName: 'row'; Item { width: 30; height: 30 } } })");
    SetLocalPosition(Find("centred"), {10, 10});
    QQuickItem* cell = Make("Item { width: 30; height: 30 }");
    SetParent(cell, Find("row"));

    root->setSize({400, 300});
    Find("centred")->setWidth(90);
    Step();
    cell->setHeight(50);

    EXPECT_THAT(LocalPosition(Find("centred")), IsNear(10, 10));
    // Anchored to the bottom right corner, with y counted upwards: 400 - 5 and 300 - 8.
    EXPECT_EQ(Find("corner")->position(), QPointF(395, 292));
    EXPECT_EQ(cell->x(), 30);
}

TEST_F(GeometryTest, ReparentingKeepsTheWorldOrTheLocalTransform) {
    QQuickItem* target = Make("Item { x: 300; y: 300; width: 100; height: 100; scale: 2; rotation: 30 }");
    QQuickItem* item = Make("Item { x: 50; y: 80; width: 10; height: 10 }");
    const auto corners = WorldCorners(item);

    SetParent(item, target);
    EXPECT_THAT(WorldCorners(item)[2], IsNear(corners[2].x(), corners[2].y()));

    SetLocalPosition(item, {7, 9});
    SetParent(item, nullptr, Keep::Local);
    // The kept (7, 9) now counts from the centre of the screen, (540, 960).
    EXPECT_THAT(WorldPosition(item), IsNear(547, 969));
    EXPECT_THAT(LocalScale(item), IsNear(0.5f, 0.5f));
}

} // namespace
} // namespace Engine
