// What lives on the map by itself: the depth rule of sortable objects, butterflies and the named camera targets.
#include "client/map/ambient/butterfly.h"
#include "client/map/ambient/sortable_object.h"
#include "client/map/ambient/universal_position_finder.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using GameLogic::CameraTargetName;

using AmbientTest = ViewTest;

TEST_F(AmbientTest, APointIsBehindAnObjectAboveItsSlopedLines) {
    struct Case {
        Vector2 Point;
        bool Increasing, Decreasing, Behind;
    };
    const Case cases[] = {
        {{1, 1}, true, false, true},       // 1 - 0.6 > 0
        {{2, 1}, true, false, false},      // 1 - 1.2 < 0
        {{-2, 1}, false, true, false},     // 1 - 1.2 < 0
        {{2, 1}, true, true, false},       // above the falling line only
        {{0, 1}, true, true, true},        // above both lines
        {{5, 0.1f}, false, false, true},   // without lines, above the object's level
        {{5, -0.1f}, false, false, false}, // and below it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SortableObject::IsPointBehind(c.Point, {0, 0}, 0.6f, c.Increasing, c.Decreasing), c.Behind)
            << c.Point.x() << ", " << c.Point.y() << " increasing " << c.Increasing << " decreasing " << c.Decreasing;
    }
    EXPECT_EQ(SortableObject::GetPointOnLine({1, 2}, 0.5f, 3), Vector2(3, 3));
}

TEST_F(AmbientTest, AButterflyFliesRoundItsPathEightSecondsALeg) {
    _imports += "import Client; ";
    Make(R"(
        Item {
            width: 1080; height: 1920
            Item { id: a; objectName: "A"; x: 100; y: 100 }
            Item { id: b; objectName: "B"; x: 600; y: 300 }
            Item { id: c; objectName: "C"; x: 300; y: 900 }
            FlyingButterfly { objectName: "Butterfly"; x: 500; y: 500; path: [a, b, c] }
        })");
    QQuickItem* butterfly = Find("Butterfly");
    Step();
    // Each leg ends in a frame that already starts the next one, which moves the butterfly a little on.
    constexpr float OneFrameOfFlight = 6;
    for (const char* point : {"A", "B", "C", "A"}) {
        Advance(Butterfly::LegSeconds);
        EXPECT_LT((WorldPosition(butterfly) - WorldPosition(Find(point))).length(), OneFrameOfFlight) << point;
    }
}

TEST_F(AmbientTest, TheLaterOfTwoTargetsOfOneNameWinsAndAMissingNameIsLookedForAgain) {
    _imports += "import Client; ";
    Make(R"(
        Item {
            width: 1080; height: 1920
            UniversalPositionFinder {}
            CameraTarget { cameraTargetName: "Gate"; x: 100; y: 1820 }
            CameraTarget { cameraTargetName: "Gate"; x: 300; y: 1820 }
            CameraTarget { cameraTargetName: "Garage"; x: 700; y: 1720 }
        })");
    Step();
    EXPECT_TRUE(TakeError("[CameraPositionFinder] Double definition camera move target of: Gate"));

    UniversalPositionFinder& finder = *UniversalPositionFinder::Instance();
    EXPECT_EQ(finder.FindCameraTargetWithName(CameraTargetName::Gate), Vector2(300, 100));
    EXPECT_EQ(finder.FindCameraTargetWithName(CameraTargetName::Garage), Vector2(700, 200));

    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(finder.FindCameraTargetWithName(CameraTargetName::GardenRightFountain), Vector2());
        EXPECT_TRUE(TakeError("[CameraPositionFinder] Cannot find camera move target named: GardenRightFountain"));
        // Each search scans the markers again, and finds the same pair twice again.
        EXPECT_TRUE(TakeError("Double definition camera move target of: Gate"));
        EXPECT_TRUE(TakeError("Double definition camera move target of: Garage"));
    }
}

} // namespace
} // namespace Client
