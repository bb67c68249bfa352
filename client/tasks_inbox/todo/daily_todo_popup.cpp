/*
 * Fills the to-do list with a row for each entry of its menu state and answers the buttons of
 * those rows. PopulateContent turns the state into rows and event currencies, and DisposeContent
 * takes both away again. A show tap closes the list and moves the player on to the map or the
 * event's board. A completion tap tests the action first, lets the rewards fly, and gives the task
 * in DelayedGive once they have landed. By then the list, its rows or the session may be gone, so
 * that late half checks for them again.
 */
#include "client/tasks_inbox/todo/daily_todo_popup.h"

#include "client/analytics/analytics_collector.h"
#include "client/analytics/builders/event_analytics.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/events/hud/event_currency_group.h"
#include "client/map/camera/map_camera.h"
#include "client/story/director.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "logic/actions/events/board_event_actions.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/event_currency_info.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

constexpr const char* PopupName = "DailyTodoPopup";
constexpr const char* InteractedState = "event_interacted_with";

// False as well while there is no board instance, so a true answer also means that the instance
// can be used without a null check.
bool BoardIsVisible() {
    const EngineBoardController* board = EngineBoardController::Instance();
    return board && board->VisualStatus() == MenuStatus::Visible;
}

// The dry run before the flight, the one after it and the execution all take their action from
// here, so they ask about the same event and task.
TryCompleteCurrentEventTask CompletionOf(const ToDoTaskBoardEventTaskState& task) {
    return {task.EventModel->Info()->EventId, task.TaskInfo->EventTaskId};
}

} // namespace

void ShowToDoPopupMenu(MenuController& menus) {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;

    menus.Open(MenuTags::dailyTodoPopupMenuTag, DailyToDoMenuState::Build(*player));
}

// The callbacks hold a bare pointer to this popup. The rows keep them, and DisposeContent destroys
// those rows along with the rest of the content.
ToDoItemFactory::Actions DailyTodoPopup::RowActions() {
    return {
        .ShowHotspot = [this](HotspotId hotspot) { ProcessShowButtonTap(hotspot); },
        .CompleteBoardEventTask =
            [this](const ToDoTaskBoardEventTaskState& task, ToDoTaskBoardEventTaskItem& taskRow,
                   ToDoProgressBoardEventItem& eventRow) { ProcessCompleteBoardEventTaskTap(task, taskRow, eventRow); },
        .ShowBoardEventTask = [this](const ToDoTaskBoardEventTaskState& task) { ProcessShowBoardEventTaskTap(task); }};
}

void DailyTodoPopup::PopulateContent() {
    Director::NotifyAboutChange();
    _headerLabel->SetText(QString::fromStdString(LocMan::Get("ToDo_Title")));
    ShowEventCurrencies();
    // Shown again before its hiding ended, the list still holds the rows that it made then.
    DestroyRows();

    // Without a player the list stays empty, as the old rows have gone already.
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;

    const ToDoItemFactory::Actions actions = RowActions();
    // The first row alone sets the padding above the list: with rows that ask for 12 and then 30
    // it is 12, and an empty list gets 0.
    std::optional<int> padding;
    for (const std::shared_ptr<ToDoTaskState>& entry : MenuState().TaskStates) {
        ToDoTaskItem* row = _itemFactory->Create(entry, *player, actions);
        if (!padding) padding = row->FirstElementTopPadding();
        _instantiatedItems.emplace_back(row);
    }
    _contentLayoutGroup->setProperty("topPadding", padding.value_or(0));
}

// Brings in the currencies of the listed events and notes the ones it asked for, as
// HideEventCurrencies must take out those and no others. Two events that share a currency make one
// request: the second finds it in _shownCurrencies. The same check keeps a repeated
// PopulateContent from asking twice.
void DailyTodoPopup::ShowEventCurrencies() {
    auto* currencies = FindInScene<EventCurrencyGroup>();
    if (!currencies) return;

    for (const Ptr<BoardEventModel>& event : MenuState().BoardEventModels) {
        if (!event->Info()->HasCustomCurrency()) continue;
        const EventCurrencyId currency = event->Info()->EventCurrencyInfo->EventCurrencyId;
        // One that the event's board shows already stays when the list closes.
        const EventCurrencyItem* shown = currencies->FindItem(currency);
        if ((shown && IsActiveSelf(shown)) || std::ranges::find(_shownCurrencies, currency) != _shownCurrencies.end())
            continue;
        currencies->RequestShow(currency);
        _shownCurrencies.push_back(currency);
    }
}

void DailyTodoPopup::HideEventCurrencies() {
    auto* currencies = FindInScene<EventCurrencyGroup>();
    // The exchange empties the note before the loop runs, so a second call hides nothing twice.
    // This happens even when the currency group has left the scene.
    for (const EventCurrencyId currency : std::exchange(_shownCurrencies, {})) {
        if (currencies) currencies->RequestHide(currency);
    }
}

void DailyTodoPopup::DisposeContent() {
    HideEventCurrencies();
    DestroyRows();
}

void DailyTodoPopup::DestroyRows() {
    // An empty reference stands for a row that has gone already. Clearing the list afterwards lets
    // PopulateContent and DisposeContent both call this, in whatever order they come.
    for (const Ref<ToDoTaskItem>& row : _instantiatedItems) {
        if (row) DestroyObject(row);
    }
    _instantiatedItems.clear();
}

