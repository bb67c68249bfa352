/*
 * Checks the tutorial skip both directly, on hand-built dialogue lines, and through its step-based
 * entry point in a started game. A recording stage stands in for the map and turns the calls it
 * gets into short strings, so a skip can be compared with an ordered list of text. The in-game
 * tests must register that recorder before they skip, because the step-based call takes nothing
 * but a step id. They then look at the recorded calls or at the player's stored progress. The
 * first test stands apart and pins the table of skippable steps itself.
 */
#include "client/story/tutorial_skip_list.h"

#include <gmock/gmock.h>

#include "client/story/dialogue/dialogue_stage.h"
#include "client/story/director/director_event_groups.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/story/story_element_info.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace GameLogic;
using testing::ElementsAre;

TEST(SkipTableTest, ListsItsStepsInTheOrderInWhichTheyHaveAlwaysBeenWritten) {
    std::vector<std::string> steps;
    for (const StoryDefinitionId& step : TutorialSkipList::SkippableSteps()) steps.push_back(step.ToString());
    // Fatal on purpose: the rows below index up to 93, so a shorter list would be read past its
    // end if the test went on.
    ASSERT_EQ(steps.size(), 94u);

    // Positions are written out because they cannot be worked out from the numbers in the names:
    // Valentine2022Decoration01 is at 48 but Decoration04 is already at 50, so the numbering has
    // gaps.
    struct Expected {
        std::size_t Index;
        const char* Step;
    };
    // Only the first row names its type, which is enough to deduce the element type of the list;
    // if that row is removed, another has to carry the name.
    for (const Expected& row : {Expected{0, "MapFirstView"},
                                {2, "MapFromVellmoorToGarage"},
                                {3, "KestinAppearsFirstTime"},
                                {21, "AntiqueDealerIntoSequence"},
                                {24, "Halloween2021Intro"},
                                {27, "OldWell_Rescue"},
                                {28, "XMas2021Decoration01"},
                                {42, "XMas2021Decoration15"},
                                {45, "XMas2021StairsTutorialAttic"},
                                {46, "PoolHouse_Intro"},
                                {47, "PoolHouse_Outro"},
                                {48, "Valentine2022Decoration01"},
                                {50, "Valentine2022Decoration04"},
                                {57, "Valentine2022Decoration12"},
                                {63, "Valentine2022StairsTutorialAttic"},
                                {64, "StPatrick2022Decoration01"},
                                {74, "StPatrick2022Decoration12"},
                                {84, "StPatrick2022Bagpipes"},
                                {85, "SpringEvent2022SpringCherryBlossomTree7"},
                                {93, "SpringEvent2022PortalTutorialSecond"}}) {
        EXPECT_EQ(steps[row.Index], row.Step) << row.Index;
    }
    // Goes through all 94 steps, not just the sampled rows, so the list and the lookup cannot
    // drift apart.
    for (const std::string& step : steps)
        EXPECT_TRUE(TutorialSkipList::CanBeSkipped(StoryDefinitionId::FromString(step)));
    // The counterpart of the loop above: a lookup that said yes to everything would pass there and
    // fail here.
    EXPECT_FALSE(TutorialSkipList::CanBeSkipped(StoryDefinitionId::FromString("MergeIntroFirstMerge")));
}

/// A map that writes down what a skip asks of it.
class RecordedStage final : public IDialogueStage {
public:
    // One entry per recorded call, in call order. The tests compare the whole list, so an extra,
    // missing or reordered call fails them.
    std::vector<std::string> Calls;

