// The controller's set-up and its frame.
#include "client/board/controller/engine_board_controller.h"

#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/board/bar/item_info_area.h"
#include "client/board/board_links.h"
#include "client/board/items/board_item_handler.h"
#include "client/board/merge_board_library.h"
#include "client/ui/sound/audio_player.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"
#include "logic/actions/board/set_active_merge_board.h"
#include "logic/board/merge_board.h"
#include "logic/events/board_events/board_event_model.h"
#include "sdk/connection/runtime/vantor_sdk.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

// ShownBoard::Player dereferences the player model without a test, so no step that may need the
// player should run before this is true. The instance and the model are tested before the pause
// status is asked for.
bool IsSessionRunning() {
    return MainStateManager::Instance() && VantorClient::PlayerModel() &&
           VantorSDK::ApplicationPauseStatus() == ApplicationPauseStatus::Running;
}

} // namespace

// Members are built in the order of their declaration, whatever the order written here. _playback
// receives *this while the controller is still under construction: _selection and the members
// after it do not exist yet at that moment.
EngineBoardController::EngineBoardController()
    : _views(_shown, _status, _itemCanvas, _topLeftMarker, _bottomRightMarker),
      _playback(_shown, _views, _status, *this),
      _selection(_shown, _views, _playback.Acts(), _selectionIndicator, _library),
      _drops(_shown, _views, _selection, _status, _playback.Acts()),
      _intents(_shown, _views, _selection, _status, _drops, _playback.Acts()),
      _input(_shown, _views, _selection, _intents, _drops,
             {_canBeMergedIndicator, _canBeSinkedIndicator, _canBeConsumedIndicator}),
      _showing(_shown, _views, _status, _selection, _playback, _intents, OnTransition,
               {_boardCanvas, _defaultBackground, _boardParent, _library}) {}

// MainStateManager must exist by the time this runs, since its events are subscribed to here.
void EngineBoardController::Start() {
    // The model's timers run only on the board that is shown.
    StaticActionExecutor::Instance().ExecuteAction(SetActiveMergeBoard(MergeBoardId::None));
    Input::SetMultiTouchEnabled(true);

    SetActive(_boardCanvas, true);
    _selection.SetItemBar(FindInScene<ItemInfoArea>());

    MainStateManager& game = *MainStateManager::Instance();
    // Both handlers capture this and call into _playback, so they must not outlive the controller.
    // Their handles are kept in _subscriptions, which is declared last and is therefore destroyed
    // first, ahead of the collaborators.
    _subscriptions += game.AutomaticBoardStepRan.Subscribe(
        [this](MergeBoardId boardId, const MergeBoardActs& acts) { OnAutomaticBoardStepRun(boardId, acts); });
    _subscriptions += game.VisualEffectRequested.Subscribe(
        [this](const IBoardVisualEffect& effect) { OnVisualEffectRequest(effect); });

    _selection.HideSelectionIndicator();
    _input.ParkTargetIndicators();
    Hide(true);

    SharedAudioPlayer()->GoFromMapToSilentAndBack();
    SharedAudioPlayer()->PlayGardenAmbienceForeverLooping();
}

// The order of these steps fixes the order of the actions that the server replays.
void EngineBoardController::Update() {
    // While a merge confirmation is open the whole frame stands still: neither intents nor acts
    // are handled until the wait is over.
    if (!_shown.ReadyForUpdates || _drops.IsWaitingForMergeConfirmation() || !IsSessionRunning()) return;

    _showing.CheckEventBoardEnd();
    // The board is tested after the check for an ended event, which may take it away, because the
    // steps below dereference it.
    if (!CurrentBoard()) return;

    _playback.CreateActForAddedAndRemovedItems();
    _status.Hint().Update(*CurrentBoard(), _views.AllViews());
    _intents.ProcessIntents();
    // Processing the intents may itself open a merge confirmation or make the board unready, so
    // both are tested again before any act is played.
    if (!_shown.ReadyForUpdates || _drops.IsWaitingForMergeConfirmation()) return;

    // The answer is kept until the views have been replaced and reordered, so that the goal
    // effects are refreshed on the views that remain at the end of the frame.
    const bool goalsMayHaveChanged = _playback.ProcessActs();
    // Views stay as they are while acts are still being spread, even if they are outdated by then.
    if (!_playback.IsSpreadingActs()) _views.ReplaceOutdatedViews();
    _status.ShowOrDisableAnimations(*CurrentBoard(), _views.AllViews());
    _showing.ReactToBoardModification();
    _views.UpdateDrawOrder();
    if (goalsMayHaveChanged) UpdateBoardItemEffects();
    _selection.FollowSelection();
}

std::vector<Engine::Rect> EngineBoardController::MarksAt(Coordinate cell) const {
    const BoardItemHandler* view = ViewAt(cell);
    return view ? view->MarkRects() : std::vector<Engine::Rect>{};
}

void EngineBoardController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) _views.CancelDrag();
}

// The start of a pause does nothing here. A drag that was under way is dropped on the return, when
// paused is false.
void EngineBoardController::OnApplicationPause(bool paused) {
    if (!paused) _views.CancelDrag();
}

void EngineBoardController::SelectMergeBoard(PlayerModel& playerModel, Ptr<MergeBoard> board, bool storyEventBoard,
                                             bool liveOpsEventBoard, EventEndCheck eventEndCheck, bool eventTimeUpdate,
                                             bool forceVisualRebuild) {
    _showing.SelectMergeBoard(playerModel, std::move(board), storyEventBoard, liveOpsEventBoard,
                              std::move(eventEndCheck), eventTimeUpdate, forceVisualRebuild);
}

Ptr<BoardEventModel> EngineBoardController::GetCurrentBoardEventModel() const {
    return _showing.GetCurrentBoardEventModel();
}

// The library reference must be set before the first call, because it is dereferenced at once.
const MergeBoardLibrary& EngineBoardController::Library() const {
    return *_library;
}

const EventPrefab* EngineBoardController::GetTaskItemCheckmark(const MergeItem& item) {
    return CheckmarkOf(TaskHighlights::GetValidAndActiveBoardEventTaskItemBoardEvent(item));
}

const EventPrefab* EngineBoardController::GetTaskItemCheckmark(GameLogic::ItemType itemType) {
    return CheckmarkOf(TaskHighlights::GetValidAndActiveBoardEventTaskItemBoardEvent(itemType));
}

// A null event gives a null checkmark, so both lookups above can pass on their result untested.
const EventPrefab* EngineBoardController::CheckmarkOf(const BoardEventModel* event) {
    return event ? EventsFromBoard::TaskCheckmark(event->Info()->TaskItemCheckmarkId) : nullptr;
}

} // namespace Client
