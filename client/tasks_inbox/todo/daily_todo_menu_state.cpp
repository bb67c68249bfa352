/*
 * Builds the entries of the to-do list from the player model. Build collects the active board
 * events and then calls three helpers, each of which appends its own kind of entry to TaskStates,
 * so the order of the calls is the order on screen. BuildBoardEventTasks makes the tasks inside a
 * board-event entry. UpdateBoardEventStates calls it again later to refresh those tasks in place,
 * without adding or removing entries.
 */
#include "client/tasks_inbox/todo/daily_todo_menu_state.h"

#include <algorithm>

#include "client/ui/texts/loc_man.h"
#include "client/ui/texts/localization_extensions.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/game_event_extensions.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/rewards/rewards.h"

namespace Client {

using namespace GameLogic;

namespace {

// An empty list matches, so a goal or task without requirements can be completed at once.
bool AllMatch(const auto& requirements, const PlayerModel& player) {
    return std::ranges::all_of(requirements, [&](const auto& requirement) { return requirement->Matches(player); });
}

// Gives no value both for an event that was never activated and for an activation without an end.
std::optional<VantTime> EndOf(const Vantor::VantActivableState& state) {
    if (!state.LatestActivation || !state.LatestActivation->EndAt) return std::nullopt;
    return *state.LatestActivation->EndAt;
}

void AddBoardEvents(DailyToDoMenuState& state, const PlayerModel& player) {
    for (const Ptr<BoardEventModel>& event : state.BoardEventModels) {
        // Such an event gets no entry but stays in BoardEventModels.
        if (!event->IsPlayable) continue;

        auto entry = std::make_shared<ToDoProgressBoardEventState>();
        entry->Description = Localized(event->Info()->NameLocalizationId);
        entry->BoardEvent = event;
        entry->EndAt = EndOf(*event);
        entry->Tasks = BuildBoardEventTasks(*event, player);
        state.TaskStates.push_back(std::move(entry));
    }
}

void AddGarageCleanupEvents(DailyToDoMenuState& state, const PlayerModel& player) {
    if (!PlayerGarageCleanupEventsModel::IsFeatureUnlocked(player)) return;

    for (GarageCleanupEventModel* event : player.GarageCleanupEvents->GetActiveStates(player)) {
        const auto& boards = event->Info()->Boards.OrEmpty();
        // Level counts from zero: with three boards, level 2 is the last, as 2 + 1 >= 3. The cast
        // keeps the comparison signed.
        const bool onLastBoard = event->Level + 1 >= static_cast<int32_t>(boards.size());
        // A filled last board leaves nothing to do. A filled earlier board keeps its entry,
        // because another board follows.
        if (onLastBoard && event->IsFilled()) continue;

        auto entry = std::make_shared<ToDoGarageCleanupEventState>();
        // The title of the event's own popup: the config's display name is the designers' and has no translation.
        entry->Description = LocMan::Get("GarageCleanup_Popup_Title");
        entry->EventModel = event;
        entry->EndAt = EndOf(*event);
        state.TaskStates.push_back(std::move(entry));
    }
}

void AddHotspots(DailyToDoMenuState& state, const PlayerModel& player) {
    // Gathered apart from TaskStates, so that each kind can be ordered by itself before it is
    // appended.
    std::vector<std::shared_ptr<ToDoTaskMergeGoalState>> goals;
    std::vector<std::shared_ptr<ToDoTaskUnlockAreaState>> areas;
    for (const HotspotId id : player.ProgressState->GetVisibleHotspots()) {
        const HotspotDefinition* hotspot = player.Config().HotspotDefinitions.TryGetValue(id);
        // Visible hotspots without a definition, or of a type other than the two below, get no
        // entry.
        if (!hotspot) continue;

        if (hotspot->Type == HotspotType::MergeGoal) {
            auto goal = std::make_shared<ToDoTaskMergeGoalState>();
            goal->Description = LocMan::GetHotspotDescription(id);
            goal->HotspotId = id;
            goal->Requirements = hotspot->Requirements.OrEmpty();
            goal->CanBeCompleted = AllMatch(goal->Requirements, player);
            goals.push_back(std::move(goal));
        } else if (hotspot->Type == HotspotType::UnlockArea) {
            auto area = std::make_shared<ToDoTaskUnlockAreaState>();
            area->Description = LocMan::Get("ToDoTask_UnlockAreaDescription");
            area->HotspotId = id;
            area->UnlockLevel = hotspot->UnlockedAtLevel;
            area->CanBeCompleted = player.PlayerLevel() >= area->UnlockLevel;
            areas.push_back(std::move(area));
        }
    }

    // Moves completable goals to the front and keeps the order within both groups: with only B and
    // D completable, A, B, C, D becomes B, D, A, C.
    std::ranges::stable_partition(goals, &ToDoTaskMergeGoalState::CanBeCompleted);
    // Areas with the same level stay in the order in which the hotspots were visited: levels 12,
    // 8, 8 become 8, 8, 12, with the two eights not swapped.
    std::ranges::stable_sort(areas, {}, &ToDoTaskUnlockAreaState::UnlockLevel);
    state.TaskStates.insert(state.TaskStates.end(), goals.begin(), goals.end());
    state.TaskStates.insert(state.TaskStates.end(), areas.begin(), areas.end());
}

} // namespace

std::vector<ToDoTaskBoardEventTaskState> BuildBoardEventTasks(const BoardEventModel& event, const PlayerModel& player) {
    const BoardEventInfo& info = *event.Info();
    const MergeBoardId ownBoard = event.GetBoardIdentifier();
    // The event's own board is the target only if it has one and the player has item access to it;
    // otherwise it is the garage. The choice is the same for each task of the event.
    const MergeBoardId target = ownBoard && event.HasItemAccessToBoard(player) ? ownBoard : MergeBoardId::Garage;

    std::vector<ToDoTaskBoardEventTaskState> tasks;
    for (const EventTaskId taskId : event.AvailableTaskIds.OrEmpty()) {
        const EventTaskInfo* taskInfo = player.Config().EventTasks.TryGetValue(taskId);
        if (!taskInfo) continue;

        // The reference holds only until the next emplace_back, which may move the vector's
        // elements, so it must not be kept beyond this pass.
        ToDoTaskBoardEventTaskState& task = tasks.emplace_back();
        task.EventModel = const_cast<BoardEventModel*>(&event);
        task.TaskInfo = taskInfo;
        task.Description = Localized(taskInfo->TaskTitleLocId);
        task.Requirements = taskInfo->Requirements.OrEmpty();
        task.IsNotSeen = !event.IsEventSeen;
        for (const Shared<const PlayerReward>& reward : taskInfo->Rewards.OrEmpty()) {
            // Event points are left out of the shown rewards unless the event wants them visible.
            // TaskInfo still leads to the full list.
            if (!info.VisualiseEventPoints && reward.As<RewardEventPoints>()) continue;
            task.VisualisedRewards.push_back(reward);
        }
        task.CanComplete = AllMatch(task.Requirements, player);
        task.TargetBoardId = target;
    }
    return tasks;
}

DailyToDoMenuState DailyToDoMenuState::Build(const PlayerModel& player) {
    DailyToDoMenuState state;
    // While events are locked the list stays empty and AddBoardEvents adds nothing. Garage
    // clean-ups have their own check, and hotspots are added in either case.
    if (GameEventExtensions::GameEventsUnlocked(player)) {
        for (const BoardEventModel* event : player.BoardEvents->GetActiveStates(player)) {
            state.BoardEventModels.emplace_back(const_cast<BoardEventModel*>(event));
        }
    }
    AddBoardEvents(state, player);
    AddGarageCleanupEvents(state, player);
    AddHotspots(state, player);
    return state;
}

// Can be const because the vector holds shared pointers: the entries change, the list does not.
// Whoever shares an entry therefore sees its new tasks.
void DailyToDoMenuState::UpdateBoardEventStates(const PlayerModel& player) const {
    for (const std::shared_ptr<ToDoTaskState>& entry : TaskStates) {
        if (auto* event = dynamic_cast<ToDoProgressBoardEventState*>(entry.get())) {
            // Replaces the whole vector, so pointers or references to the earlier tasks of this
            // entry are no longer valid.
            event->Tasks = BuildBoardEventTasks(*event->BoardEvent, player);
        }
    }
}

} // namespace Client
