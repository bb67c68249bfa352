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

    // The corners are reckoned in double: a multiplier of 0.6 in float makes 100 × 0.6 come out above 60, and would
    // take in a point that lies on the border.
    const Vector2 middle = WorldPosition(_mergeGridInventoryButton);
    const Vector2 size = SizeOf(_mergeGridInventoryButton);
    const double left = middle.x() - _nearButtonMultiplier * size.x();
    const double top = middle.y() + _nearButtonMultiplier * size.y();
    const double right = middle.x() + _nearButtonMultiplier * size.x();
    const double bottom = middle.y() - _nearButtonMultiplier * size.y();
    const double x = screenPosition.x();
    const double y = screenPosition.y();
    return y < top && y > bottom && x > left && x < right;
}

float InventoryDropArea::GetBottomPositionOfInventoryButton() const {
    return WorldPosition(_mergeGridInventoryButton).y() - SizeOf(_mergeGridInventoryButton).y() / 2;
}

} // namespace Client
