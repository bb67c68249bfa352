/*
 * Keeps a pooled view on each cell that has an item. _slots says which view belongs to which cell:
 * CreateItemForUI borrows a view and PlaceView puts it in its slot, while DetachView empties the
 * slot and ReturnBoardItemHandlerToPool gives the view back. Movement on screen is separate from
 * the slots, so a view can still be flying when its cell already belongs to another. Changes of
 * order only raise a flag, which UpdateDrawOrder turns into one sort.
 */
#include "client/board/controller/board_views.h"

#include "client/app/pools/object_pool_extensions.h"
#include "client/board/controller/draggable.h"
#include "client/board/controller/shown_board.h"
#include "client/board/items/board_item_handler.h"
#include "engine/tween/item_tweens.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

constexpr float FlyAwaySeconds = 0.2f;

// Definitions are compared by address, so two items of the same kind match when they share one
// definition object.
bool Shows(const BoardItemHandler& view, const MergeItem& item) {
    return view.CurrentItem() == &item.Definition() && view.GetItemVisibility() == item.GetVisibility() &&
           view.IsInBubble() == item.Bubble().IsInsideBubble();
}

} // namespace

BoardViews::BoardViews(const ShownBoard& shown, BoardStatus& status, const Ref<QQuickItem>& itemCanvas,
                       const Ref<QQuickItem>& topLeftMarker, const Ref<QQuickItem>& bottomRightMarker)
    : _shown(shown),
      _status(status),
      _itemCanvas(itemCanvas),
      _topLeftMarker(topLeftMarker),
      _bottomRightMarker(bottomRightMarker) {}

BoardGeometry BoardViews::ScreenGeometry() const {
    return {WorldPosition(_topLeftMarker), WorldPosition(_bottomRightMarker)};
}

BoardGeometry BoardViews::CanvasGeometry() const {
    return {LocalPosition(_topLeftMarker), LocalPosition(_bottomRightMarker)};
}

BoardItemHandler* BoardViews::ViewAt(Coordinate cell) const {
    return VisualBoardConstants::VisibleSize.Contains(cell) ? _slots[cell].Get() : nullptr;
}

BoardItemHandler* BoardViews::DraggedItem() const {
    return _draggedItem;
}

void BoardViews::SetDraggedItem(BoardItemHandler* view) {
    _draggedItem = view;
}

void BoardViews::CancelDrag() {
    // EndDrag without a position gives the board an invalid target cell, and it does nothing if
    // the drag is already over.
    if (_draggedItem) RequireComponent<Draggable>(_draggedItem)->EndDrag(std::nullopt);
}

void BoardViews::ReconstructBoard() {
    // With the slots emptied first, UpdateAllSlots finds no view to keep and creates one for each
    // item.
    for (const Coordinate cell : AllCells) RemoveView(cell);
    UpdateAllSlots();
}

void BoardViews::UpdateAllSlots() {
    for (const Coordinate cell : AllCells) {
        const Shared<MergeItem> item = _shown.ItemAt(cell);
        BoardItemHandler* view = _slots[cell];
        if (!item) {
            RemoveView(cell);
        } else if (!view) {
            _status.Highlights().Refresh(
                CreateItemForUI(cell, *item, GetUISlotPosition(cell), ItemSource::InitialMergeGrid), *item);
        } else if (view->GetItemVisibility() != item->GetVisibility()) {
            // The same view plays the unveiling, so it is not replaced here.
            view->StartFromHiddenToPartialVisibleProcess(item->Definition(), item->GetVisibility());
        }
    }
}

void BoardViews::ReplaceOutdatedViews() {
    const BoardGrid items = _shown.CurrentBoard()->GetBoardItems();
    for (const Coordinate cell : AllCells) {
        const BoardItemHandler* view = _slots[cell];
        const Shared<MergeItem>& item = items[cell];
        // A view in the middle of changing its item may differ from the model for a while and is
        // left to finish. Cells that lack a view or an item are the business of UpdateAllSlots.
        if (!view || !item || view->IsChangingItem() || Shows(*view, *item)) continue;

        _status.Highlights().Refresh(CreateItemForUI(cell, *item, GetUISlotPosition(cell), ItemSource::Appeared),
                                     *item);
        ForceBoardItemsDrawOrderUpdate();
    }
}