    // This and the other readiness queries answer yes, so a skip that asks first is never told
    // that a part of the map is absent.
    bool CameraReady() const override { return true; }
    bool HasPositionFinder() const override { return true; }
    // Worded differently from a scroll, so a skip that jumps to the target where a scroll is
    // expected does not match.
    void MoveCameraToTarget(CameraTargetName target) override { Calls.push_back("move to " + ToString(target)); }
    // The callback is dropped, here and in the hotspot variant: nothing that a caller hangs on the
    // end of a scroll runs in these tests.
    void ScrollCameraToTarget(CameraTargetName target, Callback) override {
        Calls.push_back("scroll to " + ToString(target));
    }
    void ScrollCameraToHotspot(HotspotId hotspot, Callback) override {
        Calls.push_back("scroll to hotspot " + ToString(hotspot));
    }
    void TweenZoomTo(CameraZoomTarget zoom) override { Calls.push_back("zoom " + ToString(zoom)); }
    // Leaves no entry, so blocking or releasing the camera input never shows up in the expected
    // lists.
    void SetCameraInputBlocked(bool) override {}
    bool HasPermanentAnimations() const override { return true; }
    void PlayTriggerAnimation(const AnimationFormat& animation) override {
        Calls.push_back("play " + Describe(animation));
    }
    void RepeatTriggerEvent(const AnimationFormat& animation) override {
        Calls.push_back("repeat " + Describe(animation));
    }
    bool HasMapCharacters() const override { return true; }
    // Records only that an event was added, not which one; a test that cares about the character
    // would need more detail here.
    void AddTemporaryMapCharacterEvent(const MapCharacterEventDefinition&) override { Calls.push_back("add"); }
    void RemoveTemporaryMapCharacterEvents(MapCharacterType character) override {
        Calls.push_back("reset " + ToString(character));
    }
    bool HotspotsReady() const override { return true; }
    void ActivateHotspot(HotspotId hotspot) override { Calls.push_back("activate " + ToString(hotspot)); }

private:
    // Joins object, track, skeleton and final state with single spaces, as in "Gate Glow Shine
    // Shining". An empty field would leave two spaces in a row.
    static std::string Describe(const AnimationFormat& animation) {
        return animation.GameObjectName + " " + animation.TrackName + " " + animation.SkeletonName + " " +
               animation.FinalState;
    }
};

/// The columns of a line that a skip reads; the sample dialogues leave most of them empty.
struct Line {
    // Null means the line has no animation at all; the track, event and final state below are then
    // ignored.
    const char* Object = nullptr;
    const char* Track = "Default";
    const char* Event = "";
    const char* FinalState = "";
    std::vector<MapCharacterType> Resets = {};
    CameraTargetName Target = CameraTargetName::None;
    HotspotId ScrollTo = HotspotId::None;
    CameraZoomTarget Zoom = CameraZoomTarget::None;
    HotspotId Activate = HotspotId::None;
};

// Turns the short lines into dialogue items, applies their end state to a new recorder and returns
// what was recorded, so no call carries over from one use to the next.
std::vector<std::string> Skipped(const std::vector<Line>& lines) {
    // Sized in full before any address is taken: the skip gets pointers into this vector, and
    // growing it inside the loop could move the items and leave those pointers dangling.
    std::vector<DialogItemInfo> items(lines.size());
    std::vector<const DialogItemInfo*> played;
    for (size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        DialogItemInfo& item = items[index];
        if (line.Object) {
            item.AnimationGameObjectName = std::string(line.Object);
            item.AnimationTrackName = std::string(line.Track);
            item.AnimationSkeletonName = std::string(line.Event);
            item.AnimationFinalState = std::string(line.FinalState);
        }
        // Assigned only when there is something to reset, so a line without resets keeps the
        // item's own default instead of an explicitly set empty list.
        if (!line.Resets.empty()) item.ResetMapCharacters = line.Resets;
        item.ScrollToCameraTarget = line.Target;
        item.ScrollToHotSpot = line.ScrollTo;
        item.CameraZoomTarget = line.Zoom;
        item.ActivateHotSpot = line.Activate;
        played.push_back(&item);
    }
    RecordedStage stage;
    TutorialSkipList::ApplyEndStateOfLines(played, stage);
    return stage.Calls;
}

