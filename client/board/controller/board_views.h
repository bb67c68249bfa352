// The grid of item views: borrowing them, moving them between cells, ordering them and giving them back. The views
// follow the model's board; this class keeps them on their cells, and knows the one in the player's hand.
#pragma once

#include <functional>

#include <QObject>

#include "client/board/controller/board_geometry.h"
#include "client/board/controller/board_status.h"
#include "engine/scene/ref.h"

class QQuickItem;

namespace Client {

class BoardItemHandler;
class ShownBoard;
enum class ItemSource;

class BoardViews : public QObject {
public:
    using Coordinate = GameLogic::Coordinate;
    using Slots = BoardStatus::Slots;

    static constexpr float MoveSeconds = 0.3f;

    /// The references are the controller's, set by its scene; the views are parented to `itemCanvas`.
    BoardViews(const ShownBoard& shown, BoardStatus& status, const Engine::Ref<QQuickItem>& itemCanvas,
               const Engine::Ref<QQuickItem>& topLeftMarker, const Engine::Ref<QQuickItem>& bottomRightMarker);

    /// In world coordinates. It is measured at each call, since the window can change its shape at any time.
    BoardGeometry ScreenGeometry() const;
    /// Inside the canvas, where the views lie.
    BoardGeometry CanvasGeometry() const;
    Engine::Vector2 GetUISlotPosition(Coordinate cell) const { return CanvasGeometry().CenterOf(cell); }

    const Slots& AllViews() const { return _slots; }
    /// Null for a cell without a view, and off the board.
    BoardItemHandler* ViewAt(Coordinate cell) const;

    /// Set only while a drag is going on.
    BoardItemHandler* DraggedItem() const;
    void SetDraggedItem(BoardItemHandler* view);
    /// Ends a drag as if the item had been let go below the grid, which sends it back to its cell.
    void CancelDrag();

    void ReconstructBoard();
    /// A view for each item that has none, none for a cell without an item.
    void UpdateAllSlots();
    /// For changes that reached the model without an act, as when a task takes an item and a reward fills its cell.
    void ReplaceOutdatedViews();

    /// The new view takes the cell's slot, and its start coordinate.
    BoardItemHandler& CreateItemForUI(Coordinate cell, const GameLogic::MergeItem& item, Engine::Vector2 localPosition,
                                      ItemSource source);
    /// A view that still holds the slot goes back to the pool.
    void PlaceView(Coordinate cell, BoardItemHandler* view);
    /// Empties the slot and returns its view as it is, for a view that is about to take another.
    BoardItemHandler* TakeView(Coordinate cell);
    /// Empties the slot, and leaves its view on screen and out of the pointer's reach. Null for an empty slot.
    BoardItemHandler* DetachView(Coordinate cell);
    void RemoveView(Coordinate cell) { ReturnBoardItemHandlerToPool(DetachView(cell)); }
    void ReturnBoardItemHandlerToPool(BoardItemHandler* view);
    /// For the end of an effect: the views may be gone by then.
    std::function<void()> ReturnToPoolLater(BoardItemHandler* view);
    void MoveViewTo(BoardItemHandler* view, Coordinate cell, float seconds = MoveSeconds) const;
    void RemoveVisualItemAfterAnimation(Coordinate from, Coordinate to);

    /// Where items that come out of the pocket start, in world coordinates.
    void SetPocketButtonPosition(Engine::Vector2 worldPosition);
    /// Inside the canvas.
    Engine::Vector2 PocketButtonPosition() const { return _pocketButtonPosition; }

    void ForceBoardItemsDrawOrderUpdate() { _doBoardItemsDrawOrderUpdate = true; }
    /// Re-sorts the views when that has been asked for since the last time.
    void UpdateDrawOrder();
    void UpdateBoardItemEffects();
    void UpdateItemEffectsAtCoordinate(Coordinate cell);

private:
    void SortViews();

    const ShownBoard& _shown;
    BoardStatus& _status;
    const Engine::Ref<QQuickItem>& _itemCanvas;
    const Engine::Ref<QQuickItem>& _topLeftMarker;
    const Engine::Ref<QQuickItem>& _bottomRightMarker;

    Slots _slots;
    Engine::Ref<BoardItemHandler> _draggedItem;
    bool _doBoardItemsDrawOrderUpdate = false;
    Engine::Vector2 _pocketButtonPosition;
};

} // namespace Client