BoardItemHandler& BoardViews::CreateItemForUI(Coordinate cell, const MergeItem& item, Vector2 localPosition,
                                              ItemSource source) {
    const IPoolsManager* pools = GameObjectPoolManager::Instance();
    QQuickItem* object = ObjectPoolExtensions::GetFromPool(pools, BoardItemHandler::PoolTag, _itemCanvas);
    // The name is that of the cell where the view was created, such as 3-5 for X 3 and Y 5.
    // PlaceView does not change it when the view moves.
    object->setObjectName(QStringLiteral("%1-%2").arg(cell.X).arg(cell.Y));
    SetLocalScale(object, VisualBoardConstants::ResolutionCorrectedItemBoardScale);
    SetLocalPosition(object, localPosition);

    auto* view = RequireComponent<BoardItemHandler>(object);
    // A view from the pool may still have this connection from an earlier use. Without
    // UniqueConnection each reuse would add another one.
    connect(view, &BoardItemHandler::ReturnedToNormalDrawOrder, this, &BoardViews::ForceBoardItemsDrawOrderUpdate,
            Qt::UniqueConnection);
    view->Initialize(pools, item.Definition(), item.GetVisibility(), source, item.Bubble().IsInsideBubble(), cell);
    PlaceView(cell, view);
    return *view;
}

// A view that comes from another cell must first be taken out with TakeView, or two slots would
// hold it. It must not already be in this slot either, since RemoveView would send it to the pool
// just before it is stored.
void BoardViews::PlaceView(Coordinate cell, BoardItemHandler* view) {
    RemoveView(cell);
    _slots[cell] = view;
    if (view) RequireComponent<Draggable>(view)->SetStartCoordinate(cell);
}

// Unlike DetachView, this leaves a drag, the hint and the pointer settings alone. The cell must
// lie on the grid, as it is not checked.
BoardItemHandler* BoardViews::TakeView(Coordinate cell) {
    return std::exchange(_slots[cell], nullptr);
}

BoardItemHandler* BoardViews::DetachView(Coordinate cell) {
    BoardItemHandler* view = ViewAt(cell);
    if (!view) return nullptr;

    // The drag ends while the view still has its slot, because ending it makes the board handle a
    // move from that cell.
    if (view == _draggedItem) CancelDrag();
    _status.Hint().StopIfShownOn(view);
    view->SetDraggable(false);
    view->SetSelectable(false);
    _slots[cell] = nullptr;
    return view;
}

void BoardViews::ReturnBoardItemHandlerToPool(BoardItemHandler* view) {
    if (!view) return;

    // A tween left running would go on moving the object after the pool had lent it to another
    // cell.
    KillTweens(view->Object());
    view->Dismantle();
    ObjectPoolExtensions::ReturnToPool(GameObjectPoolManager::Instance(), BoardItemHandler::PoolTag, view->Object());
}

std::function<void()> BoardViews::ReturnToPoolLater(BoardItemHandler* view) {
    return [self = Ref(this), leaving = Ref(view)] {
        if (self) self->ReturnBoardItemHandlerToPool(leaving);
    };
}

// Moves the picture only; the slots are changed by PlaceView and TakeView. Earlier tweens are
// stopped so that two do not pull at the same view.
void BoardViews::MoveViewTo(BoardItemHandler* view, Coordinate cell, float seconds) const {
    if (!view) return;

    KillTweens(view->Object());
    TweenLocalPosition(view, GetUISlotPosition(cell), seconds);
}

void BoardViews::RemoveVisualItemAfterAnimation(Coordinate from, Coordinate to) {
    // The slot is free at once, so a new view can take the cell while the old one is still flying
    // away.
    BoardItemHandler* view = DetachView(from);
    if (!view) return;

    KillTweens(view->Object());
    TweenLocalPosition(view, GetUISlotPosition(to), FlyAwaySeconds).OnComplete(ReturnToPoolLater(view));
}

void BoardViews::SetPocketButtonPosition(Vector2 worldPosition) {
    _pocketButtonPosition = WorldToLocal(_itemCanvas, worldPosition);
}

void BoardViews::UpdateDrawOrder() {
    if (std::exchange(_doBoardItemsDrawOrderUpdate, false)) SortViews();
}

// Lower rows lie over upper ones, items that are flying in over those, and the one in the player's hand over all.
void BoardViews::SortViews() {
    // Each call puts a view on top of those before it, so the last one wins. With normal views A
    // and C and a DrawOver view B between them, the first pass gives A, C and the second puts B
    // above both.
    for (const BoardDrawOrder layer : {BoardDrawOrder::Normal, BoardDrawOrder::DrawOver}) {
        for (BoardItemHandler* view : _slots) {
            if (view && view->GetBoardDrawOrder() == layer) SetAsLastSibling(view);
        }
    }
    if (_draggedItem) SetAsLastSibling(_draggedItem);
}

void BoardViews::UpdateBoardItemEffects() {
    for (const Coordinate cell : AllCells) UpdateItemEffectsAtCoordinate(cell);
}

void BoardViews::UpdateItemEffectsAtCoordinate(Coordinate cell) {
    // The shared pointer returned by ItemAt lives until the end of this statement, which keeps the
    // raw pointer valid during the call. For an empty cell it is null, and the view loses its
    // marks.
    if (BoardItemHandler* view = ViewAt(cell)) _status.UpdateItemEffects(*view, _shown.ItemAt(cell).Get());
}

} // namespace Client
