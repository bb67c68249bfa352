/*
 * Keeps one table from step key to skip closure, and the public lookups read from it. A skip
 * either just hides the dialogue, or hides it, brings the map to the end state of the step's lines
 * and then marks the story group completed. For that second kind the closures call back into
 * HandleSkipFromTutorialSteps, which resolves the ids to dialogue lines through the player's
 * config and passes them with the current stage to ApplyEndStateOfLines. The table is built on
 * first use and is not changed afterwards.
 */
#include "client/story/tutorial_skip_list.h"

#include <functional>

#include "client/app/session/main_state_manager.h"
#include "client/story/dialogue/dialogue_stage.h"
#include "client/story/dialogue_runner.h"
#include "client/story/director.h"
#include "client/story/director/director_event_groups.h"
#include "client/ui/navigation/hud.h"
#include "logic/actions/story/directing_actions.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/story/dc_group_id.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/logging/clog.h"

namespace Client::TutorialSkipList {

using namespace GameLogic;
using Vantor::CLog;

namespace {

using Skip = std::function<void()>;

// Does nothing while there is no runner. It also serves directly as the table entry of the rows
// that only close the dialogue.
void ForceHide() {
    if (auto* runner = DialogueRunner::Instance()) runner->ForceHideDialog();
}

/// Stored in the player's progress, and ended in the director's table at once.
void MarkGroupCompleted(DCGroupId group) {
    DirectorEventGroups::MarkEventGroupPermanentlyCompleted(group, true);
}

// The closure keeps the bare pointer `step`, not a copy of the text, so the characters must live
// as long as the static table. The callers meet this by passing string literals. The id is parsed
// when the skip runs, not when the table is built.
Skip StepSkip(const char* step, DCGroupId group) {
    return [step, group] {
        ForceHide();
        HandleSkipFromTutorialSteps({StoryDefinitionId::FromString(step)});
        MarkGroupCompleted(group);
    };
}

// Shared by all three opening steps: skipping any one of them jumps past the whole sequence, so
// the later two dialogues count as played too.
void SkipToGarage() {
    ForceHide();
    // The order of the ids matters. Their lines are joined in this order and the last camera
    // target wins, so the view ends where the latest step that names a target would have left it.
    HandleSkipFromTutorialSteps({StoryDefinitionId::FromString("MapFirstView"),
                                 StoryDefinitionId::FromString("MapGateOpen"),
                                 StoryDefinitionId::FromString("MapFromVellmoorToGarage")});
    for (DCGroupId group : {DCGroupId::GrannysHouse, DCGroupId::GateOpen, DCGroupId::VellmoorShowAndMoveToGarage})
        MarkGroupCompleted(group);
    // Only the director's own end takes a group out of its current ones.
    Director::Instance()->RemoveCurrentEventGroupFromSkip(DCGroupId::GrannysHouse);
    // The first scene hides the HUD until its event ends, which a skip never lets it do.
    if (auto* navigation = Hud::Instance()) navigation->RestoreUi();
}

// Both ends of a range are included, and numbers below 10 get a leading zero. The ranges {1, 2}
// and {4, 10} give 01, 02, 04 and so on up to 10, with no key for 03. A range whose first number
// exceeds its last adds nothing.
std::vector<std::string> Numbered(const std::string& prefix, std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<std::string> keys;
    for (const auto& [first, last] : ranges)
        for (int number = first; number <= last; ++number)
            keys.push_back(prefix + (number < 10 ? "0" : "") + std::to_string(number));
    return keys;
}

using SkipTable = Vantor::OrderedDictionary<std::string, Skip>;

/// In the order in which the rows have always been written; a step listed twice throws.
const SkipTable& Table() {
    // A function-local static is initialised once, on the first call, even if several threads
    // arrive together. Later calls return the same object, so pointers to its entries stay valid
    // between calls.
    static const SkipTable table = [] {
        SkipTable rows;
        // Rows added this way neither mark a group nor touch the map. The lambda refers to the
        // local `rows`, so it must not outlive this initialiser.
        const auto closeOnly = [&rows](const std::vector<std::string>& keys) {
            for (const std::string& key : keys) rows.Add(key, ForceHide);
        };
        for (const char* key : {"MapFirstView", "MapGateOpen", "MapFromVellmoorToGarage"}) rows.Add(key, SkipToGarage);
        // Step key and group are both spelled out because they don't always match:
        // AntiqueDealerIntoSequence, for one, completes the group AntiqueDealerAppeared.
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
            // The id misspells "Intro", and stored players and the sheets know it so.
            {"AntiqueDealerIntoSequence", DCGroupId::AntiqueDealerAppeared},
            {"AntiqueDealerConversationSequence", DCGroupId::AntiqueDealerConversation},
            {"AntiqueDealerDriveOffSequence", DCGroupId::AntiqueDealerDriveOff},
            // These four mark groups that have no row in the story's table.
            {"Halloween2021Intro", DCGroupId::Halloween2021InitialDialog},
            {"OldWell_Intro", DCGroupId::OldWell_Intro},
            {"OldWell_Discovery", DCGroupId::OldWell_Discovery},
            {"OldWell_Rescue", DCGroupId::OldWell_Rescue},
        };
        // The array is gone once the initialiser returns, but StepSkip takes both parts by value,
        // and the copied pointer still refers to a literal.
        for (const auto& [key, group] : stepSkips) rows.Add(key, StepSkip(key, group));
        closeOnly(Numbered("XMas2021Decoration", {{1, 15}}));
        closeOnly({"XMas2021StairsTutorial", "XMas2021Intro", "XMas2021StairsTutorialAttic"});
        // Insertion order is the order SkippableSteps returns, so moving these two rows up into
        // the array would change that list.
        rows.Add("PoolHouse_Intro", StepSkip("PoolHouse_Intro", DCGroupId::PoolHouseIntro));
        rows.Add("PoolHouse_Outro", StepSkip("PoolHouse_Outro", DCGroupId::PoolHouseOutro));
        // Gives 2 + 7 + 4 = 13 rows. Numbers 03 and 11 have none, so CanBeSkipped answers false
        // for them.
        closeOnly(Numbered("Valentine2022Decoration", {{1, 2}, {4, 10}, {12, 15}}));
        closeOnly({"Valentine2022StairsTutorial", "Valentine2022Intro", "Valentine2022StairsTutorialAttic"});
        // Number 11 is left out here as well, which makes 10 + 4 = 14 rows.
        closeOnly(Numbered("StPatrick2022Decoration", {{1, 10}, {12, 15}}));
        closeOnly({"StPatrick2022StairsTutorial", "StPatrick2022Intro", "StPatrick2022StairsTutorialAttic",
                   "StPatrick2022Necklace", "StPatrick2022ShepherdHimself", "StPatrick2022Potatoes",
                   "StPatrick2022Bagpipes"});
        closeOnly({"SpringEvent2022SpringCherryBlossomTree7", "SpringEvent2022SpringClothes2",
                   "SpringEvent2022SpringFlowers4", "SpringEvent2022SpringCherryBlossomFlower5",
                   "SpringEvent2022SpringPicnicFood4", "SpringEvent2022SpringEasterEggs7", "SpringEvent2022Intro",
                   "SpringEvent2022PortalTutorial", "SpringEvent2022PortalTutorialSecond"});
        return rows;
    }();
    return table;
}

// Joins the lines of all the steps, in step order and then line order, which the "last one wins"
// rules of ApplyEndStateOfLines depend on. The result holds non-owning pointers, so it is meant
// for immediate use and not for storing. Without a manager or a player it is empty.
std::vector<const DialogItemInfo*> LinesOf(const std::vector<StoryDefinitionId>& steps) {
    std::vector<const DialogItemInfo*> lines;
    const Vantor::Ptr<MainStateManager> manager = MainStateManager::Instance();
    const Vantor::Ptr<PlayerModel> player = manager ? manager->PlayerModel() : nullptr;
    if (!player) return lines;

    for (const StoryDefinitionId& step : steps) {
        const StoryElementInfo* element = player->Config().StoryElements.TryGetValue(step);
        // Treated as a step without lines, so that the groups are still marked.
        if (!element) {
            CLog::Error("A skipped step has no dialogue: {0}", step.ToString());
            continue;
        }
        for (const auto& line : element->DialogItems.OrEmpty()) lines.emplace_back(&line.Value.Ref());
    }
    return lines;
}

} // namespace

