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
class MergeBoardLibrary;
class ShownBoard;

class BoardSelection {
public:
    using Coordinate = GameLogic::Coordinate;

    /// The bar's bubble and lock buttons add the acts of their actions to `acts`. `library` gives the strip of an
    /// event's board.
    BoardSelection(const ShownBoard& shown, const BoardViews& views,
                   const GameLogic::ReturnList<GameLogic::MergeBoardAct>& acts,
                   const Engine::Ref<QQuickItem>& selectionIndicator, const Engine::Ref<MergeBoardLibrary>& library);

    /// The board can be played without it.
    void SetItemBar(ItemInfoArea* itemBar);
    ItemInfoArea* ItemBar() const;

    Coordinate SelectedCoordinate() const { return _selectedCoordinate; }
    GameLogic::ItemType GetSelectedItemType() const { return _selectedItem; }

    /// Nothing for an empty cell.
    void SelectItemAt(Coordinate cell);
    /// While the board is played, the bar that shows nothing shows the strip of the board's event again.
    void DeselectItem();
    /// Forgets the selection and leaves the frame and the bar as they are, for a board that is going away.
    void Forget();
    /// Selects again an item that changed in place, and lets go of one that is gone.
    void FollowSelection();

    /// Puts the strip of the shown board's event over the bar, or takes away the strip of an earlier board.
    void ShowEventStrip();

    void HideSelectionIndicator();
    /// Also for an item that is only being dragged.
    void SetSelectionText(const Vantor::Shared<GameLogic::MergeItem>& item, Coordinate cell);

private:
    void ShowSelectionIndicator(Coordinate cell);

    const ShownBoard& _shown;
    const BoardViews& _views;
    const GameLogic::ReturnList<GameLogic::MergeBoardAct>& _acts;
    const Engine::Ref<QQuickItem>& _selectionIndicator;
    const Engine::Ref<MergeBoardLibrary>& _library;

    GameLogic::ItemType _selectedItem = GameLogic::ItemType::None;
    Coordinate _selectedCoordinate = Coordinate::Invalid;
    Engine::Ref<ItemInfoArea> _itemInfoArea;
};

} // namespace Client
