/*
 * Keeps a pooled badge in one of two states: the standard icon, or a checkmark made for the event
 * that wants the item. `Refresh` looks up that event and rebuilds the checkmark only when it has
 * changed. `DisposeCheckmark` leads back to the standard icon and forgets the event;
 * `Decommission` goes through it, so that a badge carries no checkmark over to its next use.
 */
#include "client/board/effects/board_event_task_item_object_pool_element.h"

#include "client/board/board_links.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/board/controller/task_highlights.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/board_events/board_event_model.h"

namespace Client {

using namespace Engine;

void BoardEventTaskItemObjectPoolElement::Initialize(ElementPool& pool, QQuickItem* storage) {
    ObjectPoolElement::Initialize(pool, storage);
    SetActive(_defaultIcon, true);
}

void BoardEventTaskItemObjectPoolElement::Commission() {
    ObjectPoolElement::Commission();
    SetActive(_defaultIcon, true);
}

void BoardEventTaskItemObjectPoolElement::Decommission() {
    DisposeCheckmark();
    ObjectPoolElement::Decommission();
}

void BoardEventTaskItemObjectPoolElement::Refresh(const GameLogic::MergeItem* item) {
    const GameLogic::BoardEventModel* event =
        item ? TaskHighlights::GetValidAndActiveBoardEventTaskItemBoardEvent(*item) : nullptr;
    const GameLogic::EventId wantedBy = event ? event->Info()->EventId : GameLogic::EventId();
    // The board refreshes its marks after every move: the art is looked up, and a missing entry reported, only when
    // another event comes to want the item.
    if (wantedBy && wantedBy == _wantedBy) return;

    DisposeCheckmark();
    // Set after the disposal, which clears it. In the other order the event would be forgotten at
    // once, and every refresh would build the checkmark anew.
    _wantedBy = wantedBy;
    const EventPrefab* checkmark = event ? EngineBoardController::GetTaskItemCheckmark(*item) : nullptr;
    _instantiatedItem =
        checkmark ? EventsFromBoard::MakeTaskCheckmark(*checkmark, *_defaultIcon, _checkmarkParent) : nullptr;
    if (_instantiatedItem) SetActive(_defaultIcon, false);
}

void BoardEventTaskItemObjectPoolElement::DisposeCheckmark() {
    if (QQuickItem* copy = std::exchange(_instantiatedItem, nullptr)) DestroyObject(copy);
    _wantedBy = {};
    SetActive(_defaultIcon, true);
}

} // namespace Client
