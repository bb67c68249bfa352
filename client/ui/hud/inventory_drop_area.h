// The inventory button on a board, and the area around it in which a dragged item, when let go, goes into the
// board's inventory. The area is measured anew at each question, since the window can change its shape at any time.
#pragma once

#include "client/ui/buttons/tweened_button.h"
#include "client/ui/hud/item_inventory_effect.h"

namespace Client {

class InventoryDropArea {
public:
    /// `nearButtonMultiplier` is how far the area reaches from the middle of the button, in button sizes.
    InventoryDropArea(const Engine::Ref<TweenedButton>& mergeGridInventoryButton,
                      const Engine::Ref<ItemInventoryEffect>& itemInventoryEffect, const double& nearButtonMultiplier)
        : _mergeGridInventoryButton(mergeGridInventoryButton),
          _itemInventoryEffect(itemInventoryEffect),
          _nearButtonMultiplier(nearButtonMultiplier) {}

    /// A hidden button keeps its area.
    void SetMergeGridInventoryButtonVisible(bool visible);
    /// The border is outside. Nothing is near a button that has never been shown.
    bool IsNearInventoryButton(Engine::Vector2 screenPosition) const;
    float GetBottomPositionOfInventoryButton() const;

    void StartInventoryButtonEffect() { _itemInventoryEffect->Show(); }
    void StopInventoryButtonEffect() { _itemInventoryEffect->Hide(); }
    void ShowItemAddedIntoInventoryEffect() { _itemInventoryEffect->AddItem(); }

private:
    const Engine::Ref<TweenedButton>& _mergeGridInventoryButton;
    const Engine::Ref<ItemInventoryEffect>& _itemInventoryEffect;
    const double& _nearButtonMultiplier;
    bool _inventoryButtonWasShown = false;
};

} // namespace Client