TEST(SkipTableTest, ASkipLeavesOnTheMapWhatPlayingTheLinesToTheirEndWould) {
    const std::vector<std::string> calls = Skipped({
        {.Object = "Gate", .Event = "Open", .FinalState = "Opened", .Resets = {MapCharacterType::Kestin}},
        {.Object = "Gate",
         .Track = "Glow",
         .Event = "Shine",
         .FinalState = "Shining",
         .Activate = HotspotId::DrivewayRemoveTrash1},
        {.Object = "Sign", .Event = "Clean", .FinalState = "Clean"},
        // The same object and track again: only this last one stays, where the first one stood it no longer plays.
        {.Object = "Gate",
         .Event = "Close",
         .FinalState = "Closed",
         .Resets = {MapCharacterType::Olvyn, MapCharacterType::Kestin}},
        {.Activate = HotspotId::DrivewayRemoveTrash1},
        {.Activate = HotspotId::DrivewayRemoveTree},
    });
    // The first line's "Open" is missing because the fourth line uses Gate on the Default track
    // again, while Gate on Glow is a different pair and stays. Resets are not thinned out in this
    // way: the first line still contributes its Kestin, which gives Kestin, Olvyn, Kestin. No line
    // names a camera target, so there is no scroll, yet the zoom is still set, to None.
    EXPECT_THAT(
        calls,
        ElementsAre("play Gate Glow Shine Shining", "repeat Gate Glow Shine Shining", "play Sign Default Clean Clean",
                    "repeat Sign Default Clean Clean", "play Gate Default Close Closed",
                    "repeat Gate Default Close Closed", "reset Kestin", "reset Olvyn", "reset Kestin", "zoom None",
                    // A hotspot named twice is asked twice.
                    "activate DrivewayRemoveTrash1", "activate DrivewayRemoveTrash1", "activate DrivewayRemoveTree"));
}

