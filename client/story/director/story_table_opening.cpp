// The opening of the story and the garage tutorial: the first rows of the table, in the order in which the director
// tries them.
#include "client/app/time/timer.h"
#include "client/map/scene/vellmoor_handler.h"
#include "client/story/director/story_resume.h"
#include "client/story/director/story_table.h"
#include "client/story/story_links.h"
#include "logic/actions/actions_executor.h"
#include "logic/actions/story/playback_actions.h"
#include "logic/board/producers/spawn_factory_state.h"
#include "logic/player/player_identity.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/statistics.h"

namespace Client::StoryTable {

using namespace GameLogic;
using TasksFromStory::DailyTodoPopupTag;
using TasksFromStory::MergeGoalsPopupTag;

namespace {

using Activation = DirectorEventGroups::DirectorActivationEventId;

// Stored players and the tutorial's sheets know these numbers.
static_assert(static_cast<int32_t>(ItemType::GardenToolBarrel_01) == 180);
static_assert(static_cast<int32_t>(ItemType::GardenToolBarrel_04) == 183);
static_assert(static_cast<int32_t>(ItemType::GardenGloves_01) == 150);
static_assert(static_cast<int32_t>(ItemType::GardenGloves_03) == 152);
static_assert(static_cast<int32_t>(ItemType::GardenTools_01) == 210);
static_assert(static_cast<int32_t>(ItemType::GardenTools_04) == 213);
static_assert(static_cast<int32_t>(HotspotId::DrivewayRemoveTrash1) == 400);
static_assert(static_cast<int32_t>(HotspotId::DrivewayRemoveTree) == 401);
static_assert(static_cast<int32_t>(HotspotId::VellmoorStairsRemoveTrash) == 600);

constexpr const char* TutorialSpawnSequence = "TutorialGardenToolBarrelSpawn";
/// Says why the hand points at the to-do list's button.
constexpr const char* ToDoLine = "DialogText_Olvyn_UnfoldToDoButton";
/// The last words of the way to the garage, which the hand at its button goes on showing.
constexpr const char* GarageLine = "Dialog_MapFromVellmoorToGarage_1";
/// The hints of the hands on the house view, at the first goal's marker, at the garage for the saw and at the garage
/// for the second gloves.
constexpr const char* RubbishLine = "DialogText_Olvyn5_0";
constexpr const char* SawLine = "DialogText_Olvyn6_0";
constexpr const char* GlovesLine = "DialogText_Olvyn7_0";
/// The saw's line, which goes on in its banner on the house view beside the hand at the log's marker.
constexpr const char* LogLesson = "GetRidOfTheLog";
/// The line of the second gloves' lesson, which stays up from the barrel's tap through both merges of the gloves.
constexpr const char* SecondGlovesLesson = "AnotherPairOfGlovesNeeded_02";

bool LogCleared(Ctx c) {
    return HotspotDone(c, HotspotId::DrivewayRemoveTree);
}

/// Whether the garage's board holds the saw, also while another board or none is shown.
bool SawOnTheGarageBoard(Ctx c) {
    return c.Player().GarageMergeBoard->HasAtLeastOneVisibleItem(ItemType::GardenTools_04, false);
}

int32_t TutorialSpawnIndex(Ctx c) {
    return c.Player().SpawnFactoryState->GetIndexOf(TutorialSpawnSequence);
}

/// Pauses the tutorial barrel's spawning once its sequence has reached the index, looked at every frame.
std::unique_ptr<DirectorEventGroup> SpawnWatcher(DCGroupId after, DCGroupId until, int32_t index,
                                                 DirectorAction afterStart) {
    return Group([after, until](Ctx) { return Completed(after) && !Completed(until); }, Never,
                 {Ending(
                     BoardShown, [index](Ctx c) { return TutorialSpawnIndex(c) == index; }, std::move(afterStart),
                     [](Ctx c) { DirectorEventGroups::InstantPauseSpawning(c.Executor()); }, true)});
}

/// Olvyn's line on why to go to the garage, then the hand at its button: the way's last words, the saw's and the second
/// gloves' hints. The line stays while the hand shows.
void TapAtGarageButton(Ctx c, float delay, const char* line) {
    SayHandLine(c, line);
    c.Tutorial().StartTapAtWorldPosition(c.Navigation().GetGarageMergeGridButtonPosition(true), delay);
}

/// The end of a lesson's step: its hand goes, and its line with it.
DirectorAction EndsLesson(void (*stopHand)(Ctx), const char* dialogue) {
    return [stopHand, dialogue](Ctx c) {
        stopHand(c);
        EndLesson(c, dialogue);
    };
}
void TapAtBackButton(Ctx c, float delay) {
    c.Tutorial().StartTapAtWorldPosition(c.Navigation().GetMergeGridBackButtonPosition(), delay);
}

void AddTheOpening(DirectorEventGroups& table) {
    table.Add(DCGroupId::FirstBoot, SoloGroup(Always, Never, 0,
                                              {Ending(
                                                  Always, [](Ctx) { return Completed(DCGroupId::FirstBoot); },
                                                  [](Ctx c) { c.Executor().ExecuteAction(RunStartupActions()); })}));
    // The first scene waits for the terms, which a new player reads before anything else.
    table.Add(DCGroupId::GrannysHouse,
              Group([](Ctx) { return Completed(DCGroupId::FirstBoot) && Completed(DCGroupId::TOSVersion2); }, Never,
                    {Ending(
                        Always, DialogueCompleted,
                        [](Ctx c) {
                            PlayDialogue(c, "MapFirstView", 0);
                            c.Navigation().SetToDoButtonVisible(false);
                            c.Navigation().SetGarageMergeGridButtonVisible(false);
                            c.Navigation().HideUi();
                        },
                        [](Ctx c) { c.Navigation().RestoreUi(); })}));
    table.Add(DCGroupId::GateOpen,
              Group([](Ctx) { return Completed(DCGroupId::GrannysHouse); }, Never,
                    {Ending(Always, DialogueCompleted, [](Ctx c) { PlayDialogue(c, "MapGateOpen", 0.2f); })}));
    table.Add(
        DCGroupId::VellmoorShowAndMoveToGarage,
        Group([](Ctx) { return Completed(DCGroupId::GateOpen); }, Never,
              {Ending(Always, DialogueCompleted, [](Ctx c) { PlayDialogue(c, "MapFromVellmoorToGarage", 0.2f); })}));
    // Its hand outlives the group, which ends at the next pass; a rebuilt scene shows it again
    // (`ResumeTheWayToTheGarage`).
    table.Add(DCGroupId::StartGame, Group([](Ctx) { return Completed(DCGroupId::VellmoorShowAndMoveToGarage); }, Never,
                                          {Ending(Always, Always, [](Ctx c) {
                                              c.Navigation().SetGarageMergeGridButtonVisible(true);
                                              TapAtGarageButton(c, 1.5f, GarageLine);
                                          })}));
}

} // namespace

void ResumeTheWayToTheGarage(Ctx c) {
    // The garage is still due while a step of its tutorial waits for a board, as after a restart in the middle of the
    // tutorial, which opens on the house view: the gesture of the step that starts on the board takes the hand.
    if (!Completed(DCGroupId::StartGame) || BoardShown(c)) return;
    for (DCGroupId step = DCGroupId::GarageTutorialStep01; step <= DCGroupId::GarageTutorialStep08;
         step = static_cast<DCGroupId>(static_cast<int32_t>(step) + 1)) {
        if (Completed(step)) continue;
        const DirectorEventGroup* group = DirectorEventGroups::Find(step);
        if (!group || group->state == DirectorGroupState::Ended || group->directorEvents.empty() ||
            group->directorEvents[0].state != DirectorEventState::NotStarted)
            return;
        TapAtGarageButton(c, 1.5f, GarageLine);
        return;
    }
}

void ResumeTheWayToTheLog(Ctx c) {
    // The log's step shows its hand and line as the player leaves the board with the saw, and the group ends there: its
    // hand and line outlive it until the log's goal is done, which the second gloves' step waits for. A quit on the
    // board once the saw is made, before the player has left it, leaves the step to come with the saw on the board:
    // the way to the log is shown all the same, for the player may go there from the house view.
    const bool stepReached =
        Completed(DCGroupId::GetRidOfTheLog) || (Completed(DCGroupId::GetSaw_05) && SawOnTheGarageBoard(c));
    if (!stepReached || Completed(DCGroupId::AnotherPairOfGlovesNeeded_01) || BoardShown(c)) return;
    if (LogCleared(c) || !HotspotVisible(c, HotspotId::DrivewayRemoveTree)) return;
    Lesson(c, LogLesson);
    ScrollToHotspotAndTap(c, HotspotId::DrivewayRemoveTree);
}

namespace {

void AddTheGarageTutorial(DirectorEventGroups& table) {
    table.Add(DCGroupId::GarageTutorialStep01,
              Group([](Ctx) { return Completed(DCGroupId::VellmoorShowAndMoveToGarage); }, Never,
                    {Ending(
                        BoardShown, [](Ctx c) { return !Has(c, ItemType::GardenToolBarrel_01); },
                        [](Ctx c) {
                            StopUITap(c);
                            EndHandLine(c, GarageLine);
                            Lesson(c, "MergeIntroFirstMerge", 0.5f);
                            c.Tutorial().StartDragging(ItemType::GardenToolBarrel_01, ItemVisibility::Visible,
                                                       ItemType::GardenToolBarrel_01, ItemVisibility::Visible, 1);
                        },
                        EndsLesson(StopDrag, "MergeIntroFirstMerge"))}));
    table.Add(DCGroupId::GarageTutorialStep02,
              Group([](Ctx) { return Completed(DCGroupId::GarageTutorialStep01); }, Never,
                    {Ending([](Ctx c) { return BoardShown(c) && Has(c, ItemType::GardenToolBarrel_02); },
                            [](Ctx c) { return !Has(c, ItemType::GardenToolBarrel_02); },
                            [](Ctx c) {
                                Lesson(c, "MergeIntroSecondMerge", 0.5f);
                                c.Tutorial().StartDragging(ItemType::GardenToolBarrel_02, ItemVisibility::Visible,
                                                           ItemType::GardenToolBarrel_02, ItemVisibility::Visible, 1);
                            },
                            EndsLesson(StopDrag, "MergeIntroSecondMerge"))}));
    table.Add(DCGroupId::GarageTutorialStep03,
              Group([](Ctx) { return Completed(DCGroupId::GarageTutorialStep02); }, Never,
                    {Ending([](Ctx c) { return BoardShown(c) && Has(c, ItemType::GardenToolBarrel_03); },
                            [](Ctx c) { return Has(c, ItemType::GardenToolBarrel_04); },
                            [](Ctx c) {
                                Lesson(c, "MergeIntroThirdMerge", 0.5f);
                                c.Tutorial().StartDragging(ItemType::GardenToolBarrel_03, ItemVisibility::Visible,
                                                           ItemType::GardenToolBarrel_03,
                                                           ItemVisibility::PartiallyVisible, 1);
                            },
                            EndsLesson(StopDrag, "MergeIntroThirdMerge"))}));
    table.Add(DCGroupId::WatchForTwoSpawnFactoryClicks,
              SpawnWatcher(DCGroupId::GarageTutorialStep03, DCGroupId::FirstMergeGoalMenuOpen, 2, Nothing));
    table.Add(DCGroupId::GarageTutorialStep04,
              Group([](Ctx) { return Completed(DCGroupId::GarageTutorialStep03); }, Never,
                    {Ending([](Ctx c) { return BoardShown(c) && Has(c, ItemType::GardenToolBarrel_04); },
                            [](Ctx c) { return Has(c, ItemType::GardenTools_01); },
                            [](Ctx c) {
                                Lesson(c, "MergeIntroFirstTap", 0.5f);
                                c.Tutorial().StartTapAtItem(ItemType::GardenToolBarrel_04, ItemVisibility::Visible,
                                                            0.5f);
                            },
                            EndsLesson(StopTapAtItem, "MergeIntroFirstTap"))}));
    table.Add(DCGroupId::GarageTutorialStep05,
              Group([](Ctx) { return Completed(DCGroupId::GarageTutorialStep04); }, Never,
                    {Ending([](Ctx c) { return BoardShown(c) && Has(c, ItemType::GardenTools_01); },
                            [](Ctx c) { return Has(c, ItemType::GardenGloves_01); },
                            [](Ctx c) {
                                Lesson(c, "MergeIntroTapSpawnMore", 0.5f);
                                c.Tutorial().StartTapAtItem(ItemType::GardenToolBarrel_04, ItemVisibility::Visible, 1);
                            },
                            EndsLesson(StopTapAtItem, "MergeIntroTapSpawnMore"), true)}));
    table.Add(DCGroupId::GarageTutorialStep06,
              Group([](Ctx) { return Completed(DCGroupId::GarageTutorialStep05); }, Never,
                    {Ending([](Ctx c) { return BoardShown(c) && Has(c, ItemType::GardenGloves_01); },
                            [](Ctx c) { return Has(c, ItemType::GardenGloves_02); },
                            [](Ctx c) {
                                Lesson(c, "MergeIntroGlovesLevel1Merge", 0.5f);
                                c.Tutorial().StartDragging(ItemType::GardenGloves_01, ItemVisibility::Visible,
                                                           ItemType::GardenGloves_01, ItemVisibility::PartiallyVisible,
                                                           1);
                            },
                            EndsLesson(StopDrag, "MergeIntroGlovesLevel1Merge"))}));
    table.Add(DCGroupId::GarageTutorialStep07,
              Group([](Ctx) { return Completed(DCGroupId::GarageTutorialStep06); }, Never,
                    {Ending([](Ctx c) { return BoardShown(c) && Has(c, ItemType::GardenGloves_02); },
                            [](Ctx c) { return Has(c, ItemType::GardenGloves_03); },
                            [](Ctx c) {
                                ActivateHotspot(c, HotspotId::DrivewayRemoveTrash1);
                                Lesson(c, "MergeIntroGlovesLevel2Merge", 0.5f);
                                c.Tutorial().StartDragging(ItemType::GardenGloves_02, ItemVisibility::Visible,
                                                           ItemType::GardenGloves_02, ItemVisibility::PartiallyVisible,
                                                           1);
                            },
                            EndsLesson(StopDrag, "MergeIntroGlovesLevel2Merge"))}));
    table.Add(DCGroupId::GarageTutorialStep08,
              Group([](Ctx) { return Completed(DCGroupId::GarageTutorialStep07); }, Never,
                    {Ending([](Ctx c) { return BoardShown(c) && Has(c, ItemType::GardenGloves_03); },
                            [](Ctx c) { return !BoardShown(c); },
                            [](Ctx c) {
                                Lesson(c, "MergeIntroGlovesMaxLevel", 0.5f);
                                TapAtBackButton(c, 0.5f);
                            },
                            EndsLesson(StopUITap, "MergeIntroGlovesMaxLevel"))}));
}

void AddTheFirstHotspots(DirectorEventGroups& table) {
    table.Add(DCGroupId::FirstMergeGoalVisibleInMap,
              Group([](Ctx) { return Completed(DCGroupId::GarageTutorialStep08); }, Never,
                    {Ending([](Ctx c) { return !BoardShown(c) && Has(c, ItemType::GardenGloves_03); },
                            [](Ctx c) { return MenuIs(c, MergeGoalsPopupTag()); },
                            [](Ctx c) {
                                SayHandLine(c, RubbishLine);
                                ScrollToHotspotAndTap(c, HotspotId::DrivewayRemoveTrash1);
                            },
                            [](Ctx c) {
                                StopUITap(c);
                                EndHandLine(c, RubbishLine);
                                c.Camera().SetInputCheckDisabled(false);
                            })}));
    table.Add(DCGroupId::FirstMergeGoalMenuOpen,
              Group([](Ctx) { return Completed(DCGroupId::FirstMergeGoalVisibleInMap); }, Never,
                    {Ending([](Ctx c) { return MenuIs(c, MergeGoalsPopupTag()); },
                            [](Ctx c) { return !Has(c, ItemType::GardenGloves_03); }, Nothing,
                            [](Ctx c) {
                                DirectorEventGroups::MakeActivableItemReadyForActivation(
                                    c.Executor(), Activation::FirstToolBarrelActivation);
                            })}));
}

void AddTheSaw(DirectorEventGroups& table) {
    table.Add(DCGroupId::GetSaw_01, Group([](Ctx) { return Completed(DCGroupId::FirstMergeGoalMenuOpen); }, Never,
                                          {Ending(
                                              [](Ctx c) {
                                                  return !BoardShown(c) &&
                                                         HotspotDone(c, HotspotId::DrivewayRemoveTrash1) &&
                                                         HotspotVisible(c, HotspotId::DrivewayRemoveTree) &&
                                                         !Has(c, ItemType::GardenTools_04);
                                              },
                                              BoardShown, [](Ctx c) { TapAtGarageButton(c, 2.5f, SawLine); },
                                              [](Ctx c) {
                                                  StopUITap(c);
                                                  EndHandLine(c, SawLine);
                                              })}));
    table.Add(DCGroupId::WatchForFourSpawnFactoryClicks,
              SpawnWatcher(DCGroupId::FirstMergeGoalMenuOpen, DCGroupId::GetRidOfTheLog, 4,
                           [](Ctx c) { DirectorEventGroups::ResumeItemSpawning(c.Executor()); }));
    table.Add(DCGroupId::GetSaw_02,
              Group([](Ctx) { return Completed(DCGroupId::FirstMergeGoalMenuOpen); }, Never,
                    {Ending(
                        BoardShown,
                        [](Ctx c) {
                            const int32_t tools1 = Count(c, ItemType::GardenTools_01);
                            const int32_t tools2 = Count(c, ItemType::GardenTools_02);
                            if (tools1 == 1 && tools2 == 1 && HasPartly(c, ItemType::GardenTools_01)) return true;
                            return tools1 == 3 || (tools1 == 2 && tools2 == 1);
                        },
                        [](Ctx c) {
                            Lesson(c, "GetSawSpawnMoreItems", 0.5f);
                            c.Tutorial().StartTapAtItem(ItemType::GardenToolBarrel_04, ItemVisibility::Visible, 1);
                        },
                        EndsLesson(StopTapAtItem, "GetSawSpawnMoreItems"), true)}));
    const auto sawNotYetUsed = [](Ctx c) { return !HotspotDone(c, HotspotId::DrivewayRemoveTree) && BoardShown(c); };
    // Its end check is asked every frame: otherwise, when the player leaves the board during the first event and then
    // merges two tools first, no event is left to end and the group, with the barrel paused, never ends.
    table.Add(DCGroupId::GetSaw_03,
              std::make_unique<DirectorEventGroup>(
                  [](Ctx) { return Completed(DCGroupId::GetSaw_02); },
                  [](Ctx c) { return Count(c, ItemType::GardenTools_02) == 2; }, nullptr, 0.0f, 0.0f, true, false,
                  std::vector<DirectorEvent>{
                      DirectorEvent(
                          false,
                          [sawNotYetUsed](Ctx c) {
                              if (!sawNotYetUsed(c)) return false;
                              const int32_t tools1 = Count(c, ItemType::GardenTools_01);
                              return tools1 == 1 || tools1 == 3;
                          },
                          [](Ctx c) {
                              if (!BoardShown(c)) return true;
                              const int32_t tools1 = Count(c, ItemType::GardenTools_01);
                              return (tools1 > 1 || Count(c, ItemType::GardenTools_02) > 1) && tools1 != 3;
                          },
                          [](Ctx c) {
                              Lesson(c, "GetSawMergeTools1", 0.5f);
                              c.Tutorial().StartDragging(ItemType::GardenTools_01, ItemVisibility::Visible,
                                                         ItemType::GardenTools_01, ItemVisibility::PartiallyVisible, 1);
                          },
                          EndsLesson(StopDrag, "GetSawMergeTools1"), 0, 0, true),
                      Ending(
                          [sawNotYetUsed](Ctx c) {
                              return sawNotYetUsed(c) && Count(c, ItemType::GardenTools_01) == 2 &&
                                     Count(c, ItemType::GardenTools_02) == 1;
                          },
                          [](Ctx c) { return !BoardShown(c) || Count(c, ItemType::GardenTools_02) == 2; },
                          [](Ctx c) {
                              Lesson(c, "GetSawMergeTools2", 0.5f);
                              const ItemVisibility target = Count(c, ItemType::GardenTools_01) == 1
                                                                ? ItemVisibility::PartiallyVisible
                                                                : ItemVisibility::Visible;
                              c.Tutorial().StartDragging(ItemType::GardenTools_01, ItemVisibility::Visible,
                                                         ItemType::GardenTools_01, target, 1);
                          },
                          EndsLesson(StopDrag, "GetSawMergeTools2"), true)}));
    table.Add(
        DCGroupId::GetSaw_04,
        Group([](Ctx) { return Completed(DCGroupId::GetSaw_03); }, Never,
              {Ending([sawNotYetUsed](Ctx c) { return sawNotYetUsed(c) && Count(c, ItemType::GardenTools_02) == 2; },
                      [](Ctx c) { return !BoardShown(c) || Count(c, ItemType::GardenTools_03) == 1; },
                      [](Ctx c) {
                          Lesson(c, "GetSawMergeTools3", 0.5f);
                          c.Tutorial().StartDragging(ItemType::GardenTools_02, ItemVisibility::Visible,
                                                     ItemType::GardenTools_02, ItemVisibility::Visible, 1);
                      },
                      EndsLesson(StopDrag, "GetSawMergeTools3"), true)}));
    table.Add(
        DCGroupId::GetSaw_05,
        Group([](Ctx) { return Completed(DCGroupId::GetSaw_04); }, Never,
              {Ending([sawNotYetUsed](Ctx c) { return sawNotYetUsed(c) && Count(c, ItemType::GardenTools_03) == 1; },
                      [](Ctx c) { return !BoardShown(c) || Count(c, ItemType::GardenTools_04) == 1; },
                      [](Ctx c) {
                          Lesson(c, "GetSawMergeTools4", 0.5f);
                          c.Tutorial().StartDragging(ItemType::GardenTools_03, ItemVisibility::Visible,
                                                     ItemType::GardenTools_03, ItemVisibility::PartiallyVisible, 1);
                      },
                      EndsLesson(StopDrag, "GetSawMergeTools4"), true)}));
    // The log's goal, done from its marker after a restart that came before the step, ends the step unplayed: a saw
    // made later, for another goal, says nothing of the log. Its end is looked at every frame, as the goal is done on
    // the house view, where none of the step's events runs.
    table.Add(DCGroupId::GetRidOfTheLog,
              std::make_unique<DirectorEventGroup>(
                  [](Ctx) { return Completed(DCGroupId::GetSaw_05); }, LogCleared, nullptr, 0.0f, 0.0f, true, false,
                  std::vector<DirectorEvent>{
                      Ending([](Ctx c) { return BoardShown(c) && Has(c, ItemType::GardenTools_04) && !LogCleared(c); },
                             [](Ctx c) { return !BoardShown(c); },
                             [](Ctx c) {
                                 Lesson(c, LogLesson, 0.5f);
                                 TapAtBackButton(c, 1);
                             },
                             [](Ctx c) {
                                 StopUITap(c);
                                 // The saw's line goes on beside the hand at the log's marker, in its banner: the
                                 // camera that brings the marker into sight leaves Olvyn far off, and his bubble with
                                 // him. The log's goal ends it. A rebuilt scene shows both again
                                 // (`ResumeTheWayToTheLog`).
                                 Lesson(c, LogLesson);
                                 ScrollToHotspotAndTap(c, HotspotId::DrivewayRemoveTree);
                             })}));
}

/// The second gloves' line stays up from the barrel's tap through the gloves' first merge, whose steps have no line of
/// their own; a step that ends as the player leaves the board ends it, and the next step shows it again.
DirectorAction EndsGlovesLessonStep(void (*stopHand)(Ctx)) {
    return [stopHand](Ctx c) {
        stopHand(c);
        if (!BoardShown(c)) EndLesson(c, SecondGlovesLesson);
    };
}

void AddTheGloves(DirectorEventGroups& table) {
    table.Add(DCGroupId::AnotherPairOfGlovesNeeded_01,
              Group([](Ctx) { return Completed(DCGroupId::GetSaw_05); }, Never,
                    {Ending(
                        [](Ctx c) {
                            return !BoardShown(c) && HotspotDone(c, HotspotId::DrivewayRemoveTree) &&
                                   HotspotVisible(c, HotspotId::VellmoorStairsRemoveTrash);
                        },
                        BoardShown,
                        [](Ctx c) {
                            c.Camera().SetInputCheckDisabled(false);
                            EndLesson(c, LogLesson);
                            TapAtGarageButton(c, 2.5f, GlovesLine);
                        },
                        [](Ctx c) {
                            DirectorEventGroups::ResumeItemSpawning(c.Executor());
                            StopUITap(c);
                            EndHandLine(c, GlovesLine);
                        })}));
    table.Add(DCGroupId::WatchForSixSpawnFactoryClicks,
              SpawnWatcher(DCGroupId::GetSaw_05, DCGroupId::AnotherPairOfGlovesFound, 6, Nothing));
    table.Add(DCGroupId::AnotherPairOfGlovesNeeded_02,
              Group([](Ctx) { return Completed(DCGroupId::AnotherPairOfGlovesNeeded_01); }, Never,
                    {Ending(
                        BoardShown, [](Ctx c) { return !BoardShown(c) || Has(c, ItemType::GardenGloves_01); },
                        [](Ctx c) {
                            Lesson(c, SecondGlovesLesson, 0.5f);
                            c.Tutorial().StartTapAtItem(ItemType::GardenToolBarrel_04, ItemVisibility::Visible, 3);
                        },
                        EndsGlovesLessonStep(StopTapAtItem))}));
    table.Add(DCGroupId::AnotherPairOfGlovesNeeded_03,
              Group([](Ctx) { return Completed(DCGroupId::AnotherPairOfGlovesNeeded_02); }, Never,
                    {Ending([](Ctx c) { return BoardShown(c) && Has(c, ItemType::GardenGloves_01); },
                            [](Ctx c) { return !BoardShown(c) || Has(c, ItemType::GardenGloves_02); },
                            [](Ctx c) {
                                Lesson(c, SecondGlovesLesson, 0.5f);
                                c.Tutorial().StartDragging(ItemType::GardenGloves_01, ItemVisibility::Visible,
                                                           ItemType::GardenGloves_01, ItemVisibility::PartiallyVisible,
                                                           3);
                            },
                            EndsGlovesLessonStep(StopDrag), true)}));
    table.Add(DCGroupId::AnotherPairOfGlovesNeeded_04,
              Group([](Ctx) { return Completed(DCGroupId::AnotherPairOfGlovesNeeded_03); }, Never,
                    {Ending([](Ctx c) { return BoardShown(c) && Has(c, ItemType::GardenGloves_02); },
                            [](Ctx c) { return !BoardShown(c) || Has(c, ItemType::GardenGloves_03); },
                            [](Ctx c) {
                                Lesson(c, SecondGlovesLesson, 0.5f);
                                c.Tutorial().StartDragging(ItemType::GardenGloves_02, ItemVisibility::Visible,
                                                           ItemType::GardenGloves_02, ItemVisibility::PartiallyVisible,
                                                           4);
                            },
                            EndsLesson(StopDrag, SecondGlovesLesson), true)}));
    table.Add(DCGroupId::AnotherPairOfGlovesFound,
              Group([](Ctx) { return Completed(DCGroupId::AnotherPairOfGlovesNeeded_04); }, Never,
                    {Ending(
                        [](Ctx c) {
                            return BoardShown(c) && Has(c, ItemType::GardenGloves_03) &&
                                   HotspotDone(c, HotspotId::DrivewayRemoveTree);
                        },
                        [](Ctx c) { return !BoardShown(c); },
                        [](Ctx c) {
                            Lesson(c, "AnotherPairOfGlovesFound", 0.5f);
                            TapAtBackButton(c, 2.5f);
                        },
                        EndsLesson(StopUITap, "AnotherPairOfGlovesFound"))}));
}

void AddTheFirstVisitors(DirectorEventGroups& table) {
    // Activates no hotspot: the first driveway gate hotspot opens with the stairs' completion.
    table.Add(
        DCGroupId::KestinAppearsFirstTime,
        Group([](Ctx) { return Completed(DCGroupId::AnotherPairOfGlovesFound); }, Never,
              {Ending([](Ctx c) { return !BoardShown(c) && HotspotDone(c, HotspotId::VellmoorStairsRemoveTrash); },
                      DialogueCompleted,
                      [](Ctx c) {
                          PlayDialogue(c, "KestinAppearsFirstTime", 0.5f);
                          DirectorEventGroups::ResumeItemSpawning(c.Executor());
                      })}));
    std::unique_ptr<DirectorEventGroup> terms = Group(
        [](Ctx) { return Completed(DCGroupId::FirstBoot); }, Never, 0.5f,
        {Ending(
            Always,
            [](Ctx c) { return c.Player().PlayerIdentity->GetTOSAcceptance() == TOSAcceptance::AcceptedVersion2; },
            ShowTOSv2PopupMenu)});
    // From the prologue's end, or from the start of a player who left before accepting, until the popup is up, no tap
    // reaches the house or the HUD: the garage's button would show the board before the terms, and a shop that a
    // counter opened would hide under them and come back once they are accepted.
    terms->actionBeforeStartDelay = [](Ctx c) { c.Menus().HoldTapsForAPopup(); };
    table.Add(DCGroupId::TOSVersion2, std::move(terms));
    table.Add(DCGroupId::RemoteNotifications,
              Group([](Ctx) { return Completed(DCGroupId::TOSVersion2); }, Never, 0.5f,
                    {Ending(Always, Always, [](Ctx c) { c.FirebaseInitializer().InitializeMessaging(); })}));
    table.Add(DCGroupId::KestinAppearsSecondTime,
              MapScene(HotspotCompleted(HotspotId::WaterGardenStairsInstallPlanking), "KestinAppearsSecondTime",
                       [](Ctx c) { ActivateHotspot(c, HotspotId::GarageUnlockGarage); }));
    table.Add(
        DCGroupId::KestinAppearsThirdTime,
        MapScene(
            [](Ctx c) {
                return HotspotDone(c, HotspotId::FortressMainBuildingCleanWalls) &&
                       !HotspotVisible(c, HotspotId::VellmoorPlazaFrontPathClearOverGrown) &&
                       !HotspotDone(c, HotspotId::VellmoorPlazaFrontPathClearOverGrown);
            },
            "KestinAppearsThirdTime", [](Ctx c) { ActivateHotspot(c, HotspotId::VellmoorPlazaUnlockVellmoorPlaza); }));
    // "Into" is how the sheets spell the dealer's introduction.
    table.Add(DCGroupId::AntiqueDealerAppeared,
              Group(HotspotCompleted(HotspotId::WaterGardenRestoreWaterfall), Never,
                    {Ending([](Ctx c) { return !BoardShown(c); }, DialogueCompleted,
                            [](Ctx c) {
                                PlayDialogue(c, "AntiqueDealerIntoSequence", 0.5f);
                                c.VellmoorMap().Unlock(DCGroupId::AntiqueDealerAppeared);
                            })}));
    table.Add(
        DCGroupId::AntiqueDealerConversation,
        MapScene([](Ctx) { return Completed(DCGroupId::AntiqueDealerAppeared); }, "AntiqueDealerConversationSequence",
                 [](Ctx c) { ActivateHotspot(c, HotspotId::Driveway2PushVanOffThewall); }));
    table.Add(
        DCGroupId::AntiqueDealerDriveOff,
        MapScene(HotspotCompleted(HotspotId::Driveway2PutAntiqueItemsBackToVanRoof), "AntiqueDealerDriveOffSequence",
                 [](Ctx c) { ActivateHotspot(c, HotspotId::Driveway2VanDrivesOff); }));
}

/// Once that many small stars have been collected below level 4, a line that asks to merge them instead. It speaks of
/// the stars on the board: it waits for one to be shown there, and ends when none is left, or once the player has
/// read it to its end, so that a star still lying there does not bring it back at the next start. A line that another
/// replaced, or that the board's change cut, was not read: it comes again once a star is shown and no other line is up.
std::unique_ptr<DirectorEventGroup> ExperiencePrompt(DCGroupId id, int64_t collected, const char* dialogue) {
    const auto due = [=](Ctx c) {
        return PlayerLevel(c) < 4 && c.Player().Statistics->GetLevel1ExperienceCollectedAmount() >= collected &&
               BoardShown(c) && Has(c, ItemType::Experience_01);
    };
    const auto gone = [=](Ctx c) { return !Has(c, ItemType::Experience_01) || !c.Dialogues().IsUpOrDue(dialogue); };
    const auto say = [=](Ctx c) { PlayDialogue(c, dialogue, 0.5f); };
    const auto end = [=](Ctx c) { c.Dialogues().EndIfPlaying(dialogue); };
    // Its first showing has gone by, and the group is still on: the line was not read.
    const auto missed = [id](Ctx) {
        const DirectorEventGroup* group = DirectorEventGroups::Find(id);
        return group && group->directorEvents.front().state == DirectorEventState::Ended;
    };
    return Group(
        [](Ctx c) { return PlayerLevel(c) < 4; },
        [=](Ctx c) { return !Has(c, ItemType::Experience_01) || c.Dialogues().WasReadToItsEnd(dialogue); },
        {DirectorEvent(false, due, gone, say, end),
         Recurring([=](Ctx c) { return missed(c) && due(c) && !c.Dialogues().IsDialogueUpOrDue(); }, gone, say, end)});
}

void AddTheFirstButtons(DirectorEventGroups& table) {
    // The hand comes back whenever the house is shown with no popup open: a tap on the map that a popup or a visit to
    // a board has paused is not brought back by the hand itself, and the story waits for this one. Its line comes
    // back with it: the goal's popup that the player may open first takes Olvyn's hint away when it closes.
    table.Add(DCGroupId::UnfoldToDoButton,
              Group([](Ctx) { return Completed(DCGroupId::KestinAppearsFirstTime); }, Never,
                    {Ending(
                         Always, [](Ctx c) { return MenuIs(c, DailyTodoPopupTag()); },
                         [](Ctx c) {
                             Bubble(c, ToDoLine);
                             c.Navigation().SetToDoButtonVisible(true);
                         },
                         [](Ctx c) {
                             c.MapCharacters().ResetSpeechBubbleText();
                             StopUITap(c);
                         }),
                     Recurring([](Ctx c) { return !BoardShown(c) && !c.Menus().HasMenuOpen(); },
                               [](Ctx c) { return BoardShown(c) || c.Menus().HasMenuOpen(); },
                               [](Ctx c) {
                                   c.Tutorial().StartTapAtWorldPosition(c.Navigation().GetToDoButtonPosition(), 1);
                                   SayHandLine(c, ToDoLine);
                               },
                               [](Ctx c) {
                                   StopUITap(c);
                                   EndHandLine(c, ToDoLine);
                               })}));
    table.Add(DCGroupId::PromptToMergeExperienceInsteadOfCollecting1,
              ExperiencePrompt(DCGroupId::PromptToMergeExperienceInsteadOfCollecting1, 1,
                               "PromptToMergeExperienceInsteadOfCollecting1"));
    table.Add(DCGroupId::PromptToMergeExperienceInsteadOfCollecting2,
              ExperiencePrompt(DCGroupId::PromptToMergeExperienceInsteadOfCollecting2, 2,
                               "PromptToMergeExperienceInsteadOfCollecting2"));
    table.Add(DCGroupId::UnfoldShopButton,
              Group([](Ctx c) { return ProgressState::IsShopAvailable(c.Player()) && BoardShown(c); }, Never,
                    {Ending(Always, Always, [](Ctx c) {
                        PlayDialogue(c, "UnfoldShopButton", 0.5f);
                        c.Navigation().SetMergeGridShopButtonVisible(true);
                    })}));
    table.Add(DCGroupId::UnfoldInventoryButton,
              Group([](Ctx c) { return ProgressState::IsInventoryAvailable(c.Player()) && BoardShown(c); }, Never,
                    {Ending(Always, Always, [](Ctx c) {
                        PlayDialogue(c, "UnfoldInventoryButton", 0.5f);
                        c.Navigation().SetMergeGridInventoryButtonVisible(true);
                    })}));
}

} // namespace

void AddOpeningGroups(DirectorEventGroups& table) {
    AddTheOpening(table);
    AddTheGarageTutorial(table);
    AddTheFirstHotspots(table);
    AddTheSaw(table);
    AddTheGloves(table);
    AddTheFirstVisitors(table);
    AddTheFirstButtons(table);
}

} // namespace Client::StoryTable
