/*
 * Draws the rows of timed events and passes their taps on. A board event's row keeps its state in
 * the base class and makes a child row for each open task, handing down the two callbacks that it
 * got from the list. A task row calls one of them, depending on whether the task can be completed;
 * after a completion the list calls UpdateTasks, which makes the child rows anew. The garage
 * clean-up row has no child rows and shows one of three stages of the level. Both event rows
 * refresh their ending-soon mark on a repeat.
 */
#include "client/tasks_inbox/todo/todo_event_rows.h"

#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/board/indicators/reward_hint.h"
#include "client/events/cleanup/garage_cleanup_event_menu.h"
#include "client/events/cleanup/garage_cleanup_openers.h"
#include "client/events/event_popup_links.h"
#include "client/events/hud/event_art_library.h"
#include "client/story/director.h"
#include "client/tasks_inbox/todo/todo_item_factory.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/type_name.h"
#include "logic/actions/events/board_event_actions.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/game_event_extensions.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_pattern_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"
#include "logic/player/player_model.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

QString TextOf(const std::string& text) {
    return QString::fromStdString(text);
}

QString KeyText(const char* key) {
    return TextOf(LocMan::Get(key));
}

// The timer is optional in the scene, so null is accepted. An event without an end time hides the
// timer instead of starting it.
void InitializeTimer(TimerControl* timer, const std::optional<VantTime>& endAt) {
    if (!timer) return;
    if (!endAt) return timer->Hide();
    timer->Initialize(TimerControl::OptionalTime(*endAt));
}

} // namespace

void ToDoRewardIndicator::Show(const PlayerReward& reward) {
    SetActive(this, true);
    // The address is kept so that Shows can recognise this very object; an equal reward elsewhere
    // does not match. Copies of a task still match, since they share their reward objects.
    _shown = &reward;
    _amount->SetText(TextOf(reward.GetAmountString(RewardExtensions::GetAmount(&reward))));
    // An item is drawn by the frame and anything else by the icon, so each branch clears the
    // other's picture. The indicator may still be showing an earlier reward of the other kind.
    if (const auto* item = dynamic_cast<const RewardItem*>(&reward)) {
        SetActive(_icon, false);
        _itemFrame->SetItem(item->Item());
        return;
    }
    _itemFrame->ReleaseItem();
    SetActive(_icon, true);
    _icon->SetSource(DefaultIconLibrary().GetRewardIcon(reward));
}

// Forgets the reward and goes inactive; Shows answers false on either count.
void ToDoRewardIndicator::Hide() {
    _shown = nullptr;
    _itemFrame->ReleaseItem();
    SetActive(this, false);
}

void ToDoTaskBoardEventTaskItem::Setup(const ToDoTaskBoardEventTaskState& task, ToDoProgressBoardEventItem& eventRow,
                                       const PlayerModel& player, CompleteAction complete, ShowAction show) {
    // Checked before any field or label changes, so a task with three rewards leaves the row as it
    // was.
    if (task.VisualisedRewards.size() > SupportedRewards) {
        throw Vantor::ArgumentOutOfRangeException(Vantor::Format(
            "{0}: was supplied incorrect amount of supported parameters (exceed supported) for visualized rewards, "
            "lenght={1}",
            "ToDoTaskBoardEventTaskItem", task.VisualisedRewards.size()));
    }
    // The row works on its own copy, as the entry's task list may be updated while the row still
    // stands.
    _task = task;
    _eventRow = &eventRow;
    _complete = std::move(complete);
    _show = std::move(show);
    // A row that is set up again takes completion taps again.
    _completing = false;

    for (size_t index = 0; index < _requirements.size(); ++index) {
        ToDoRequirementCell* cell = _requirements[index];
        // Cells beyond the task's requirements are hidden: with three cells and two requirements,
        // the third goes.
        if (index < task.Requirements.size()) {
            cell->Show(*task.Requirements[index], player, /*isBoardEvent=*/true);
        } else {
            cell->Hide();
        }
    }
    const auto indicate = [&](ToDoRewardIndicator* indicator, size_t index) {
        if (index < task.VisualisedRewards.size()) {
            indicator->Show(*task.VisualisedRewards[index]);
        } else {
            indicator->Hide();
        }
    };
    // The two calls match SupportedRewards: a further indicator needs a call here and a higher
    // constant.
    indicate(_reward1Indicator, 0);
    indicate(_reward2Indicator, 1);

    // ButtonTapped branches on the same flag, so the text agrees with what a tap will do.
    _buttonLabelText->SetText(KeyText(task.CanComplete ? "Complete" : "Button_Text_Play"));
    _descriptionText->SetText(TextOf(task.Description));
    _redDot->SetOn(task.CanComplete || task.IsNotSeen);
    SetTaskState(std::make_shared<ToDoTaskBoardEventTaskState>(task));
    Director::NotifyAboutChange();
}