// True for rows that only close the dialogue as well, so it doesn't tell whether a skip changes
// the map or completes a group.
bool CanBeSkipped(StoryDefinitionId tutorialStep) {
    return Table().ContainsKey(tutorialStep.ToString());
}

std::vector<StoryDefinitionId> SkippableSteps() {
    std::vector<StoryDefinitionId> steps;
    for (const std::string& key : Table().Keys()) steps.push_back(StoryDefinitionId::FromString(key));
    return steps;
}

// Looks the step up by the text form of its id, which must equal a table key exactly.
void CallCorrectSkipBasedOnTutorialStep(StoryDefinitionId tutorialStep) {
    const Skip* skip = Table().TryGetValue(tutorialStep.ToString());
    if (!skip) {
        CLog::Error("Called skip for tutorial step that does not have skip functionality: {0}",
                    tutorialStep.ToString());
        return;
    }
    (*skip)();
}

// The lines are collected before the stage is checked, so an unknown step is logged even when
// there is no stage. With no stage nothing is applied, yet the function returns normally and the
// calling skip goes on to mark its groups.
void HandleSkipFromTutorialSteps(const std::vector<StoryDefinitionId>& steps) {
    const auto lines = LinesOf(steps);
    if (IDialogueStage* stage = DialogueStage()) ApplyEndStateOfLines(lines, *stage);
}

