#include "client/board/effects/board_event_task_item_object_pool_element.h"

#include "client/board/controller/engine_board_controller.h"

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
    Template* checkmark = item ? EngineBoardController::GetTaskItemCheckmark(*item) : nullptr;
    if (checkmark && checkmark == _instantiatedTemplate && _instantiatedItem) return;

    DisposeCheckmark();
    if (!checkmark) return;

    QQuickItem* copy = Instantiate(checkmark, _checkmarkParent);
    _instantiatedItem = copy;
    _instantiatedTemplate = checkmark;
    copy->setSize(_defaultIcon->size());
    copy->setPosition(_defaultIcon->position());
    copy->setScale(_defaultIcon->scale());
    SetActive(_defaultIcon, false);
}

void BoardEventTaskItemObjectPoolElement::DisposeCheckmark() {
    if (QQuickItem* copy = std::exchange(_instantiatedItem, nullptr)) DestroyObject(copy);
    _instantiatedTemplate = nullptr;
    SetActive(_defaultIcon, true);
}

} // namespace Client
