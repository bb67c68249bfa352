/*
 * Keeps track of one selected cell and the item type it held, and shows the selection through an
 * indicator on the board and a text in the item bar. Selecting stores the cell and type, and
 * FollowSelection later compares them with the model to refresh or drop the selection. The bar's
 * buttons for bubbles and locked items run actions at once, and these get the act list handed to
 * the constructor. The bar may be absent; the indicator then works alone.
 */
#include "client/board/controller/board_selection.h"

#include "client/app/session/static_action_executor.h"
#include "client/app/time/timer.h"
#include "client/board/bar/item_info_area.h"
#include "client/board/controller/board_intents.h"
#include "client/board/controller/board_views.h"
#include "client/board/controller/shown_board.h"
#include "client/board/merge_board_library.h"
#include "client/ui/animation/animation_runner.h"
#include "client/ui/links/surroundings.h"
#include "logic/actions/board/tap_actions.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/item_kinds.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/player_extensions.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

BoardSelection::BoardSelection(const ShownBoard& shown, const BoardViews& views, const ReturnList<MergeBoardAct>& acts,
                               const Ref<QQuickItem>& selectionIndicator, const Ref<MergeBoardLibrary>& library)
    : _shown(shown), _views(views), _acts(acts), _selectionIndicator(selectionIndicator), _library(library) {}

// Null is allowed, and each use of the bar tests for it.
void BoardSelection::SetItemBar(ItemInfoArea* itemBar) {
    _itemInfoArea = itemBar;
}

ItemInfoArea* BoardSelection::ItemBar() const {
    return _itemInfoArea;
}

void BoardSelection::SelectItemAt(Coordinate cell) {
    const Shared<MergeItem> item = _shown.ItemAt(cell);
    // An empty cell leaves the earlier selection as it was; clearing it is up to DeselectItem.
    if (!item) return;

    _selectedCoordinate = cell;
    _selectedItem = item->ItemType();
    ShowSelectionIndicator(cell);
    SetSelectionText(item, cell);
    // The strip is kept for the deselection: made anew each time, it made selecting an item a quarter slower.
    if (_itemInfoArea) _itemInfoArea->DisableSeasonalInfo();
    Surroundings::NotifyDirector();
}

void BoardSelection::DeselectItem() {
    HideSelectionIndicator();
    if (_itemInfoArea) _itemInfoArea->DeselectItem();
    // The strip is the board's way to the page that explains its event, and it stands over the bar's title, so it
    // goes with a selection and comes back when the bar shows none. A board that is being left keeps it hidden.
    if (_shown.ReadyForUpdates) ShowEventStrip();
    Forget();
}

void BoardSelection::ShowEventStrip() {
    if (!_itemInfoArea) return;

    const BoardEventModel* event = PlayerExtensions::FindActiveEventOfBoard(ShownBoard::Player(), _shown.Id);
    // Without an event or without the library there is nothing to set up, so an older strip is
    // cleared.
    if (event && _library) {
        _itemInfoArea->SetupSeasonalInfo(*event, *_library);
    } else {
        _itemInfoArea->ClearSeasonalInfo();
    }
}

// Resets the stored state only. The indicator and the bar keep what they show, which is why
// DeselectItem clears them itself.
void BoardSelection::Forget() {
    _selectedItem = ItemType::None;
    _selectedCoordinate = Coordinate::Invalid;
}

// If the selected item merges into another type in its cell, it is selected anew and the bar shows
// the new item; if it leaves, the selection ends. A change that keeps the type is not noticed, so
// the bar's text stays.
void BoardSelection::FollowSelection() {
    if (_selectedItem == ItemType::None) return;

    const Shared<MergeItem> item = _shown.ItemAt(_selectedCoordinate);
    // A cell counts as empty in two ways: no item at all, or an item of type None.
    if (!item || item->ItemType() == ItemType::None) {
        DeselectItem();
    } else if (item->ItemType() != _selectedItem) {
        SelectItemAt(_selectedCoordinate);
    }
}

void BoardSelection::ShowSelectionIndicator(Coordinate cell) {
    const Shared<MergeItem> item = _shown.ItemAt(cell);
    SetLocalPosition(_selectionIndicator, _views.GetUISlotPosition(cell));
    RequireComponent<AnimationRunner>(_selectionIndicator)
        ->HandleManualEvent(item && item->SupportsMerge() ? "CanMergeAppear" : "CanNotMergeAppear");
}

void BoardSelection::HideSelectionIndicator() {
    // The indicator is moved out of sight, not switched off, so showing it again only takes a new
    // position and an animation event.
    SetLocalPosition(_selectionIndicator, VisualBoardConstants::HideLocation);
}

// `item` must not be null. The first matching test wins, so the order matters: a chest that is
// still locked shows the unlock state, and a bubble hides whatever its item would otherwise show.
void BoardSelection::SetSelectionText(const Shared<MergeItem>& item, Coordinate cell) {
    if (!_itemInfoArea) return;

    // Both callbacks fix the cell now but read the board's id when they are called, and they need
    // this object to be alive then.
    const auto openBubble = [this, cell] {
        StaticActionExecutor::Instance().ExecuteAction(ProcessBubbleClick(_shown.Id, cell, _acts));
    };
    const auto unlock = [this, cell] {
        StaticActionExecutor::Instance().ExecuteAction(ProcessUnlockItem(_shown.Id, cell, _acts));
    };
    const ItemDefinition* definition = &item->Definition();
    ItemInfoArea& bar = *_itemInfoArea;

    // The callback holds its own share of the item, so the portal is still there to read when the
    // player travels.
    if (item->IsPortal()) return bar.SetActionState(item, [item] { BoardIntents::TravelThrough(*item); });
    if (IsGarageCleanupEventProducer(definition)) return bar.SetGarageCleanupEventProducerState(item, {});
    if (item->Bubble().IsInsideBubble()) return bar.SetBubbleItemState(item, openBubble);
    if (item->IsItemLocked()) return bar.SetPartiallyVisibleState(item, unlock);
    if (item->Chest().IsChest()) {
        // The last argument is true only while no chest on the board is being opened.
        return bar.SetChestState(_shown.Id, cell, item,
                                 !_shown.CurrentBoard()->IsOpeningChest(Timer::StrictLogicTime()));
    }
    if (IsBoosterThatIsActive(definition)) return bar.SetActiveBoosterState(item);
    if (IsBoosterThatIsNotActive(definition)) return bar.SetInactiveBoosterState(item);
    if (IsInfiniteEnergyItem(definition)) return bar.SetInfiniteEnergyState(item);
    if (IsChargeSupportingItem(definition)) return bar.SetChargeState(item);
    if (IsTimeStorageItem(definition)) return bar.SetTimeStorageState(item);
    bar.ShowStandardSpawnerOrActivationItemInfo(item);
}

} // namespace Client
