// The selected item: the frame around it, what the item bar shows of it, and whether it is still the item there.
#pragma once

#include "engine/scene/ref.h"
#include "logic/actions/return_list.h"
#include "logic/board/coordinate.h"
#include "logic/board/item_type.h"
#include "logic/board/merge_board_act.h"

class QQuickItem;

namespace Client {

class BoardViews;
class ItemInfoArea;
class ShownBoard;

class BoardSelection {
public:
    using Coordinate = GameLogic::Coordinate;

    /// The bar's bubble and lock buttons add the acts of their actions to `acts`.
    BoardSelection(const ShownBoard& shown, const BoardViews& views,
                   const GameLogic::ReturnList<GameLogic::MergeBoardAct>& acts,
                   const Engine::Ref<QQuickItem>& selectionIndicator);

    /// The board can be played without it.
    void SetItemBar(ItemInfoArea* itemBar);
    ItemInfoArea* ItemBar() const;

    Coordinate SelectedCoordinate() const { return _selectedCoordinate; }
    GameLogic::ItemType GetSelectedItemType() const { return _selectedItem; }

    /// Nothing for an empty cell.
    void SelectItemAt(Coordinate cell);
    void DeselectItem();
    /// Forgets the selection and leaves the frame and the bar as they are, for a board that is going away.
    void Forget();
    /// Selects again an item that changed in place, and lets go of one that is gone.
    void FollowSelection();

    void HideSelectionIndicator();
    /// Also for an item that is only being dragged.
    void SetSelectionText(const Vantor::Shared<GameLogic::MergeItem>& item, Coordinate cell);

private:
    void ShowSelectionIndicator(Coordinate cell);

    const ShownBoard& _shown;
    const BoardViews& _views;
    const GameLogic::ReturnList<GameLogic::MergeBoardAct>& _acts;
    const Engine::Ref<QQuickItem>& _selectionIndicator;

    GameLogic::ItemType _selectedItem = GameLogic::ItemType::None;
    Coordinate _selectedCoordinate = Coordinate::Invalid;
    Engine::Ref<ItemInfoArea> _itemInfoArea;
};

} // namespace Client
