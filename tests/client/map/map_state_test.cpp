// What the map keeps of the player's state: objects that show while a board event runs, the stored end poses of
// trigger animations, and all that it shows across the rebuild that a new language brings.
#include "client/app/session/vantor_client.h"
#include "client/map/ambient/map_stateful_components.h"
#include "client/map/ambient/permanent_animation_controller.h"
#include "client/map/characters/map_character_controller.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/ui/animation/animation_runner.h"
#include "client/ui/animation/animator_restorer.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/graphic.h"
#include "engine/skeleton/animator.h"
#include "engine/skeleton/skeleton.h"
#include "logic/board/merge_board.h"
#include "logic/events/board_events/board_event_model.h"
#include "tests/client/map/estate_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class MapStateTest : public EstateTest {
protected:
    /// A regular of the fair, on the map after the fair has opened.
    void StartAtTheFair(const Change& change = {}) {
        StartOnTheMap();
        RestartWith([&](PlayerModel& player) {
            player.ProgressState->SetCurrentPlayerLevel(3);
            if (change) change(player);
        });
        // The test's clock starts on a Monday at midnight, and the fair opens at four.
        Restart(VantDuration::FromHours(4) + VantDuration::FromMinutes(1));
        LookAtTheDrive();
        SkipTime(VantDuration::FromSeconds(2));
        ASSERT_FALSE(Player().BoardEvents->GetActiveStates(Player()).empty());
    }
};

TEST_F(MapStateTest, TheFairsPennantsHangOnlyWhileTheFairIsOn) {
    StartOnTheMap();
    Advance(1.2);
    EXPECT_FALSE(Shows("FairPennants")) << "a new player is no regular of the fair";

    RestartWith([](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(3); });
    // The test's clock starts on a Monday at midnight, and the fair opens at four.
    Restart(VantDuration::FromHours(4) + VantDuration::FromMinutes(1));
    LookAtTheDrive();
    SkipTime(VantDuration::FromSeconds(2));
    ASSERT_FALSE(Player().BoardEvents->GetActiveStates(Player()).empty());
    Advance(1.2);
    EXPECT_TRUE(Shows("FairPennants"));
}

TEST_F(MapStateTest, ATriggerOnAMissingObjectIsStoredAndTheNextStartPassesOverItQuietly) {
    StartOnTheMap();
    PermanentAnimationController& animations = *PermanentAnimationController::Singleton();
    for (const char* end : {"Fallen", "Stump"}) {
        animations.PlayTriggerAnimation("NoSuchTree", "Default", "Fall", end);
        EXPECT_TRUE(
            TakeError("An animation was to be triggered on the object NoSuchTree, which does not exist. "
                      "Details: Default, Fall, " +
                      std::string(end)));
        Step();
    }
    const std::vector<StoredAnimationState> stored = Progress().GetStoredAnimationStates();
    EXPECT_EQ(std::ranges::count(stored, StoredAnimationState{"NoSuchTree", "Default", "Stump"}), 1)
        << "the later end replaces the earlier";
    EXPECT_EQ(std::ranges::count(stored, StoredAnimationState{"NoSuchTree", "Default", "Fallen"}), 0);

    Restart();
    LookAtTheDrive();
    Step(3);
    EXPECT_EQ(Progress().GetStoredAnimationStates(), stored);
}

