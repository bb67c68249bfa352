// The debris of the map: the picture of the player's progress at the start, and a hotspot's groups as they play.
#include "client/map/debris/debris_controller.h"
#include "client/map/scene/map_visibility.h"
#include "engine/graphics/graphic.h"
#include "tests/client/map/map_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

/// Hotspots that the sample game names, and whose debris only these tests put on the map.
constexpr HotspotId Lamps = HotspotId::DrivewayPlaceLamps1;
// No test adds a group for this one, so a transition for it finds nothing to play.
constexpr HotspotId NoDebris = HotspotId::DrivewayPlaceLamps2;

// Each test starts the map, adds its own groups to the driveway, starts a transition and moves the
// clock with Advance. What the groups did is then read from the objects in the scene and from the
// times in Callbacks.
class DebrisTest : public MapTest {
protected:
    static DebrisController& Debris() { return *DebrisController::Instance(); }

    /// Puts the group into the driveway and has the controller find the groups again.
    void AddGroup(const QString& qml) {
        // The group has to be in the scene before the controller looks for groups, or it would not
        // be registered. Registration also puts the group's objects into their state before play
        // and reports items without a target, so tests take those errors right after AddGroup.
        Make(qml, Find("Driveway"));
        Debris().InitializeAndInverseDebrisGroups();
    }

    // Stores the moment of each callback, so that a test can check both how many came and when.
    // The callback writes to this fixture, so it must not run after the test has ended.
    void Transition(HotspotId id) {
        Debris().StartTransitionFor(id, [this] { Callbacks.push_back(Time::Now()); }, true);
    }

    std::vector<double> Callbacks;
};

TEST_F(DebrisTest, PlaysAGroupItemAfterItemAndCallsBackASecondAfterTheLast) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    AddGroup(R"(Item {
        SceneObject.tag: "DebrisGroup"
        DebrisToHotspotBinder { hotspotId: "DrivewayPlaceLamps1" }
        DebrisDefinition {
            debrisItems: [
                DebrisItem { target: old; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.5 },
                DebrisItem { target: fresh; action: DebrisAction.AddFast }
            ]
        }
        Picture { id: old; objectName: "OldLamp"; width: 50; height: 50; source: "map/log" }
        Picture { id: fresh; objectName: "NewLamp"; width: 50; height: 50; source: "map/log" }
    })");
    const Graphic& old = *Find<Graphic>("OldLamp");
    // Before play the scene is the inverse of the result: what will be removed shows, and what
    // will be added is hidden.
    EXPECT_TRUE(IsActive(&old));
    EXPECT_FALSE(IsActive(Find("NewLamp")));

    const double start = Time::Now();
    Transition(Lamps);
    // At 0.4 s the fade is still under way, and the 0.5 s delay before the second item has not run
    // out.
    Advance(0.4);
    EXPECT_GT(old.Alpha(), 0);
    EXPECT_LT(old.Alpha(), 1);
    EXPECT_FALSE(IsActive(Find("NewLamp")));
    // Now at 0.6 s, past the delay of 0.5 s. The second item starts by the delay alone and does
    // not wait for the fade to end.
    Advance(0.2);
    EXPECT_TRUE(IsActive(Find("NewLamp")));
    Advance(1);
    EXPECT_EQ(old.Alpha(), 0);
    // Fading out only brings the alpha to 0; the object itself stays active.
    EXPECT_TRUE(IsActive(&old));
    ASSERT_EQ(Callbacks.size(), 1u);
    // The last item plays at 0.5 s and the callback follows a second later, at 1.5 s. The
    // tolerance allows for the clock moving in steps.
    EXPECT_NEAR(Callbacks.front() - start, 1.5, 0.05);
}

TEST_F(DebrisTest, SkipsWhatAnItemLacksAndCallsBackOncePerGroup) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    AddGroup(R"(Item {
        objectName: "Broken"
        SceneObject.tag: "DebrisGroup"
        DebrisToHotspotBinder { hotspotId: "DrivewayPlaceLamps1" }
        DebrisDefinition {
            debrisItems: [
                DebrisItem { action: DebrisAction.RemoveFast; delayBeforeNext: 0.4 },
                DebrisItem { target: bare; action: DebrisAction.RemoveWithAnimation },
                DebrisItem { target: lamp; action: DebrisAction.AddWithAnimation }
            ]
        }
        Item { id: bare; objectName: "Bare"; width: 50; height: 50 }
        Picture { id: lamp; objectName: "Lamp"; width: 50; height: 50; source: "map/log" }
    })");
    // Both messages come from registration, before any transition has started.
    EXPECT_TRUE(TakeError("Debris target game object none for <color=white> Broken"));
    EXPECT_TRUE(TakeError("Target game object null for debris group <color=white>Broken"));
    AddGroup(R"(Item {
        SceneObject.tag: "DebrisGroup"
        DebrisToHotspotBinder { hotspotId: "DrivewayPlaceLamps1" }
        DebrisDefinition { debrisItems: [DebrisItem { target: post; action: DebrisAction.AddFast }] }
        Picture { id: post; objectName: "Post"; width: 50; height: 50; source: "map/log" }
    })");
    // Adding the second group makes the controller go through the broken one again. Whether it
    // reports it again does not matter here, so the answer is dropped.
    static_cast<void>(TakeError("Broken"));
    // Two groups share the hotspot, and going through the first one twice has not added it twice.
    ASSERT_EQ(Debris().Groups().At(Lamps).size(), 2u);

    Transition(Lamps);
    // The group with the post has no delay and calls back at 1 s. The broken one first waits 0.4 s
    // for its item without a target, so its callback is due at 1.4 s: one callback by 1.1 s, two
    // by 1.5 s.
    Advance(1.1);
    EXPECT_EQ(Callbacks.size(), 1u);
    // The item without a target is waited for, and the one that cannot fade goes on without.
    EXPECT_TRUE(IsActive(Find("Bare")));
    EXPECT_TRUE(IsActive(Find("Lamp")));
    EXPECT_TRUE(IsActive(Find("Post")));
    Advance(0.4);
    EXPECT_EQ(Callbacks.size(), 2u);
    // The lamp began to fade in at 0.4 s, so by 1.5 s it has had 1.1 s to become opaque.
    EXPECT_EQ(Find<Graphic>("Lamp")->Alpha(), 1);
}

