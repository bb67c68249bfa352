/*
 * Takes a board from being chosen to being played and back to the house. SelectMergeBoard records
 * which board is wanted, Show covers the screen and then runs MakeReadyToPlay, and Hide, unless it
 * is instant, covers it again before StopPlay clears up. _shown.ReadyForUpdates is set between
 * those two, and _menuStatus tells listeners how far the change has come. Two checks per frame
 * look for the end of an event board, one by the clock and the model, the other after a change to
 * the board, and both leave through Hide.
 */
#include "client/board/controller/board_showing.h"

#include "client/analytics/analytics_collector.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/board/board_links.h"
#include "client/board/controller/board_intents.h"
#include "client/board/controller/board_playback.h"
#include "client/board/controller/board_selection.h"
#include "client/board/controller/board_status.h"
#include "client/board/controller/board_views.h"
#include "client/board/controller/shown_board.h"
#include "client/board/items/board_item_handler.h"
#include "client/board/merge_board_library.h"
#include "client/ui/links/surroundings.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/sound/audio_player.h"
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

namespace {

// CheckEventBoardEnd counts frames up to this number, so at 60 frames a second it compares the end
// time about six times a second.
constexpr int UpdateEventTimeLeftEveryNthFrame = 10;

} // namespace

// Scene is stored by value but holds references to the owner's Refs, so whatever the owner puts
// into them later is seen here. The owner and its Refs must outlive this object.
BoardShowing::BoardShowing(ShownBoard& shown, BoardViews& views, BoardStatus& status, BoardSelection& selection,
                           BoardPlayback& playback, BoardIntents& intents, Vantor::Event<MenuStatus>& onTransition,
                           Scene scene)
    : _shown(shown),
      _views(views),
      _status(status),
      _selection(selection),
      _playback(playback),
      _intents(intents),
      _onTransition(onTransition),
      _scene(scene) {}

void BoardShowing::SelectMergeBoard(PlayerModel& playerModel, Ptr<MergeBoard> board, bool storyEventBoard,
                                    bool liveOpsEventBoard, EventEndCheck eventEndCheck, bool eventTimeUpdate,
                                    bool forceVisualRebuild) {
    // A refused call returns before any field is written, so the board chosen earlier stays as it
    // was.
    if (_shown.ReadyForUpdates) return CLog::Error("You HAVE to stop board before changing to next board!");
    if (!board) return CLog::Error("Attempted to navigate to null merge board, escaping...");

    const MergeBoardId boardId = board->GetBoardIdentifier();
    // The flag is raised here and lowered in MakeReadyToPlay. Choosing the same board twice before
    // it is shown therefore keeps a rebuild that the first choice asked for.
    if (forceVisualRebuild || boardId != _shown.Id) _boardNeedsVisualRebuild = true;
    _shown.Id = boardId;
    _shown.IsStoryEvent = storyEventBoard;
    _shown.IsLiveOpsEventBoard = liveOpsEventBoard;
    // Other boards get an empty set, which also drops the wanted items left from an earlier visit
    // to the garage.
    _status.Highlights().WantedDailyTaskItems = boardId == MergeBoardId::Garage
                                                    ? playerModel.DailyTaskStatus->GetUncompletedWantedItems()
                                                    : OrderedSet<ItemType>();
    _updateEventTimeLeft = eventTimeUpdate;
    _shouldEventEndCheck = std::move(eventEndCheck);

    Hud& hud = *Hud::Instance();
    if (Hud::ToDoButtonUnfolded(playerModel)) hud.SetToDoButtonVisible(!storyEventBoard);
    hud.SetAdventureGoalButtonVisible(storyEventBoard);
}

void BoardShowing::Show(std::function<void()> onComplete) {
    SetMenuStatus(MenuStatus::InTransition);
    Surroundings::DisableHotspotClicks();
    SharedAudioPlayer()->GoToMergeBoardSnapshot();

    StoryFromBoard::CoverScreen([this, onComplete = std::move(onComplete)] {
        // The event, or the whole session, may have ended while the screen was being covered.
        if (!_shown.CurrentBoard()) return StopPlay(true);

        // The callback runs while ReadyForUpdates is still false and before the views have been
        // brought up to date.
        if (onComplete) onComplete();
        MakeReadyToPlay();
    });
    MapFromBoard::HoldCamera();
}

