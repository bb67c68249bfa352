// Choosing the board to show, the way from the house to it and back, its background, and its end: an event board
// closes when its time is up or its event is over, though never under the player's finger.
#pragma once

#include <functional>
#include <map>

#include "client/board/controller/board_controller.h"
#include "engine/scene/ref.h"
#include "logic/events/event_ids.h"
#include "sdk/core/events/event.h"
#include "sdk/core/time/vant_time.h"

class QQuickItem;

namespace GameLogic {
class BoardEventModel;
}

namespace Client {

class BoardIntents;
class BoardPlayback;
class BoardSelection;
class BoardStatus;
class BoardViews;
class MergeBoardLibrary;
class ShownBoard;

class BoardShowing {
public:
    using EventEndCheck = IBoardController::EventEndCheck;
    using MergeBoardId = GameLogic::MergeBoardId;

    struct Scene {
        /// All that is seen of the board. It is active while the board is shown.
        const Engine::Ref<QQuickItem>& BoardCanvas;
        const Engine::Ref<QQuickItem>& DefaultBackground;
        /// The parent of the event boards' backgrounds.
        const Engine::Ref<QQuickItem>& BoardParent;
        const Engine::Ref<MergeBoardLibrary>& Library;
    };

    /// `onTransition` is raised each time that the status is set.
    BoardShowing(ShownBoard& shown, BoardViews& views, BoardStatus& status, BoardSelection& selection,
                 BoardPlayback& playback, BoardIntents& intents, Vantor::Event<MenuStatus>& onTransition, Scene scene);

    MenuStatus VisualStatus() const { return _menuStatus; }
    bool BoardIsVisible(MergeBoardId boardId) const;
    /// The event of the last event board that was shown, or null.
    Vantor::Ptr<GameLogic::BoardEventModel> GetCurrentBoardEventModel() const;

    void SelectMergeBoard(GameLogic::PlayerModel& playerModel, Vantor::Ptr<GameLogic::MergeBoard> board,
                          bool storyEventBoard, bool liveOpsEventBoard, EventEndCheck eventEndCheck,
                          bool eventTimeUpdate, bool forceVisualRebuild);
    void Show(std::function<void()> onComplete);
    void Hide(bool instantHide);
    void StopPlay(bool transitionToVellmoorView);
    void OnBoardTransition();
    void ToggleBackground(MergeBoardId mergeBoardId);
    static void GlobalStopPlayOfCurrentEvent();

    /// Once a frame, before anything else of the board.
    void CheckEventBoardEnd();
    /// Once a frame, after the acts have been played.
    void ReactToBoardModification();

private:
    void SetMenuStatus(MenuStatus status);
    void MakeReadyToPlay();

    ShownBoard& _shown;
    BoardViews& _views;
    BoardStatus& _status;
    BoardSelection& _selection;
    BoardPlayback& _playback;
    BoardIntents& _intents;
    Vantor::Event<MenuStatus>& _onTransition;
    Scene _scene;

    MenuStatus _menuStatus = MenuStatus::Initializing;
    bool _boardNeedsVisualRebuild = false;
    /// The board's last modification that the views have followed.
    Vantor::VantTime _lastBoardUpdateTime;
    std::map<MergeBoardId, Engine::Ref<QQuickItem>> _dynamicBackgrounds;
    GameLogic::EventId _currentBoardEventId;
    EventEndCheck _shouldEventEndCheck;
    bool _updateEventTimeLeft = false;
    int _updateEventTimeLeftCounter = 0;
};

} // namespace Client