TEST_F(MapStateTest, AnObjectShowsOnlyWhileEveryOneOfItsConditionsHolds) {
    // Binders count their slots from 1, the player's state from 0.
    StartAtTheFair([](PlayerModel& player) {
        player.ProgressState->SetDecorationToSlot(DecorationId::FromString("FlowerCart"), 1);
    });
    _imports += "import Client; ";
    Make(R"(
        Item {
            Item {
                DecorationBinder { decorationId: "FlowerCart"; slotNumber: 2 }
                MapStatefulController { pollInterval: 0.1 }
                Item { objectName: "CartAndFair"; MapStatefulDecoration {} MapStatefulBoardEvent { boardEventId: "StrawberryFair" } }
                Item { objectName: "CartAndNoEvent"; MapStatefulDecoration {} MapStatefulBoardEvent { boardEventId: "NoSuchEvent" } }
                Item { objectName: "FairOnly"; MapStatefulBoardEvent { boardEventId: "StrawberryFair" } }
            }
            Item {
                DecorationBinder { decorationId: "GardenBench"; slotNumber: 2 }
                MapStatefulController { pollInterval: 0.1 }
                Item { objectName: "FairAndBench"; MapStatefulBoardEvent { boardEventId: "StrawberryFair" } MapStatefulDecoration {} }
                Item { objectName: "BenchOnly"; MapStatefulDecoration {} }
            }
            Item {
                MapStatefulController { pollInterval: 0.1 }
                Item { objectName: "NoBinder"; MapStatefulDecoration {} }
            }
        })");
    Advance(0.3);
    std::string shown;
    for (const char* name : {"CartAndFair", "CartAndNoEvent", "FairOnly", "FairAndBench", "BenchOnly", "NoBinder"}) {
        if (IsActive(Find(name))) shown += std::string(shown.empty() ? "" : " ") + name;
    }
    EXPECT_EQ(shown, "CartAndFair FairOnly");
}

/// What the estate shows of a drawing's pieces: each named one that is drawn, and drawn not wholly faded out.
std::set<std::string> ShownPieces(QQuickItem* item, const std::string& path = {}) {
    std::set<std::string> shown;
    if (!IsActive(item) || item->opacity() <= 0) return shown;
    const std::string here = path + "/" + item->objectName().toStdString();
    const auto* graphic = qobject_cast<const Graphic*>(item);
    if (graphic && !item->objectName().isEmpty() && graphic->Alpha() > 0) shown.insert(here);
    for (QQuickItem* child : item->childItems()) shown.merge(ShownPieces(child, here));
    return shown;
}

// A player along the drive, with a decoration in its slot, who clears the stairs in this session and then picks
// German in the settings: the game is rebuilt in German, and the estate shows every piece as it did, the stairs
// cleared, the decoration in its slot and each character on its spot.
TEST_F(MapStateTest, ALanguageChosenInTheSettingsLeavesTheEstateAsItWas) {
    StartOnTheMap([](PlayerModel& player) {
        ProgressState& progress = *player.ProgressState;
        for (const HotspotId id : {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree})
            progress.AddCompletedHotspot(id);
        progress.AddVisibleHotspot(HotspotId::VellmoorStairsRemoveTrash);
        progress.AddNewDecoration(DecorationId::FromString("Birdbath"));
        progress.SetDecorationToSlot(DecorationId::FromString("Birdbath"), 2);
    });
    ASSERT_TRUE(HotspotController::Instance()->ForceCompleteHotspot(HotspotId::VellmoorStairsRemoveTrash, true));
    Advance(5);
    const auto look = [this] {
        std::vector<std::string> characters;
        for (const MapCharacterEvent* character : MapCharacterController::Singleton()->ShownCharacters())
            characters.push_back(std::to_string(int(character->GameObject()->parentItem()->x())) + "," +
                                 std::to_string(int(character->GameObject()->parentItem()->y())));
        std::ranges::sort(characters);
        // The characters count by their spots: one that has left keeps its figure, which its animation faded out.
        std::set<std::string> pieces = ShownPieces(Find("Map"));
        std::erase_if(pieces, [](const std::string& piece) { return piece.ends_with("/Figure"); });
        return std::pair(pieces, characters);
    };
    const auto before = look();
    const auto shows = [&](const char* name) {
        return std::ranges::any_of(before.first, [name](const std::string& piece) { return piece.ends_with(name); });
    };
    ASSERT_TRUE(shows("/DecorationBirdbath3")) << "the decoration stands in its slot";
    ASSERT_FALSE(shows("/StairsTrash")) << "the stairs are cleared";
    ASSERT_FALSE(before.second.empty());

    Click("Settings");
    ASSERT_TRUE(StepUntil([] { return !Menus().IsInTransition() && Menus().HasMenuOpen(); }));
    Click("Language");
    ASSERT_TRUE(StepUntil([] { return !Menus().IsInTransition() && Menus().HasMenuOpen(); }));
    Advance(0.5);
    Click("Language_2");
    ASSERT_TRUE(StepUntil([] { return VantorClient::PlayerModel() == nullptr; }, 30));
    ASSERT_TRUE(ReachMainScene());
    ASSERT_TRUE(StepUntil([] { return Menus().HasMenuOpen() && !Menus().IsInTransition(); }));
    ASSERT_EQ(LocMan::Get("Settings_Title"), "Einstellungen");
    ASSERT_TRUE(CloseAPopup());
    Advance(3);
    const auto after = look();
    EXPECT_EQ(after.first, before.first);
    EXPECT_EQ(after.second, before.second);
}