void BoardShowing::MakeReadyToPlay() {
    SetActive(_scene.BoardCanvas, true);
    MapFromBoard::HideObjects();
    PlayerModel& player = ShownBoard::Player();
    const BoardEventModel* event = PlayerExtensions::FindActiveEventOfBoard(player, _shown.Id);
    // Without an active event the earlier id is kept, so GetCurrentBoardEventModel can still find
    // the event of a board shown before.
    if (event) _currentBoardEventId = event->ActivableId;
    _selection.ShowEventStrip();

    _status.Hint().Stop();
    _shown.ReadyForUpdates = true;
    // Acts still waiting are dropped, because the views are matched to the model's present items
    // below; playing them afterwards would show old changes on top of the new state.
    _playback.ClearActs();
    _intents.Abandon();
    StaticActionExecutor::Instance().ExecuteAction(SetActiveMergeBoard(_shown.Id));

    // The exchange stands first so that the flag is lowered on either path. If the views have
    // followed the board up to time 100 and it was changed at 120 while hidden, 100 < 120 leads to
    // a rebuild even without the flag.
    if (std::exchange(_boardNeedsVisualRebuild, false) ||
        _lastBoardUpdateTime < _shown.CurrentBoard()->LastModificationTime()) {
        _views.ReconstructBoard();
    } else {
        // Enough for an unchanged board: this fills and empties slots and follows visibility, but
        // does not notice a different item in an occupied cell.
        _views.UpdateAllSlots();
    }
    _views.UpdateBoardItemEffects();

    Input::SetMultiTouchEnabled(false);
    StoryFromBoard::UncoverScreen();
    Surroundings::NotifyDirector();
    Hud::Instance()->ShowBoardLayout(player.GetInventory(_shown.Id) != nullptr);
    SetMenuStatus(MenuStatus::Visible);
    StoryFromBoard::BoardGoesVisible();
}

// The instant way has no cover and does not call StopPlay, so ReadyForUpdates, the active board
// and the selection stay as they are.
void BoardShowing::Hide(bool instantHide) {
    if (instantHide) {
        StoryFromBoard::BoardGoesHidden();
        SetActive(_scene.BoardCanvas, false);
        SetMenuStatus(MenuStatus::Hidden);
        return;
    }

    SetMenuStatus(MenuStatus::InTransition);
    StoryFromBoard::BoardGoesHidden();
    StoryFromBoard::CoverScreen([this] { StopPlay(true); });
    Hud::Instance()->SetPocketButtonVisibility(false);
}

void BoardShowing::StopPlay(bool transitionToVellmoorView) {
    // Whichever way the board is left, for the house view or for another board, what the story shows on it goes with
    // it, also where a popup that closed as the board went had asked for it again.
    StoryFromBoard::BoardGoesHidden();
    Input::SetMultiTouchEnabled(true);
    // Lowered before the session is looked at, so that updates stop even when the player model is
    // already gone and the rest is skipped.
    _shown.ReadyForUpdates = false;
    // Without a session the start scene is about to take over.
    if (!VantorClient::PlayerModel()) return;

    _intents.Abandon();
    // When another board follows, the canvas stays active and the camera, the sound and the house
    // layout are left alone.
    if (transitionToVellmoorView) {
        SetActive(_scene.BoardCanvas, false);
        MapFromBoard::ComeBack();
        Surroundings::EnableHotspotClicks();
        MapFromBoard::RecheckHotspots();
    }
    StaticActionExecutor::Instance().ExecuteAction(SetActiveMergeBoard(MergeBoardId::None));

    BoardStatus::HideTaskHighlights(_views.AllViews());
    _selection.DeselectItem();
    Surroundings::NotifyDirector();

    // The cover is lifted after the canvas is off and the map is back, so the player does not see
    // the steps between.
    if (transitionToVellmoorView) {
        StoryFromBoard::UncoverScreen();
        SharedAudioPlayer()->GoBackFromMergeBoardSnapshot();
        Hud::Instance()->ShowHouseLayout(_shown.IsStoryEvent);
    }
    SetMenuStatus(MenuStatus::Hidden);
}

