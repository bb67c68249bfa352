#include "client/tasks_inbox/todo/todo_event_rows.h"

#include "client/app/session/main_state_manager.h"
#include "client/app/session/vantor_client.h"
#include "client/board/indicators/reward_hint.h"
#include "client/events/cleanup/garage_cleanup_openers.h"
#include "client/story/director.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/type_name.h"
#include "logic/actions/events/board_event_actions.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/game_event_extensions.h"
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

void InitializeTimer(TimerControl* timer, const std::optional<VantTime>& endAt) {
    if (!timer) return;
    if (!endAt) return timer->Hide();
    timer->Initialize(TimerControl::OptionalTime(*endAt));
}

} // namespace

void ToDoRewardIndicator::Show(const PlayerReward& reward) {
    SetActive(this, true);
    _shown = &reward;
    _amount->SetText(TextOf(reward.GetAmountString(RewardExtensions::GetAmount(&reward))));
    if (const auto* item = dynamic_cast<const RewardItem*>(&reward)) {
        SetActive(_icon, false);
        _itemFrame->SetItem(item->Item());
        return;
    }
    _itemFrame->ReleaseItem();
    SetActive(_icon, true);
    _icon->SetSource(DefaultIconLibrary().GetRewardIcon(reward));
}

void ToDoRewardIndicator::Hide() {
    _shown = nullptr;
    _itemFrame->ReleaseItem();
    SetActive(this, false);
}

void ToDoTaskBoardEventTaskItem::Setup(const ToDoTaskBoardEventTaskState& task, ToDoProgressBoardEventItem& eventRow,
                                       const PlayerModel& player, CompleteAction complete, ShowAction show) {
    if (task.VisualisedRewards.size() > SupportedRewards) {
        throw Vantor::ArgumentOutOfRangeException(Vantor::Format(
            "{0}: was supplied incorrect amount of supported parameters (exceed supported) for visualized rewards, "
            "lenght={1}",
            "ToDoTaskBoardEventTaskItem", task.VisualisedRewards.size()));
    }
    _task = task;
    _eventRow = &eventRow;
    _complete = std::move(complete);
    _show = std::move(show);
    _completing = false;

    for (size_t index = 0; index < _requirements.size(); ++index) {
        ToDoRequirementCell* cell = _requirements[index];
        if (index < task.Requirements.size()) {
            cell->Show(*task.Requirements[index], player);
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
    indicate(_reward1Indicator, 0);
    indicate(_reward2Indicator, 1);

    _buttonLabelText->SetText(KeyText(task.CanComplete ? "Complete" : "Button_Text_Play"));
    _descriptionText->SetText(TextOf(task.Description));
    _redDot->SetOn(task.CanComplete || task.IsNotSeen);
    SetTaskState(std::make_shared<ToDoTaskBoardEventTaskState>(task));
    Director::NotifyAboutChange();
}

void ToDoTaskBoardEventTaskItem::ButtonTapped() {
    if (!_task) return;
    if (!_task->CanComplete) {
        if (_show) _show(*_task);
        return;
    }
    // The rewards of the first tap are on their way.
    if (_completing || !_eventRow) return;

    _completing = true;
    if (_complete) _complete(*_task, *this, *_eventRow);
}

Vector2 ToDoTaskBoardEventTaskItem::RewardPosition(const PlayerReward& reward) const {
    return WorldPosition(_reward2Indicator->Shows(reward) ? _reward2Indicator.Get() : _reward1Indicator.Get());
}

void ToDoProgressBoardEventItem::Setup(std::shared_ptr<ToDoProgressBoardEventState> state,
                                       ToDoTaskBoardEventTaskItem::CompleteAction complete,
                                       ToDoTaskBoardEventTaskItem::ShowAction show) {
    _complete = std::move(complete);
    _show = std::move(show);
    _headerLabel->SetText(TextOf(state->Description));
    // Board events have no information popup of their own yet.
    if (_infoButtonGo) SetActive(_infoButtonGo, false);
    InitializeTimer(_timer, state->EndAt);

    const Ptr<BoardEventModel> event = state->BoardEvent;
    SetTaskState(std::move(state));
    if (!event->IsEventSeen) MainStateManager::Instance()->ExecuteAction(SetGameEventSeenState(event->Info()->EventId));
    CreateTaskRows();
    CallRepeatedly(0, _updateInterval, [this] { RefreshEndingSoon(); });
}

void ToDoProgressBoardEventItem::RefreshEndingSoon() {
    const auto* state = static_cast<const ToDoProgressBoardEventState*>(TaskState().get());
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!state || !player || !_endingSoonGo) return;

    SetActive(_endingSoonGo, GameEventExtensions::IsEndingSoon(*state->BoardEvent->Info(), *player));
}

void ToDoProgressBoardEventItem::CreateTaskRows() {
    const auto& state = static_cast<const ToDoProgressBoardEventState&>(*TaskState());
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    SetActive(_taskContainer, !state.Tasks.empty());
    SetActive(_completedContainer, state.Tasks.empty());
    if (!player) return;

    for (const ToDoTaskBoardEventTaskState& task : state.Tasks) {
        auto* row = Instantiate<ToDoTaskBoardEventTaskItem>(_taskTemplate.Get(), _taskContainer);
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
    DestroyTaskRows();
    CreateTaskRows();
}

void ToDoGarageCleanupEventItem::Setup(std::shared_ptr<ToDoGarageCleanupEventState> state, const PlayerModel& player) {
    InitializeTimer(_timer, state->EndAt);
    _descriptionText->SetText(TextOf(state->Description));

    const GarageCleanupEventModel& event = *state->EventModel;
    const bool playing = event.LevelStarted && !event.IsFilled();
    SetActive(_progressBar, playing);
    SetActive(_statusText, !playing);
    if (playing) {
        _buttonText->SetText(KeyText("GarageCleanup_Task_Button_Show"));
        _progressBar->SetValue(event.GetEventProgress());
        SetActive(_checkmark, GarageCleanupEventModel::CanFillAnySlot(player));
    } else if (event.LevelStarted) {
        _statusText->SetText(KeyText("GarageCleanup_Task_Continue"));
        _buttonText->SetText(KeyText("GarageCleanup_Task_Button_Continue"));
        SetActive(_checkmark, false);
    } else {
        _statusText->SetText(KeyText("GarageCleanup_Task_Start"));
        _buttonText->SetText(KeyText("GarageCleanup_Task_Button_Start"));
        SetActive(_checkmark, true);
    }
    SetTaskState(std::move(state));
    CallRepeatedly(0, _updateInterval, [this] { RefreshEndingSoon(); });
}

void ToDoGarageCleanupEventItem::RefreshEndingSoon() {
    const auto* state = static_cast<const ToDoGarageCleanupEventState*>(TaskState().get());
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!state || !player || !_endingSoonGo) return;

    SetActive(_endingSoonGo, GameEventExtensions::IsEndingSoon(*state->EventModel->Info(), *player));
}

void ToDoGarageCleanupEventItem::OpenEventPopup() {
    MenuController& menus = *MenuController::Instance();
    if (menus.RefusesClick(this)) return;

    ShowGarageCleanupEventPopup(menus, GarageCleanupSource::TaskList);
}

} // namespace Client
