// The controller's set-up and its frame.
#include "client/board/controller/engine_board_controller.h"

#include "client/analytics/analytics_collector.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/time/timer.h"
#include "client/audio/audio_player.h"
#include "client/board/bar/item_info_area.h"
#include "client/board/controller/item_status.h"
#include "client/board/items/board_item_handler.h"
#include "client/board/merge_board_library.h"
#include "client/events/timed_merge_board_state_changer.h"
#include "client/story/director.h"
#include "engine/input/input.h"
#include "logic/actions/board/set_active_merge_board.h"
#include "logic/board/merge_board.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

constexpr int UpdateEventTimeLeftEveryNthFrame = 10;

bool IsSessionRunning() {
    return MainStateManager::Instance() && VantorClient::PlayerModel() &&
           VantorSDK::ApplicationPauseStatus() == ApplicationPauseStatus::Running;
}

} // namespace

void EngineBoardController::Start() {
    // The model's timers run only on the board that is shown.
    StaticActionExecutor::Instance().ExecuteAction(SetActiveMergeBoard(MergeBoardId::None));
    Input::SetMultiTouchEnabled(true);

    SetActive(_boardCanvas, true);
    _itemInfoArea = FindInScene<ItemInfoArea>();

    MainStateManager& game = *MainStateManager::Instance();
    _subscriptions += game.AutomaticBoardStepRan.Subscribe(
        [this](MergeBoardId boardId, const MergeBoardActs& acts) { OnAutomaticBoardStepRun(boardId, acts); });
    _subscriptions += game.VisualEffectRequested.Subscribe(
        [this](const IBoardVisualEffect& effect) { OnVisualEffectRequest(effect); });

    HideSelectionIndicator();
    for (TargetIndicator* indicator : {_canBeMergedIndicator, _canBeSinkedIndicator, _canBeConsumedIndicator}) {
        SetLocalPosition(indicator, HideLocation);
    }
    Hide(true);

    SharedAudioPlayer()->GoFromMapToSilentAndBack();
    SharedAudioPlayer()->PlayGardenAmbienceForeverLooping();
}

// The order of these steps fixes the order of the actions that the server replays.
void EngineBoardController::Update() {
    if (!_readyForUpdates || IsWaitingForMergeConfirmation() || !IsSessionRunning()) return;

    CheckEventBoardEnd();
    if (!CurrentBoard()) return;

    CreateActForAddedAndRemovedItems();
    _mergeHint.Update(Board(), _slots);
    ProcessIntents();
    if (!_readyForUpdates || IsWaitingForMergeConfirmation()) return;

    const bool goalsMayHaveChanged = ProcessActs();
    ReplaceOutdatedViews();
    ShowOrDisableAnimations();
    ReactToBoardModification();
    if (std::exchange(_doBoardItemsDrawOrderUpdate, false)) SortViews();
    if (goalsMayHaveChanged) UpdateBoardItemEffects();
    FollowSelection();
}

void EngineBoardController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) CancelDrag();
}

void EngineBoardController::OnApplicationPause(bool paused) {
    if (!paused) CancelDrag();
}

// A board never closes under the player's finger, unless the model has taken it away.
void EngineBoardController::CheckEventBoardEnd() {
    const Ptr<MergeBoard> board = CurrentBoard();
    if (!board) CancelDrag();

    if (_updateEventTimeLeft && ++_updateEventTimeLeftCounter >= UpdateEventTimeLeftEveryNthFrame) {
        _updateEventTimeLeftCounter = 0;
        if (Player().ProgressState->GetEndTimeOfCurrentEventBoard() < Player().CurrentTime() && !_draggedItem) {
            Log("Force ending event board");
            _updateEventTimeLeft = false;
            GlobalStopPlayOfCurrentEvent();
            Hide(false);
        }
    }

    const bool hasEnded = !board || (_isLiveOpsEventBoard && board->HasEnded());
    if (hasEnded && _menuStatus != MenuStatus::InTransition && !_draggedItem) {
        Log("Force ending seasonal event board");
        Hide(false);
    }
}

void EngineBoardController::ShowOrDisableAnimations() {
    const VantTime now = Timer::StrictLogicTime();
    const ItemStatus status{
        .StrictTime = now,
        .EstimatedTime = Timer::EstimatedLogicTime(),
        .BoardIsOpeningChest = Board().IsOpeningChest(now),
        .PlayerLevel = Player().ProgressState->GetCurrentPlayerLevel(),
    };

    const BoardGrid items = Board().GetBoardItems();
    for (const Coordinate cell : AllCells) {
        BoardItemHandler* view = _slots[cell];
        if (view && items[cell]) {
            status.Show(*items[cell], *view);
        } else if (view) {
            CLog::Warning(
                "Attempt to show or disable animations while [boardItem={0}] at ({1},{2}) is present on board "
                "but missing from state",
                view->Object()->objectName().toStdString(), cell.X, cell.Y);
        }
    }
}

void EngineBoardController::ReactToBoardModification() {
    if (_lastBoardUpdateTime >= Board().LastModificationTime()) return;

    Director::NotifyAboutChange();
    if (_shouldEventEndCheck && _shouldEventEndCheck(Board())) {
        GlobalStopPlayOfCurrentEvent();
        Hide(false);
    }
    _lastBoardUpdateTime = Board().LastModificationTime();
}

void EngineBoardController::GlobalStopPlayOfCurrentEvent() {
    if (VantorClient::PlayerModel()) TimedMergeBoardStateChanger::TryToChangeToRewardCollection(Player(), Analytics());
}

Ptr<MergeBoard> EngineBoardController::CurrentBoard() const {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    return player ? player->TryGetMergeBoard(_boardId) : nullptr;
}

Ptr<BoardEventModel> EngineBoardController::GetCurrentBoardEventModel() const {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    return player && _currentBoardEventId ? player->BoardEvents->TryGetState(_currentBoardEventId) : nullptr;
}

bool EngineBoardController::BoardIsVisible(MergeBoardId boardId) const {
    return _boardCanvas && IsActiveSelf(_boardCanvas) && (!boardId || boardId == _boardId);
}

const MergeBoardLibrary& EngineBoardController::Library() const {
    return *_library;
}

PlayerModel& EngineBoardController::Player() {
    return *VantorClient::PlayerModel();
}

void EngineBoardController::Log(std::string_view step) {
    CLog::Log("[EngineBoardController] - {0}", step);
}

Shared<MergeItem> EngineBoardController::ItemAt(Coordinate cell) const {
    const Ptr<MergeBoard> board = CurrentBoard();
    return board ? board->TryGetItem(cell) : nullptr;
}

bool EngineBoardController::IsWaitingForMergeConfirmation() const {
    return _intents.FinishedDrag && _intents.FinishedDrag->AwaitsConfirmation;
}

} // namespace Client