void DailyTodoPopup::ProcessShowButtonTap(HotspotId hotspotId) {
    // A tap during a menu transition is logged and dropped, so the pop below does not act on menus
    // that are still changing.
    if (Menus().IsInTransition()) {
        return CLog::Log("{0} received click before transition was completed!", PopupName);
    }
    // With either missing the tap does nothing and the list stays open, which is why this comes
    // before the pop.
    if (!MainStateManager::Instance() || !VantorClient::PlayerModel()) return;

    AudioExtensions::Click(SharedAudioPlayer());
    Menus().PopMenuAndShowPrevious();
    if (!BoardIsVisible()) {
        // The popup's own object stays active while its panel hides, so the routine lives on.
        StartRoutine([hotspotId]() -> Routine {
            co_await WaitSeconds(ScrollDelaySeconds);
            // The session may have ended during the wait, so the player is asked for again.
            if (!VantorClient::PlayerModel()) co_return;
            if (MapCamera* camera = MapCamera::Instance()) camera->ScrollToHotspot(hotspotId, {});
        });
        return;
    }
    // BoardIsVisible has just answered true, so the instance is there. The camera is sent to the
    // hotspot without the delay of the other branch.
    EngineBoardController::Instance()->Hide(/*instantHide=*/false);
    if (MapCamera* camera = MapCamera::Instance()) camera->MoveToHotspot(hotspotId);
}

void DailyTodoPopup::ProcessShowBoardEventTaskTap(const ToDoTaskBoardEventTaskState& task) {
    // The list has to close first. When the menus refuse that, there is no click sound and no move
    // to the board.
    if (!Menus().NavigateBack(this)) return;

    AudioExtensions::Click(SharedAudioPlayer());
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    Hud* navigation = Hud::Instance();
    if (player && navigation) navigation->TransitionToMergeBoard(*player, task.TargetBoardId, true);
}

void DailyTodoPopup::ProcessCompleteBoardEventTaskTap(const ToDoTaskBoardEventTaskState& task,
                                                      ToDoTaskBoardEventTaskItem& taskRow,
                                                      ToDoProgressBoardEventItem& eventRow) {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;

    // The items may have gone since the list was built: nothing flies for a task that the action would refuse.
    if (!StaticActionExecutor::Instance().DryExecuteAction(CompletionOf(task)).IsSuccess()) {
        // UpdateTasks builds its rows from the entry's task list, so the states are refreshed
        // before it. The new rows start with no completion under way and can be tapped again.
        MenuState().UpdateBoardEventStates(*player);
        return eventRow.UpdateTasks();
    }

    std::vector<IRewardsAnimations::PlacedReward> placed;
    // The positions are read now, while the row still stands; the flight may end after it has
    // gone.
    for (const Shared<const PlayerReward>& reward : task.VisualisedRewards) {
        placed.emplace_back(taskRow.RewardPosition(*reward), reward);
    }
    // The rewards may fly on after the list has closed, and the list be released while it rests closed.
    const Ref<DailyTodoPopup> popup(this);
    const Ref<ToDoProgressBoardEventItem> row(&eventRow);
    // The parameter refers to the state inside the task row, so the closure takes a copy of it:
    // that row may be destroyed before the flight ends.
    RewardAnimationController::Instance()->AnimateRewardsCollection(placed, [popup, task, row] {
        if (IAudioPlayer* audio = SharedAudioPlayer()) AudioExtensions::RewardCollected(*audio);
        // A task that was not given leaves the count where an earlier task put it.
        const bool given = DelayedGive(popup, task);
        const Ptr<PlayerModel> player = VantorClient::PlayerModel();
        // Reported with the first completed task of the event: a count that has just become 1
        // reports, one that goes from 1 to 2 does not.
        if (given && player && task.EventModel->CompletedTaskCount == 1) {
            GameEventsAnalyticsExtensions::RegisterAnalyticsEventGameEventStateChange(
                Analytics(), *player, task.EventModel->Info()->EventId, InteractedState);
        }
        // Hiding the list while the rewards flew has taken its rows away.
        if (row) row->UpdateTasks();
    });
}

// Runs after the flight, with or without a list. With a null popup the task is given and reported
// all the same, and only the refresh of the states is skipped.
bool DailyTodoPopup::DelayedGive(DailyTodoPopup* popup, const ToDoTaskBoardEventTaskState& task) {
    const BoardEventInfo& info = *task.EventModel->Info();
    // A task id that the event's info does not know ends here, before anything is executed or
    // reported.
    const Ptr<const EventTaskInfo> found = info.TryGetTask(task.TaskInfo->EventTaskId);
    if (!found) return false;

    StaticActionExecutor& actions = StaticActionExecutor::Instance();
    const TryCompleteCurrentEventTask completion = CompletionOf(task);
    // The action runs only now that the rewards have landed, and the world may have changed while they flew.
    if (!actions.DryExecuteAction(completion).IsSuccess()) return false;

    actions.ExecuteAction(completion);
    // The reports follow the execution, so a refused task is not reported as completed.
    GenericAnalyticsExtensions::CompletedBoardEventTask(Analytics(), info.EventId, found->EventTaskId,
                                                        found->Rewards.OrEmpty());
    for (const EventTaskId unlocked : found->UnlockTasks.OrEmpty()) {
        GenericAnalyticsExtensions::UnlockedBoardEventTask(Analytics(), info.EventId, unlocked);
    }
    // A closed list may have no menu state to refresh. The refresh must come before the caller's
    // UpdateTasks, which reads the task list again.
    if (popup && popup->HasMenuState()) {
        if (const Ptr<PlayerModel> player = VantorClient::PlayerModel())
            popup->MenuState().UpdateBoardEventStates(*player);
    }
    return true;
}

} // namespace Client