void BoardShowing::OnBoardTransition() {
    _intents.ForgetTapAndSelection();
    _selection.Forget();
}

// Backgrounds are created the first time their board is asked for and then kept, switched on and
// off by the loop below. A board without a prefab gets no entry in the map, so it falls back to
// the default background and the library is asked again next time.
void BoardShowing::ToggleBackground(MergeBoardId mergeBoardId) {
    if (mergeBoardId && mergeBoardId != MergeBoardId::Garage && !_dynamicBackgrounds.contains(mergeBoardId)) {
        if (Template* background = _scene.Library->GetBackgroundPrefab(mergeBoardId, ShownBoard::Player())) {
            _dynamicBackgrounds[mergeBoardId] = Instantiate(background, _scene.BoardParent);
        } else {
            CLog::Warning("Merge board library does not contain a definition of: {0} ", mergeBoardId);
        }
    }

    for (const auto& [boardId, background] : _dynamicBackgrounds) SetActive(background, boardId == mergeBoardId);
    SetActive(_scene.DefaultBackground, !_dynamicBackgrounds.contains(mergeBoardId));
}

// The field is written before the event is raised, so a listener that asks VisualStatus gets the
// new value.
void BoardShowing::SetMenuStatus(MenuStatus status) {
    _menuStatus = status;
    _onTransition.Invoke(status);
}

// An unset id asks whether any board is visible.
bool BoardShowing::BoardIsVisible(MergeBoardId boardId) const {
    return _scene.BoardCanvas && IsActiveSelf(_scene.BoardCanvas) && (!boardId || boardId == _shown.Id);
}

Ptr<BoardEventModel> BoardShowing::GetCurrentBoardEventModel() const {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    return player && _currentBoardEventId ? player->BoardEvents->TryGetState(_currentBoardEventId) : nullptr;
}

void BoardShowing::GlobalStopPlayOfCurrentEvent() {
    if (VantorClient::PlayerModel()) EventsFromBoard::CollectRewardsOfTimedBoard(ShownBoard::Player(), Analytics());
}

// A board never closes under the player's finger, unless the model has taken it away.
void BoardShowing::CheckEventBoardEnd() {
    const Ptr<MergeBoard> board = _shown.CurrentBoard();
    // The drag is ended first, since an item still in the player's hand would hold back the
    // closing at the end of this method.
    if (!board) _views.CancelDrag();

    // The counter moves only while the time is being watched. On the tenth frame it returns to 0;
    // if an item is being dragged just then, the comparison waits for the next tenth frame.
    if (_updateEventTimeLeft && ++_updateEventTimeLeftCounter >= UpdateEventTimeLeftEveryNthFrame) {
        _updateEventTimeLeftCounter = 0;
        PlayerModel& player = ShownBoard::Player();
        if (player.ProgressState->GetEndTimeOfCurrentEventBoard() < player.CurrentTime() && !_views.DraggedItem()) {
            ShownBoard::Log("Force ending event board");
            // Switched off before the rewards are collected, so that later frames do not collect
            // them again for the same showing.
            _updateEventTimeLeft = false;
            GlobalStopPlayOfCurrentEvent();
            Hide(false);
        }
    }

    const bool hasEnded = !board || (_shown.IsLiveOpsEventBoard && board->HasEnded());
    // Hide(false) sets InTransition at once. That keeps this from starting a second transition,
    // both in the frame where the clock has just closed the board and in those that follow while
    // the screen is being covered.
    if (hasEnded && _menuStatus != MenuStatus::InTransition && !_views.DraggedItem()) {
        ShownBoard::Log("Force ending seasonal event board");
        Hide(false);
    }
}

void BoardShowing::ReactToBoardModification() {
    const MergeBoard& board = *_shown.CurrentBoard();
    if (_lastBoardUpdateTime >= board.LastModificationTime()) return;

    Surroundings::NotifyDirector();
    // The end check runs once per modification of the board instead of once per frame.
    if (_shouldEventEndCheck && _shouldEventEndCheck(board)) {
        GlobalStopPlayOfCurrentEvent();
        Hide(false);
    }
    // Read afresh, so that a change made to the board by the calls above counts as followed too.
    _lastBoardUpdateTime = _shown.CurrentBoard()->LastModificationTime();
}

} // namespace Client