// CanComplete dates from Setup, and the player's items may have gone since; the popup tests the
// action again before it gives anything. A tap before Setup finds no task and does nothing.
void ToDoTaskBoardEventTaskItem::ButtonTapped() {
    if (!_task) return;
    if (!_task->CanComplete) {
        if (_show) _show(*_task);
        return;
    }
    // The rewards of the first tap are on their way.
    if (_completing || !_eventRow) return;

    // Raised before the callback, which may make the event row replace this row. Nothing lowers it
    // here: a refused task gets new rows, and those start with false.
    _completing = true;
    if (_complete) _complete(*_task, *this, *_eventRow);
}

Vector2 ToDoTaskBoardEventTaskItem::RewardPosition(const PlayerReward& reward) const {
    // The first indicator is the fallback. With a single reward the second indicator is hidden,
    // its Shows is false and the first one gives the position.
    return WorldPosition(_reward2Indicator->Shows(reward) ? _reward2Indicator.Get() : _reward1Indicator.Get());
}

// The callbacks and the task state must be in place before CreateTaskRows, which hands the former
// to the task rows and reads the tasks from the latter.
void ToDoProgressBoardEventItem::Setup(std::shared_ptr<ToDoProgressBoardEventState> state,
                                       ToDoTaskBoardEventTaskItem::CompleteAction complete,
                                       ToDoTaskBoardEventTaskItem::ShowAction show) {
    _complete = std::move(complete);
    _show = std::move(show);
    _headerLabel->SetText(TextOf(state->Description));
    InitializeTimer(_timer, state->EndAt);

    // Held apart from the state, which is moved away further down while the event is still needed.
    const Ptr<BoardEventModel> event = state->BoardEvent;
    const BoardEventInfo& info = *event->Info();
    const EventPopupLinks& links = EventPopupLinks::Get();
    // A button shows only once the screen with its popup is there to answer it.
    if (_infoButtonGo) SetActive(_infoButtonGo, info.HasInfoPopup() && links.BoardEventInfo);
    // The bar takes taps only when the event shows its points and there is a popup to open for
    // them.
    const bool tracksPoints = info.VisualiseEventPoints && links.BoardEventRewardInfo;
    for (Button* button : {_progressBarButton.Get(), _progressBarLevelButton.Get()}) {
        if (button) button->SetInteractable(tracksPoints);
    }
    MenuController* menus = MenuController::Instance();
    RewardAnimationController* flights = RewardAnimationController::Instance();
    // Without a menu controller or a flight controller the bar is left as it is, and the rest of
    // the row is set up all the same.
    if (_rewardProgressBar && menus && flights) {
        _rewardProgressBar->InitializeElement(LeveledEvent::ForBoardEvent(*event), *menus, DefaultIconLibrary(),
                                              *flights);
    }

    // The parameter is empty from here on; what follows reads the event or TaskState.
    SetTaskState(std::move(state));
    // Executed only for an unseen event, so one that is already marked is not marked again.
    if (!event->IsEventSeen)
        StaticActionExecutor::Instance().ExecuteAction(SetGameEventSeenState(event->Info()->EventId));
    CreateTaskRows();
    // Whether the event ends soon changes with time alone, so it is asked again at an interval.
    CallRepeatedly(0, _updateInterval, [this] { RefreshEndingSoon(); });
}

void ToDoProgressBoardEventItem::OnDestroy() {
    if (_rewardProgressBar) _rewardProgressBar->OnHide();
    DestroyTaskRows();
}

const BoardEventModel* ToDoProgressBoardEventItem::Event() const {
    const auto* state = static_cast<const ToDoProgressBoardEventState*>(TaskState().get());
    return state ? state->BoardEvent.Get() : nullptr;
}

void ToDoProgressBoardEventItem::InfoButtonTapped() {
    MenuController& menus = *MenuController::Instance();
    const BoardEventModel* event = Event();
    // A refused click ends before the sound, so no click is heard for a popup that will not open.
    if (!event || menus.RefusesClick(this)) return;

    AudioExtensions::Click(SharedAudioPlayer());
    EventPopupLinks::Open(EventPopupLinks::Get().BoardEventInfo, "info", menus, event->Info()->EventId);
}