TEST_F(MapStateTest, AMapStartBringsBackTheStoredPosesOfTheObjectsThatItHas) {
    StartOnTheMap([](PlayerModel& player) {
        ProgressState& progress = *player.ProgressState;
        progress.UpdateStoredAnimationState("RestoredIcon", "UnlockArea", std::string("UnlockAreaUnlock"));
        progress.UpdateStoredAnimationState("RestoredIcon", "MergeGoal", std::string("MergeGoal_Complete"));
        progress.UpdateStoredAnimationState("NoSuchTree", "Default", std::string("Stump"));
        progress.UpdateStoredEngineAnimationState("RestoredGate", std::string("Open"));
        progress.UpdateStoredEngineAnimationState("NoSuchGate", std::string("Open"));
        progress.UpdateStoredEngineAnimationState("SwitchedOffGate", std::string("Open"));
    });
    _imports += "import Client; ";
    Make(R"(
        Item {
            AnimatedSkeleton { objectName: "RestoredIcon"; width: 80; height: 94; source: "hotspot_icon"; statesFile: "hotspot_icon" }
            AnimatedSkeleton { objectName: "UntouchedIcon"; width: 80; height: 94; source: "hotspot_icon"; statesFile: "hotspot_icon" }
            Item {
                objectName: "RestoredGate"
                StateAnimator { AnimatorState { name: "Closed" } AnimatorState { name: "Open" } }
                AnimatorRestorer {}
            }
            Item {
                objectName: "SwitchedOffGate"
                StateAnimator { enabled: false; AnimatorState { name: "Closed" } AnimatorState { name: "Open" } }
            }
        })");
    Step();
    // A controller that starts now restores as the map's own does at its start.
    Make("Item { PermanentAnimationController {} }");
    Step();

    const auto playing = [&](const char* object, const char* track) -> QString {
        auto* runner = GetComponentInChildren<AnimationRunner>(Find(object));
        const TrackEntry* entry =
            qobject_cast<Skeleton*>(Find(object))->CurrentEntry(runner->GetTrackNumberWithName(track));
        return entry && entry->Animation ? entry->Animation->Name : QString();
    };
    EXPECT_EQ(playing("RestoredIcon", "UnlockArea"), "UnlockAreaUnlock");
    EXPECT_EQ(playing("RestoredIcon", "MergeGoal"), "MergeGoal_Complete");
    EXPECT_EQ(playing("UntouchedIcon", "UnlockArea"), "");
    EXPECT_EQ(Find<Animator>("RestoredGate")->CurrentState(), "Open");
    // An animator that was switched off is switched on to play its stored state.
    EXPECT_TRUE(Find<Animator>("SwitchedOffGate")->IsEnabled());
    EXPECT_EQ(Find<Animator>("SwitchedOffGate")->CurrentState(), "Open");

    // The restorer brings the state back whenever the gate shows again.
    SetActive(Find("RestoredGate"), false);
    SetActive(Find("RestoredGate"), true);
    Step();
    EXPECT_EQ(Find<Animator>("RestoredGate")->CurrentState(), "Open");
    EXPECT_FALSE(TakeError("Trying to restore an animation"));
}

} // namespace
} // namespace Client
