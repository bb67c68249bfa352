// The board on screen, as the navigation, the popups and the story see it.
#pragma once

#include <functional>
#include <utility>

#include "client/board/controller/board_geometry.h"
#include "client/ui/popups/menu_status.h"
#include "logic/board/item_type.h"
#include "logic/board/merge_board_id.h"
#include "logic/player/story/scripted_event_context.h"

namespace Client {

class IBoardController : public GameLogic::ISharedBoardController {
public:
    /// Whether a story event's board has been played to its end.
    using EventEndCheck = std::function<bool(const GameLogic::MergeBoard&)>;

    /// The board that is shown, or was last. Null outside a session and once its event is over, so do not keep it.
    virtual Vantor::Ptr<GameLogic::MergeBoard> CurrentBoard() const = 0;
    /// `Coordinate::Invalid` without a selection.
    virtual GameLogic::Coordinate SelectedCoordinate() const = 0;
    virtual MenuStatus VisualStatus() const = 0;
    /// The centres of the cells, inside the board's canvas.
    virtual CellGrid<Engine::Vector2> GetUISlotPositions() const = 0;
    virtual Engine::Vector2 GetUISlotPosition(GameLogic::Coordinate cell) const = 0;
    /// The null id stands for any board.
    virtual bool BoardIsVisible(GameLogic::MergeBoardId boardId = {}) const = 0;
    virtual GameLogic::ItemType GetSelectedItemType() const = 0;

    virtual void ReconstructBoard() = 0;
    /// `onComplete` may be empty. It runs while the screen is covered, just before the board becomes playable.
    virtual void Show(std::function<void()> onComplete) = 0;
    virtual void Hide(bool instantHide) = 0;
    virtual void StopPlay(bool transitionToVellmoorView) = 0;
    virtual void ToggleBackground(GameLogic::MergeBoardId mergeBoardId) = 0;
    /// Chooses what `Show` shows. Refused, with an error, until the board before has been stopped.
    virtual void SelectMergeBoard(GameLogic::PlayerModel& playerModel, Vantor::Ptr<GameLogic::MergeBoard> board,
                                  bool storyEventBoard, bool liveOpsEventBoard, EventEndCheck eventEndCheck,
                                  bool eventTimeUpdate, bool forceVisualRebuild) = 0;
    /// The item flies from the world position to the returned cell in the next frame. False on a full board.
    virtual std::pair<bool, GameLogic::Coordinate> TryToMoveItemFromPocketToBoard(Engine::Vector2 buttonPos) = 0;
    /// Forgets the selection, and a tap that has not been handled yet.
    virtual void OnBoardTransition() = 0;

    bool BoardActive(GameLogic::MergeBoardId boardId) const final { return BoardIsVisible(boardId); }
};

} // namespace Client