void ToDoProgressBoardEventItem::ProgressBarTapped() {
    MenuController& menus = *MenuController::Instance();
    const BoardEventModel* event = Event();
    // The points are checked here too, so the method does not rely on its buttons being switched
    // off.
    if (!event || !event->Info()->VisualiseEventPoints || menus.RefusesClick(this)) return;

    AudioExtensions::Click(SharedAudioPlayer());
    EventPopupLinks::Open(EventPopupLinks::Get().BoardEventRewardInfo, "reward info", menus, event->Info()->EventId);
}

void ToDoProgressBoardEventItem::RefreshEndingSoon() {
    const auto* state = static_cast<const ToDoProgressBoardEventState*>(TaskState().get());
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    // With anything missing, the mark stays as it was.
    if (!state || !player || !_endingSoonGo) return;

    SetActive(_endingSoonGo, GameEventExtensions::IsEndingSoon(*state->BoardEvent->Info(), *player));
}

void ToDoProgressBoardEventItem::CreateTaskRows() {
    const auto& state = static_cast<const ToDoProgressBoardEventState&>(*TaskState());
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    // One container shows and the other hides, also when there is no player to build rows for.
    SetActive(_taskContainer, !state.Tasks.empty());
    SetActive(_completedContainer, state.Tasks.empty());
    if (!player) return;

    for (const ToDoTaskBoardEventTaskState& task : state.Tasks) {
        // The event's TaskGoalItemId takes part in picking the template, so rows of different
        // events may come from different templates.
        auto* row = Instantiate<ToDoTaskBoardEventTaskItem>(
            EventRowTemplate(EventTemplateType::ToDoBoardEventTaskItem, state.BoardEvent->Info()->TaskGoalItemId),
            _taskContainer);
        // Stored before Setup, which can throw: DestroyTaskRows then still finds the row. The
        // callbacks are passed on as copies, because later rebuilds need them again.
        _taskRows.emplace_back(row);
        row->Setup(task, *this, *player, _complete, _show);
    }
}

void ToDoProgressBoardEventItem::DestroyTaskRows() {
    for (const Ref<ToDoTaskBoardEventTaskItem>& row : _taskRows) {
        if (row) DestroyObject(row);
    }
    _taskRows.clear();
}

void ToDoProgressBoardEventItem::UpdateTasks() {
    // The old rows go first, or the container would hold both sets. The header, timer and progress
    // bar are not touched.
    DestroyTaskRows();
    CreateTaskRows();
}

// The level is at one of three stages. Started and not filled, the bar shows its progress and the
// pattern's reward. Started and filled, the status text is the one for continuing. Not started, it
// is the one for starting.
void ToDoGarageCleanupEventItem::Setup(std::shared_ptr<ToDoGarageCleanupEventState> state, const PlayerModel& player) {
    InitializeTimer(_timer, state->EndAt);
    _descriptionText->SetText(TextOf(state->Description));
    // Copied and not moved, as the event is read through the parameter below.
    SetTaskState(state);

    const GarageCleanupEventModel& event = *state->EventModel;
    const bool playing = event.LevelStarted && !event.IsFilled();
    SetActive(_progressBar, playing);
    SetActive(_statusText, !playing);
    // Cleared first, because two of the stages show no reward and ShowPatternReward may return
    // without showing one.
    HidePatternReward();
    if (playing) {
        _buttonText->SetText(KeyText("GarageCleanup_Task_Button_Show"));
        _progressBar->SetValue(event.GetEventProgress());
        // While the level is played, the checkmark depends on whether the player can fill a slot;
        // a filled level goes without it and one yet to start has it.
        SetActive(_checkmark, GarageCleanupEventModel::CanFillAnySlot(player));
        ShowPatternReward(event, player);
    } else if (event.LevelStarted) {
        _statusText->SetText(KeyText("GarageCleanup_Task_Continue"));
        _buttonText->SetText(KeyText("GarageCleanup_Task_Button_Continue"));
        SetActive(_checkmark, false);
    } else {
        _statusText->SetText(KeyText("GarageCleanup_Task_Start"));
        _buttonText->SetText(KeyText("GarageCleanup_Task_Button_Start"));
        SetActive(_checkmark, true);
    }
    CallRepeatedly(0, _updateInterval, [this] { RefreshEndingSoon(); });
}

