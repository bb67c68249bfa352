// The garage's inventory: a cell for each stored item, the free slots, and a cell that buys another.
#pragma once

#include "client/ui/buttons/currency_button.h"
#include "client/ui/items/item_frame.h"
#include "client/ui/popups/popup_base.h"

namespace Client {

struct InventoryPopupMenuState {};

/// It is an empty slot until it is shown as something else.
class InventoryItemFrame : public ItemFrame {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, moveItemIntoBoard)
    ENGINE_REFERENCE(QQuickItem, infoButton)
    ENGINE_REFERENCE(QQuickItem, buyGroup)
    ENGINE_REFERENCE(Client::CurrencyButton, buyButton)

public:
    InventoryItemFrame() { SetHideCurrentViewFirst(true); }

    void Show(const GameLogic::ItemDefinition& itemDefinition);
    void ShowBuySlot(int32_t price);
    /// Makes it an empty slot again.
    void Hide();
};

class InventoryPopup : public PopupBase<InventoryPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(QQuickItem, scrollListContent)
    ENGINE_REFERENCE(Engine::Template, inventoryItemFramePrefab)
    ENGINE_PROPERTY(float, itemFlyTweenDuration, 0.5f)
    ENGINE_PROPERTY(QEasingCurve::Type, itemFlyTweenEase, QEasingCurve::InOutSine)

public:
    /// Does nothing while the garage is full. The cell stays, as an empty slot.
    Q_INVOKABLE void PutItemIntoBoard(Client::InventoryItemFrame* cell);
    Q_INVOKABLE void ProcessBuySlot();

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    InventoryItemFrame& AddCell();
    void OfferNextSlot();
    /// What the inventory asks of the player: to take its items out, or, when it holds none, to put some in.
    void ShowDescription();

    /// Empty once all slots are bought.
    Engine::Ref<InventoryItemFrame> _buyNewSlot;
};

} // namespace Client
