/*
 * Works out which goals want a board item, from the player model as it stands at the call, and
 * turns the answers into marks on the item's view. The tests for an item share one gate, visible
 * and outside a bubble, and then ask a source of their own: the map, the set of daily items, the
 * board events or the garage clean-ups. `Refresh` runs all four, lets one mark through and
 * switches the others off, while `Hide` switches off every mark. Only the daily set is stored
 * here, so it has to be filled before `Refresh` can show a daily badge.
 */
#include "client/board/controller/task_highlights.h"

#include <algorithm>
#include "client/board/board_links.h"

#include "client/app/session/vantor_client.h"
#include "client/board/items/board_item_handler.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/items/merge_item.h"
#include "logic/config/game_feature_id.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/requirements/requirements.h"

namespace Client {

using namespace GameLogic;

namespace {

const PlayerModel& Player() {
    return *VantorClient::PlayerModel();
}

bool CanBeHandedIn(const MergeItem& item) {
    return item.IsItemVisible() && !item.Bubble().IsInsideBubble();
}

// One matching requirement is enough: a task that asks for items A and B wants either of them, and
// amounts are not looked at. A task id that the config does not know wants nothing.
bool TaskWants(EventTaskId taskId, ItemType itemType) {
    const EventTaskInfo* task = Player().Config().EventTasks.TryGetValue(taskId);
    return task && std::ranges::any_of(task->Requirements.OrEmpty(),
                                       [&](const auto& required) { return required->ItemRef.Key() == itemType; });
}

// Acts only on a change, so a refresh does not start the animation again on an item that already
// has it.
void SetMergeGoalMark(BoardItemHandler& view, bool on) {
    if (on == view.IsMergeGoalItemAnimationOn()) return;

    if (on) {
        view.PlayMergeGoalItemAnimation();
    } else {
        view.StopMergeGoalItemAnimation();
    }
}

void SetMarker(BoardItemHandler& view, ItemEffect marker, bool on) {
    if (on == view.HasImageEffect(marker)) return;

    if (on) {
        view.AddImageEffect(marker);
    } else {
        view.RemoveImageEffect(marker);
    }
}

} // namespace

bool TaskHighlights::IsValidAndActiveMergeGoalItem(const MergeItem& item) {
    return CanBeHandedIn(item) && MapFromBoard::IsActiveMergeGoalItem(item.ItemType());
}

bool TaskHighlights::IsValidAndActiveDailyTaskItem(const MergeItem& item) const {
    return CanBeHandedIn(item) && WantedDailyTaskItems.Contains(item.ItemType());
}

bool TaskHighlights::IsValidAndActiveBoardEventTaskItem(const MergeItem& item) {
    return GetValidAndActiveBoardEventTaskItemBoardEvent(item) != nullptr;
}

bool TaskHighlights::IsValidAndActiveGarageCleanupEventTaskItem(const MergeItem& item) {
    const PlayerModel& player = Player();
    // The gate and the feature check come first, so the events are searched only for an item that
    // could be handed in by a player who has the feature.
    if (!CanBeHandedIn(item) || !PlayerGarageCleanupEventsModel::IsFeatureUnlocked(player)) return false;

    return std::ranges::any_of(player.GarageCleanupEvents->GetActiveStates(player), [&](const auto* event) {
        // An active event counts only once its level has started, and then only through the items
        // of its open slots.
        return event->LevelStarted && std::ranges::count(event->ItemsOfOpenSlots(player), item.ItemType()) > 0;
    });
}

const BoardEventModel* TaskHighlights::GetValidAndActiveBoardEventTaskItemBoardEvent(const MergeItem& item) {
    return CanBeHandedIn(item) ? GetValidAndActiveBoardEventTaskItemBoardEvent(item.ItemType()) : nullptr;
}

// Judges the bare type, without the test for visibility and bubbles; a caller that has an item on
// the board gets that test from the other overload. `None` is turned away before any task is
// compared.
const BoardEventModel* TaskHighlights::GetValidAndActiveBoardEventTaskItemBoardEvent(ItemType itemType) {
    const PlayerModel& player = Player();
    if (itemType == ItemType::None || !PlayerExtensions::FeatureEnabled(player, GameFeatureId::GameEvents))
        return nullptr;

    const auto wantsItem = [&](EventTaskId taskId) { return TaskWants(taskId, itemType); };
    for (const BoardEventModel* event : player.BoardEvents->GetActiveStates(player)) {
        if (std::ranges::any_of(event->AvailableTaskIds.OrEmpty(), wantsItem)) return event;
    }
    return nullptr;
}

TaskHighlights::Played TaskHighlights::Refresh(BoardItemHandler& view, const MergeItem& item) const {
    const bool mergeGoal = IsValidAndActiveMergeGoalItem(item);
    const bool dailyTask = IsValidAndActiveDailyTaskItem(item);
    const bool boardEventTask = IsValidAndActiveBoardEventTaskItem(item);
    const bool cleanupTask = IsValidAndActiveGarageCleanupEventTaskItem(item);

    // One badge says that the item is wanted, whoever wants it: badges side by side would cover one another on its
    // corner. The estate's goal, the way on through the story, comes first, then the card that the player took up,
    // the event, and last the day's task.
    const bool cleanupBadge = cleanupTask && !mergeGoal;
    // Each badge gives way to all that rank above it. An item wanted by a clean-up, an event and a
    // daily task, but by no merge goal, gets `cleanupBadge` true and the other two false. Whenever
    // at least one goal wants the item, exactly one mark is chosen.
    const bool eventBadge = boardEventTask && !mergeGoal && !cleanupTask;
    const bool dailyBadge = dailyTask && !mergeGoal && !cleanupTask && !boardEventTask;
    SetMergeGoalMark(view, mergeGoal);
    SetMarker(view, ItemEffect::DailyTaskItem, dailyBadge);
    // Unlike the other marks, this one is passed on even if it is already showing, because the
    // event that wants the item can change while the badge stays on.
    if (eventBadge) {
        view.PlayBoardEventTaskItemAnimation(item);
    } else {
        SetMarker(view, ItemEffect::BoardEventTaskItem, false);
    }
    SetMarker(view, ItemEffect::GarageCleanupEventTaskItem, cleanupBadge);
    return {.Any = mergeGoal || dailyTask || boardEventTask || cleanupTask, .MergeGoal = mergeGoal};
}

void TaskHighlights::Hide(BoardItemHandler& view) {
    SetMergeGoalMark(view, false);
    SetMarker(view, ItemEffect::DailyTaskItem, false);
    SetMarker(view, ItemEffect::BoardEventTaskItem, false);
    SetMarker(view, ItemEffect::GarageCleanupEventTaskItem, false);
}

} // namespace Client