// Works in four parts: animations, map characters, camera, hotspots. Each has its own readiness
// check on the stage, so one part being unavailable doesn't hold back the others.
void ApplyEndStateOfLines(const std::vector<const DialogItemInfo*>& lines, IDialogueStage& stage) {
    // Of the animations on one object and track, the last is the state that playing would have left.
    std::vector<AnimationFormat> animations;
    // A line whose animation names no object has nothing to play and is dropped here, before lines
    // are compared.
    for (const DialogItemInfo* line : lines)
        if (AnimationFormat animation = line->AnimationFormat(); !animation.GameObjectName.empty())
            animations.push_back(std::move(animation));
    std::vector<AnimationFormat> lastOfEach;
    // Keeps an entry only if no later one has the same object and track. For door/main, lamp/main,
    // door/main the first is dropped, leaving lamp and then the second door. The final entry has
    // an empty range behind it and is therefore always kept.
    for (size_t index = 0; index < animations.size(); ++index) {
        const bool repeatedLater =
            std::any_of(animations.begin() + index + 1, animations.end(), [&](const auto& other) {
                return other.GameObjectName == animations[index].GameObjectName &&
                       other.TrackName == animations[index].TrackName;
            });
        if (!repeatedLater) lastOfEach.push_back(animations[index]);
    }
    if (stage.HasPermanentAnimations()) {
        for (const AnimationFormat& animation : lastOfEach) {
            stage.PlayTriggerAnimation(animation);
            stage.RepeatTriggerEvent(animation);
        }
    }

    if (stage.HasMapCharacters())
        for (const DialogItemInfo* line : lines)
            for (MapCharacterType character : line->ResetMapCharacters.OrEmpty())
                stage.RemoveTemporaryMapCharacterEvents(character);

    // The three values are tracked separately and None never overwrites an earlier choice, so they
    // may come from different lines.
    CameraTargetName target = CameraTargetName::None;
    HotspotId hotspot = HotspotId::None;
    CameraZoomTarget zoom = CameraZoomTarget::None;
    for (const DialogItemInfo* line : lines) {
        if (line->ScrollToCameraTarget != CameraTargetName::None) target = line->ScrollToCameraTarget;
        if (line->ScrollToHotSpot != HotspotId::None) hotspot = line->ScrollToHotSpot;
        if (line->CameraZoomTarget != CameraZoomTarget::None) zoom = line->CameraZoomTarget;
    }
    if (stage.CameraReady()) {
        // A camera target beats a hotspot whatever their order. If the first line names a target
        // and the third a hotspot, the camera still goes to the target.
        if (target != CameraTargetName::None)
            stage.ScrollCameraToTarget(target, [] { CLog::Log("Forced scroll to camera target"); });
        else if (hotspot != HotspotId::None)
            stage.ScrollCameraToHotspot(hotspot, [] { CLog::Log("Forced scroll to hotspot"); });
        // Unlike the scrolls above, this is called even when no line set a zoom, and then passes
        // None.
        stage.TweenZoomTo(zoom);
    }

    // Here nothing is reduced to the last one: hotspots accumulate, so each line that names one
    // activates it, in line order.
    if (stage.HotspotsReady())
        for (const DialogItemInfo* line : lines)
            if (line->ActivateHotSpot != HotspotId::None) stage.ActivateHotspot(line->ActivateHotSpot);
}

} // namespace Client::TutorialSkipList
