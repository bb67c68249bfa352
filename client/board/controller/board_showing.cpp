// Choosing a board, and the way from the house to it and back.
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/audio/audio_player.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/board/items/board_item_handler.h"
#include "client/board/merge_board_library.h"
#include "client/map/camera/map_camera.h"
#include "client/map/hotspots/hotspot_clickable.h"
#include "client/story/dialogue_runner.h"
#include "client/story/director.h"
#include "client/ui/hud/navigation_controller.h"
#include "engine/input/input.h"
#include "logic/actions/board/set_active_merge_board.h"
#include "logic/board/merge_board.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/daily_tasks/daily_task_status.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void EngineBoardController::SelectMergeBoard(PlayerModel& playerModel, Ptr<MergeBoard> board, bool legacyEventBoard,
                                             bool liveOpsEventBoard, EventEndCheck eventEndCheck, bool eventTimeUpdate,
                                             bool forceVisualRebuild) {
    if (_readyForUpdates) return CLog::Error("You HAVE to stop board before changing to next board!");
    if (!board) return CLog::Error("Attempted to navigate to null merge board, escaping...");

    const MergeBoardId boardId = board->GetBoardIdentifier();
    if (forceVisualRebuild || boardId != _boardId) _boardNeedsVisualRebuild = true;
    _boardId = boardId;
    _isLegacyEvent = legacyEventBoard;
    _isLiveOpsEventBoard = liveOpsEventBoard;
    _highlights.WantedDailyTaskItems = boardId == MergeBoardId::Garage
                                           ? playerModel.DailyTaskStatus->GetUncompletedWantedItems()
                                           : OrderedSet<ItemType>();
    _updateEventTimeLeft = eventTimeUpdate;
    _shouldEventEndCheck = std::move(eventEndCheck);

    NavigationController& hud = *NavigationController::Instance();
    if (ProgressState::IsTodoAvailable(playerModel)) hud.SetToDoButtonVisible(!legacyEventBoard);
    hud.SetAdventureGoalButtonVisible(legacyEventBoard);
}

void EngineBoardController::Show(std::function<void()> onComplete) {
    SetMenuStatus(MenuStatus::InTransition);
    HotspotClickable::DisableHotspotClicks();
    SharedAudioPlayer()->GoToMergeBoardSnapshot();

    DialogueRunner::Instance()->ShowScreenTransition([this, onComplete = std::move(onComplete)] {
        // The event, or the whole session, may have ended while the screen was being covered.
        if (!CurrentBoard()) return StopPlay(true);

        if (onComplete) onComplete();
        MakeReadyToPlay();
    });
    if (MapCamera* camera = MapCamera::Instance()) camera->DisableInputMergeBoard();
}

void EngineBoardController::MakeReadyToPlay() {
    SetActive(_boardCanvas, true);
    if (const BoardEventModel* event = PlayerExtensions::FindActiveEventOfBoard(Player(), _boardId)) {
        _currentBoardEventId = event->ActivableId;
    }

    _mergeHint.Stop();
    _readyForUpdates = true;
    _unprocessedActs->clear();
    AbandonIntents();
    StaticActionExecutor::Instance().ExecuteAction(SetActiveMergeBoard(_boardId));

    if (std::exchange(_boardNeedsVisualRebuild, false) || _lastBoardUpdateTime < Board().LastModificationTime()) {
        ReconstructBoard();
    } else {
        UpdateAllSlots();
    }
    UpdateBoardItemEffects();

    Input::SetMultiTouchEnabled(false);
    DialogueRunner::Instance()->HideScreenTransition();
    Director::NotifyAboutChange();
    NavigationController::Instance()->ShowBoardLayout(Player().GetInventory(_boardId) != nullptr);
    SetMenuStatus(MenuStatus::Visible);
}

void EngineBoardController::Hide(bool instantHide) {
    if (instantHide) {
        SetActive(_boardCanvas, false);
        SetMenuStatus(MenuStatus::Hidden);
        return;
    }

    SetMenuStatus(MenuStatus::InTransition);
    DialogueRunner::Instance()->ShowScreenTransition([this] { StopPlay(true); });
    NavigationController::Instance()->SetPocketButtonVisibility(false);
}

void EngineBoardController::StopPlay(bool transitionToVellmoorView) {
    Input::SetMultiTouchEnabled(true);
    _readyForUpdates = false;
    // Without a session the start scene is about to take over.
    if (!VantorClient::PlayerModel()) return;

    AbandonIntents();
    if (transitionToVellmoorView) {
        SetActive(_boardCanvas, false);
        if (MapCamera* camera = MapCamera::Instance()) camera->AllowInputMergeBoard();
        HotspotClickable::EnableHotspotClicks();
    }
    StaticActionExecutor::Instance().ExecuteAction(SetActiveMergeBoard(MergeBoardId::None));

    for (BoardItemHandler* view : _slots) {
        if (view) TaskHighlights::Hide(*view);
    }
    DeselectItem();
    Director::NotifyAboutChange();

    if (transitionToVellmoorView) {
        DialogueRunner::Instance()->HideScreenTransition();
        SharedAudioPlayer()->GoBackFromMergeBoardSnapshot();
        NavigationController::Instance()->ShowHouseLayout(_isLegacyEvent);
    }
    SetMenuStatus(MenuStatus::Hidden);
}

// An intent names only a cell, and would otherwise hit whatever the next board holds there.
void EngineBoardController::AbandonIntents() {
    CancelDrag();
    if (_intents.FinishedDrag) MoveViewTo(ViewAt(_intents.FinishedDrag->From), _intents.FinishedDrag->From);
    _intents = {};
}

void EngineBoardController::OnBoardTransition() {
    _intents.Click.reset();
    _intents.Selection.reset();
    _selectedItem = ItemType::None;
    _selectedCoordinate = Coordinate::Invalid;
}

void EngineBoardController::ToggleBackground(MergeBoardId mergeBoardId) {
    if (mergeBoardId && mergeBoardId != MergeBoardId::Garage && !_dynamicBackgrounds.contains(mergeBoardId)) {
        if (Template* background = _library->GetBackgroundPrefab(mergeBoardId, Player())) {
            _dynamicBackgrounds[mergeBoardId] = Instantiate(background, _boardParent);
        } else {
            CLog::Warning("Merge board library does not contain a definition of: {0} ", mergeBoardId);
        }
    }

    for (const auto& [boardId, background] : _dynamicBackgrounds) SetActive(background, boardId == mergeBoardId);
    SetActive(_defaultBackground, !_dynamicBackgrounds.contains(mergeBoardId));
}

void EngineBoardController::SetMenuStatus(MenuStatus status) {
    _menuStatus = status;
    OnTransition.Invoke(status);
}

} // namespace Client