TEST_F(DebrisTest, RegistersEachGroupOnceHoweverOftenTheMapLooksForThem) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    EXPECT_EQ(Debris().Groups().At(HotspotId::DrivewayRemoveTrash1).size(), 1u);
    FindInScene<PlaceholderMapToggle>()->SetPlaceholderMapActive(false);
    // A second search over a map whose group is already registered must leave the list at one
    // entry.
    Debris().InitializeAndInverseDebrisGroups();
    EXPECT_EQ(Debris().Groups().At(HotspotId::DrivewayRemoveTrash1).size(), 1u);

    Transition(HotspotId::DrivewayRemoveTrash1);
    // A group registered twice would call back twice; three seconds leave time for a late second
    // callback to show up.
    Advance(3);
    EXPECT_EQ(Callbacks.size(), 1u);
}

TEST_F(DebrisTest, PlaysEngineGroupsOnlyWhereAHotspotHasNoSkeletonGroups) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    // Lamps has an engine group alone; the trash has its skeleton group and an engine group besides.
    AddGroup(R"(Item {
        SceneObject.tag: "DebrisGroup"
        DebrisToHotspotBinder { hotspotId: "DrivewayPlaceLamps1" }
        DebrisEngineDefinition {
            debrisEngineItems: [
                DebrisEngineItem { target: lampPost; action: DebrisAction.AddFast; delayBeforeNext: 0.5 },
                DebrisEngineItem { action: DebrisAction.RemoveFast }
            ]
        }
        Picture { id: lampPost; objectName: "LampPost"; width: 50; height: 50; source: "map/log" }
    })");
    EXPECT_TRUE(TakeError("Debris target game object none"));
    EXPECT_TRUE(TakeError("Target game object null for debris group"));
    AddGroup(R"(Item {
        SceneObject.tag: "DebrisGroup"
        DebrisToHotspotBinder { hotspotId: "DrivewayRemoveTrash1" }
        DebrisEngineDefinition {
            debrisEngineItems: [DebrisEngineItem { target: sign; action: DebrisAction.AddFast }]
        }
        Picture { id: sign; objectName: "TrashSign"; width: 50; height: 50; source: "map/log" }
    })");
    // The lamp post's group is gone through again here and may repeat its errors, which were
    // already checked above.
    static_cast<void>(TakeError("Debris target game object none"));
    static_cast<void>(TakeError("Target game object null for debris group"));
    // Engine groups are set to their state before play as well, even the one that will not be
    // played.
    EXPECT_FALSE(IsActive(Find("LampPost")));
    EXPECT_FALSE(IsActive(Find("TrashSign")));

    Transition(Lamps);
    Transition(HotspotId::DrivewayRemoveTrash1);
    // No time has passed since the transition began: the first item plays at once, within the
    // call.
    EXPECT_TRUE(IsActive(Find("LampPost")));
    // The lamp post's group calls back at 0.5 + 1 = 1.5 s, and the trash's skeleton group has done
    // so by 1.6 s too. That makes one callback for each hotspot, and none for the engine group
    // that was passed over.
    Advance(1.6);
    EXPECT_EQ(Callbacks.size(), 2u);
    EXPECT_FALSE(IsActive(Find("TrashSign")));
}

TEST_F(DebrisTest, NeverCallsBackForAHotspotWithoutGroups) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    Transition(NoDebris);
    EXPECT_TRUE(TakeError("No debris groups for DrivewayPlaceLamps2!"));
    // Without groups the callback is dropped, not called at once, so code that goes on from it
    // would not go on.
    Advance(3);
    EXPECT_TRUE(Callbacks.empty());
}

TEST_F(DebrisTest, ShowsTheCompletedGoalsAsDoneAndTheOthersAsNotYet) {
    // The second list holds the completed goals, the first those still to do. Flowerbed 1 is
    // prepared but not planted, so its weeds are gone, its soil shows and its flowers are missing.
    // Flowerbed 2 is untouched and keeps its weeds.
    StartOnMap({HotspotId::DrivewayPlantFlower1, HotspotId::VellmoorStairsRemoveTrash},
               {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree, HotspotId::DrivewayPrepareFlowerbed1});
    for (const char* gone : {"Trash1Bags", "FallenSapling", "Flowerbed1Weeds", "Flowerbed1Flowers", "Flowerbed2Soil"})
        EXPECT_FALSE(IsActive(Find(gone))) << gone;
    for (const char* there : {"Flowerbed1Soil", "Flowerbed2Weeds", "StairsTrash"})
        EXPECT_TRUE(IsActive(Find(there))) << there;
    // Goals completed earlier are shown in their final state, without a fade at the start.
    EXPECT_EQ(Find<Graphic>("Flowerbed1Soil")->Alpha(), 1);
}

} // namespace
} // namespace Client