TEST(SkipTableTest, TheCameraGoesToTheLastTargetOfTheLinesElseToTheirLastHotspotAndTakesTheirLastZoom) {
    struct Case {
        const char* Name;
        std::vector<Line> Lines;
        std::vector<std::string> Camera;
    };
    // Each column is settled by itself. In the first case the target comes from the second line
    // and the zoom from the third, whose hotspot loses although it comes later; the empty last
    // line clears nothing. In the second case the hotspot is the second line's, while the zoom is
    // still the first line's Wide.
    const Case cases[] = {
        {"a target wins over any hotspot",
         {{.Target = CameraTargetName::Gate, .ScrollTo = HotspotId::DrivewayRemoveTree},
          {.Target = CameraTargetName::Garage, .Zoom = CameraZoomTarget::Wide},
          {.ScrollTo = HotspotId::DrivewayRemoveTrash1, .Zoom = CameraZoomTarget::Garage},
          {}},
         {"scroll to Garage", "zoom Garage"}},
        {"the last hotspot without a target",
         {{.ScrollTo = HotspotId::DrivewayRemoveTree, .Zoom = CameraZoomTarget::Wide},
          {.ScrollTo = HotspotId::DrivewayRemoveTrash1}},
         {"scroll to hotspot DrivewayRemoveTrash1", "zoom Wide"}},
        {"neither: the camera stays, and so does its zoom", {{}, {}}, {"zoom None"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Skipped(c.Lines), c.Camera) << c.Name;
}

class SkipInGameTest : public GameTest {
protected:
    // The recorder is a local of the test body and is already destroyed when this runs. Clearing
    // the stage here also covers a test that a fatal assertion ended early.
    ~SkipInGameTest() override { SetDialogueStage(nullptr); }

    bool Stored(DCGroupId group) const { return Player().ProgressState->CheckIfDirectorEventGroupIsCompleted(group); }
};

// Each step skip marks its own group, stored and ended, whatever the dialogue left on the map; a close-only step marks
// none.
TEST_F(SkipInGameTest, EachStepSkipMarksItsOwnGroupAndACloseOnlyStepMarksNone) {
    // The group is spelled out for each step since it does not follow from the step's name:
    // AntiqueDealerIntoSequence marks AntiqueDealerAppeared, and Halloween2021Intro marks
    // Halloween2021InitialDialog.
    const std::pair<const char*, DCGroupId> stepSkips[] = {
        {"KestinAppearsFirstTime", DCGroupId::KestinAppearsFirstTime},
        {"DrivewayGateClearedVellmoorSign", DCGroupId::DrivewayGateClearedVellmoorSign},
        {"VellmoorDrivewayStatueRevealed", DCGroupId::VellmoorDrivewayStatueRevealed},
        {"VellmoorDrivewayStatueFinished", DCGroupId::VellmoorDrivewayStatueFinished},
        {"GardenRightFountainRevealed", DCGroupId::GardenRightFountainRevealed},
        {"GardenRightFountainFinished", DCGroupId::GardenRightFountainFinished},
        {"WaterGardenStatueRevealed", DCGroupId::WaterGardenStatueRevealed},
        {"WaterGardenStatueFinished", DCGroupId::WaterGardenStatueFinished},
        {"KestinAppearsSecondTime", DCGroupId::KestinAppearsSecondTime},
        {"BeachRightDiscovered", DCGroupId::BeachRightDiscovered},
        {"BeachRightWorkshopCleanedUp", DCGroupId::BeachRightWorkshopCleanedUp},
        {"BeachRightTotemFinished", DCGroupId::BeachRightTotemFinished},
        {"GarageCarRevealed", DCGroupId::GarageCarRevealed},
        {"GarageCarFinished", DCGroupId::GarageCarFinished},
        {"GarageTraderTableRevealed", DCGroupId::GarageTraderTableRevealed},
        {"VellmoorRightFillerStatueFinished", DCGroupId::VellmoorRightFillerStatueFinished},
        {"VellmoorRightFillerPoolFinished", DCGroupId::VellmoorRightFillerPoolFinished},
        {"KestinAppearsThirdTime", DCGroupId::KestinAppearsThirdTime},
        {"AntiqueDealerIntoSequence", DCGroupId::AntiqueDealerAppeared},
        {"AntiqueDealerConversationSequence", DCGroupId::AntiqueDealerConversation},
        {"AntiqueDealerDriveOffSequence", DCGroupId::AntiqueDealerDriveOff},
        {"Halloween2021Intro", DCGroupId::Halloween2021InitialDialog},
        {"OldWell_Intro", DCGroupId::OldWell_Intro},
        {"OldWell_Discovery", DCGroupId::OldWell_Discovery},
        {"OldWell_Rescue", DCGroupId::OldWell_Rescue},
        {"PoolHouse_Intro", DCGroupId::PoolHouseIntro},
        {"PoolHouse_Outro", DCGroupId::PoolHouseOutro},
    };
    StartGame();
    // Removes every group checked below from the saved progress, so that a group found there later
    // was put there by a skip.
    RestartWith([&](PlayerModel& player) {
        for (const auto& [step, group] : stepSkips) player.ProgressState->ForgetDirectorEventGroup(group);
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::XMas2021Decoration05);
    });
    RecordedStage stage;
    SetDialogueStage(&stage);

    for (const auto& [step, group] : stepSkips) {
        // Also shows that no earlier skip in the list marked this group. It is fatal because the
        // check after the skip would prove nothing if the group were already stored.
        ASSERT_FALSE(Stored(group)) << step;
        TutorialSkipList::CallCorrectSkipBasedOnTutorialStep(StoryDefinitionId::FromString(step));
        EXPECT_TRUE(Stored(group)) << step;
        // Some mark groups that have no row in the table, and some steps have no dialogue in the sample game.
        if (DirectorEventGroups::Find(group)) EXPECT_TRUE(DirectorEventGroups::IsCompleted(group)) << step;
        // A missing dialogue does not excuse the step from marking its group, which was checked
        // above; in addition an error that names the step is expected.
        if (!Player().Config().StoryElements.TryGetValue(StoryDefinitionId::FromString(step)))
            EXPECT_TRUE(TakeError(std::string("A skipped step has no dialogue: ") + step));
    }

    // The close-only case: a group with the same name as the step exists, and the skip must still
    // leave it unstored.
    TutorialSkipList::CallCorrectSkipBasedOnTutorialStep(StoryDefinitionId::FromString("XMas2021Decoration05"));
    EXPECT_FALSE(Stored(DCGroupId::XMas2021Decoration05));
}

// The opening's three scenes are skipped as one: the camera ends where the last of them leaves it.
TEST_F(SkipInGameTest, SkippingAnOpeningSceneLeavesTheCameraWhereTheLastOfTheThreeEnds) {
    StartGame();
    for (const char* step : {"MapFirstView", "MapGateOpen", "MapFromVellmoorToGarage"}) {
        // A new recorder for each step; with a shared one the second step would see four entries
        // instead of its own two.
        RecordedStage stage;
        SetDialogueStage(&stage);
        TutorialSkipList::CallCorrectSkipBasedOnTutorialStep(StoryDefinitionId::FromString(step));
        // The list is complete, so none of the three steps may play an animation, reset a
        // character or activate a hotspot either.
        EXPECT_THAT(stage.Calls, ElementsAre("scroll to Garage", "zoom None")) << step;
        // Has to come before the end of the iteration, where the recorder goes out of scope while
        // still registered.
        SetDialogueStage(nullptr);
    }
}

} // namespace
} // namespace Client
