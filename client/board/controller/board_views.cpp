// The grid of item views: borrowing them, moving them between cells, ordering them and giving them back.
#include "client/app/pools/object_pool_extensions.h"
#include "client/board/controller/draggable.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/board/items/board_item_handler.h"
#include "engine/tween/item_tweens.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

constexpr float FlyAwaySeconds = 0.2f;

bool Shows(const BoardItemHandler& view, const MergeItem& item) {
    return view.CurrentItem() == &item.Definition() && view.GetItemVisibility() == item.GetVisibility() &&
           view.IsInBubble() == item.IsInsideBubble();
}

} // namespace

BoardGeometry EngineBoardController::ScreenGeometry() const {
    return {WorldPosition(_topLeftMarker), WorldPosition(_bottomRightMarker)};
}

BoardGeometry EngineBoardController::CanvasGeometry() const {
    return {LocalPosition(_topLeftMarker), LocalPosition(_bottomRightMarker)};
}

BoardItemHandler* EngineBoardController::ViewAt(Coordinate cell) const {
    return VisualBoardConstants::VisibleSize.Contains(cell) ? _slots[cell].Get() : nullptr;
}

void EngineBoardController::ReconstructBoard() {
    for (const Coordinate cell : AllCells) RemoveView(cell);
    UpdateAllSlots();
}

void EngineBoardController::UpdateAllSlots() {
    for (const Coordinate cell : AllCells) {
        const Shared<MergeItem> item = ItemAt(cell);
        BoardItemHandler* view = _slots[cell];
        if (!item) {
            RemoveView(cell);
        } else if (!view) {
            _highlights.Refresh(CreateItemForUI(cell, *item, GetUISlotPosition(cell), ItemSource::InitialMergeGrid),
                                *item);
        } else if (view->GetItemVisibility() != item->GetVisibility()) {
            view->StartFromHiddenToPartialVisibleProcess(item->Definition(), item->GetVisibility());
        }
    }
}

// Some changes reach the model without an act, as when a task takes an item and a reward fills its cell at once.
void EngineBoardController::ReplaceOutdatedViews() {
    if (_outstandingSpreadActs > 0) return;

    const BoardGrid items = Board().GetBoardItems();
    for (const Coordinate cell : AllCells) {
        const BoardItemHandler* view = _slots[cell];
        const Shared<MergeItem>& item = items[cell];
        if (!view || !item || view->IsChangingItem() || Shows(*view, *item)) continue;

        _highlights.Refresh(CreateItemForUI(cell, *item, GetUISlotPosition(cell), ItemSource::Appeared), *item);
        ForceBoardItemsDrawOrderUpdate();
    }
}

BoardItemHandler& EngineBoardController::CreateItemForUI(Coordinate cell, const MergeItem& item, Vector2 localPosition,
                                                         ItemSource source) {
    const IPoolsManager* pools = GameObjectPoolManager::Instance();
    QQuickItem* object = ObjectPoolExtensions::GetFromPool(pools, BoardItemHandler::PoolTag, _itemCanvas);
    object->setObjectName(QStringLiteral("%1-%2").arg(cell.X).arg(cell.Y));
    SetLocalScale(object, VisualBoardConstants::ResolutionCorrectedItemBoardScale);
    SetLocalPosition(object, localPosition);

    auto* view = RequireComponent<BoardItemHandler>(object);
    connect(view, &BoardItemHandler::ReturnedToNormalDrawOrder, this,
            &EngineBoardController::ForceBoardItemsDrawOrderUpdate, Qt::UniqueConnection);
    view->Initialize(pools, item.Definition(), item.GetVisibility(), source, item.IsInsideBubble());
    PlaceView(cell, view);
    return *view;
}

void EngineBoardController::PlaceView(Coordinate cell, BoardItemHandler* view) {
    RemoveView(cell);
    _slots[cell] = view;
    if (view) RequireComponent<Draggable>(view)->SetStartCoordinate(cell);
}

BoardItemHandler* EngineBoardController::DetachView(Coordinate cell) {
    BoardItemHandler* view = ViewAt(cell);
    if (!view) return nullptr;

    if (view == _draggedItem) CancelDrag();
    _mergeHint.StopIfShownOn(view);
    view->SetDraggable(false);
    view->SetSelectable(false);
    _slots[cell] = nullptr;
    return view;
}

void EngineBoardController::ReturnBoardItemHandlerToPool(BoardItemHandler* view) {
    if (!view) return;

    KillTweens(view->Object());
    view->Dismantle();
    ObjectPoolExtensions::ReturnToPool(GameObjectPoolManager::Instance(), BoardItemHandler::PoolTag, view->Object());
}

std::function<void()> EngineBoardController::ReturnToPoolLater(BoardItemHandler* view) {
    return [self = Engine::Ref(this), leaving = Engine::Ref(view)] {
        if (self) self->ReturnBoardItemHandlerToPool(leaving);
    };
}

void EngineBoardController::MoveViewTo(BoardItemHandler* view, Coordinate cell, float seconds) const {
    if (!view) return;

    KillTweens(view->Object());
    TweenLocalPosition(view, GetUISlotPosition(cell), seconds);
}

void EngineBoardController::RemoveVisualItemAfterAnimation(Coordinate from, Coordinate to) {
    BoardItemHandler* view = DetachView(from);
    if (!view) return;

    KillTweens(view->Object());
    TweenLocalPosition(view, GetUISlotPosition(to), FlyAwaySeconds).OnComplete(ReturnToPoolLater(view));
}

// Lower rows lie over upper ones, items that are flying in over those, and the one in the player's hand over all.
void EngineBoardController::SortViews() {
    for (const BoardDrawOrder layer : {BoardDrawOrder::Normal, BoardDrawOrder::DrawOver}) {
        for (BoardItemHandler* view : _slots) {
            if (view && view->GetBoardDrawOrder() == layer) SetAsLastSibling(view);
        }
    }
    if (_draggedItem) SetAsLastSibling(_draggedItem);
}

void EngineBoardController::UpdateBoardItemEffects() {
    for (const Coordinate cell : AllCells) UpdateItemEffectsAtCoordinate(cell);
}

void EngineBoardController::UpdateItemEffectsAtCoordinate(Coordinate cell) {
    BoardItemHandler* view = ViewAt(cell);
    if (!view) return;

    if (const Shared<MergeItem> item = ItemAt(cell)) {
        _highlights.Refresh(*view, *item);
    } else {
        TaskHighlights::Hide(*view);
    }
}

} // namespace Client
