#include "client/ui/hud/inventory_drop_area.h"

#include "client/ui/hud/hud_buttons.h"

namespace Client {

using namespace Engine;

void InventoryDropArea::SetMergeGridInventoryButtonVisible(bool visible) {
    _inventoryButtonWasShown |= visible;
    HudButtons::SetShown(_mergeGridInventoryButton, visible);
}

bool InventoryDropArea::IsNearInventoryButton(Vector2 screenPosition) const {
    if (!_inventoryButtonWasShown) return false;

    const Vector2 reach = SizeOf(_mergeGridInventoryButton) * _nearButtonMultiplier;
    const Vector2 offset = screenPosition - WorldPosition(_mergeGridInventoryButton);
    return std::abs(offset.x()) < reach.x() && std::abs(offset.y()) < reach.y();
}

float InventoryDropArea::GetBottomPositionOfInventoryButton() const {
    return WorldPosition(_mergeGridInventoryButton).y() - SizeOf(_mergeGridInventoryButton).y() / 2;
}

} // namespace Client