const GarageCleanupPatternSetInfo* ToDoGarageCleanupEventItem::CurrentPatternSet() const {
    const auto* state = static_cast<const ToDoGarageCleanupEventState*>(TaskState().get());
    if (!state) return nullptr;
    const GarageCleanupEventModel& event = *state->EventModel;
    const auto& sets = event.Info()->PatternSets;
    // Level counts from 0: with three sets, 2 gives the last and 3 gives null, as do a negative
    // level and an event without sets.
    if (!sets || event.Level < 0 || event.Level >= std::ssize(*sets)) return nullptr;
    return (*sets)[event.Level].MaybeRef();
}

// The set, its highlighted pattern and the configured reward may each be missing. Such a gap
// leaves both indicators hidden, as Setup has just cleared them.
void ToDoGarageCleanupEventItem::ShowPatternReward(const GarageCleanupEventModel& event, const PlayerModel& player) {
    const GarageCleanupPatternSetInfo* set = CurrentPatternSet();
    const Ptr<const GarageCleanupPatternInfo> pattern =
        set ? GarageCleanupEventModel::GetHighlightedPattern(*set) : nullptr;
    if (!pattern) return;
    const GarageCleanupRewardInfo* reward = player.Config().GarageCleanupRewards.TryGetValue(pattern->RewardId);
    if (!reward) return;

    // The visual item wins over the reward list, provided the scene has a frame for it. Otherwise
    // only the first reward is shown, however many the list holds.
    if (reward->VisualItem && _progressBarRewardSkeletonIndicator) {
        SetActive(_progressBarRewardSkeletonIndicator, true);
        _progressBarRewardSkeletonIndicator->SetItem(*reward->VisualItem);
        return;
    }
    const RewardList& rewards = reward->Rewards.OrEmpty();
    if (!rewards.empty() && _progressBarRewardIndicator) _progressBarRewardIndicator->Show(*rewards.front());
}

void ToDoGarageCleanupEventItem::HidePatternReward() {
    if (_progressBarRewardSkeletonIndicator) {
        _progressBarRewardSkeletonIndicator->ReleaseItem();
        SetActive(_progressBarRewardSkeletonIndicator, false);
    }
    if (_progressBarRewardIndicator) _progressBarRewardIndicator->Hide();
}

// Releases the item that the frame may still hold before the row goes.
void ToDoGarageCleanupEventItem::OnDestroy() {
    HidePatternReward();
}

void ToDoGarageCleanupEventItem::OpenInfoPopup() {
    MenuController& menus = *MenuController::Instance();
    if (menus.RefusesClick(this)) return;

    ShowGarageCleanupInfoPopup(menus);
}

void ToDoGarageCleanupEventItem::OnPressProgressBarReward() {
    MenuController& menus = *MenuController::Instance();
    if (menus.RefusesClick(this)) return;

    const auto* state = static_cast<const ToDoGarageCleanupEventState*>(TaskState().get());
    if (!state || !state->EventModel) return Vantor::CLog::Warning("Failed getting active event");
    const GarageCleanupPatternSetInfo* set = CurrentPatternSet();
    if (!set) return;
    // The patterns are looked up before the popup opens, so a level with none highlighted opens
    // nothing.
    const std::vector<GarageCleanupPatternInfo>& patterns = GarageCleanupEventModel::GetHighlightedPatterns(*set);
    if (patterns.empty()) return;

    GarageCleanupEventMenu* popup = ShowAndGetGarageCleanupEventPopup(menus, GarageCleanupSource::TaskList);
    // The popup may not have opened, so the patterns are passed on only when one came back.
    if (!popup) return Vantor::CLog::Warning("NoMenu");
    popup->OnPatternPressed(*state->EventModel, patterns);
}

void ToDoGarageCleanupEventItem::RefreshEndingSoon() {
    const auto* state = static_cast<const ToDoGarageCleanupEventState*>(TaskState().get());
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!state || !player || !_endingSoonGo) return;

    SetActive(_endingSoonGo, GameEventExtensions::IsEndingSoon(*state->EventModel->Info(), *player));
}

// Takes no account of the level's stage: a level to start, to play or to continue opens the popup
// in the same way.
void ToDoGarageCleanupEventItem::OpenEventPopup() {
    MenuController& menus = *MenuController::Instance();
    if (menus.RefusesClick(this)) return;

    ShowGarageCleanupEventPopup(menus, GarageCleanupSource::TaskList);
}

} // namespace Client
