/*
 * Shows a board item for sale and keeps what a later reset or a tap on its information needs. Show
 * sets the item and empties the stock text, so the amount and the price have to be set after it.
 * SetAmount and SetPrice can both switch the buy button, and the later call decides. Taps leave as
 * signals, and the owner of the cell does the buying.
 */
#include "client/shop/popup/shop_entry_merge_board_item.h"

#include "client/ui/texts/loc_man.h"
#include "logic/board/items/item_definition.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace GameLogic;

void ShopEntryMergeBoardItem::Awake() {
    _canNotBuyDescription->SetText(LocMan::Get("MergeGridShop_NextAvailableTomorrow"));
}

void ShopEntryMergeBoardItem::Show(const ItemDefinition& definition, bool showBuyButton, bool showInfoButton) {
    _itemDefinition = &definition;
    _redDotIndicator->SetOn(false);
    _itemIcon->SetItem(definition);
    _itemsLeft->SetText(QString());
    _itemName->SetText(LocMan::GetItemName(definition.ConfigKey));
    Engine::SetActive(_buyButton, showBuyButton);
    Engine::SetActive(_infoButton, showInfoButton);
    Engine::SetActive(_itemInfoHitArea, showInfoButton);
}

void ShopEntryMergeBoardItem::SetPrice(Currencies currency, int64_t price) {
    if (price < 0) return Engine::SetActive(_buyButton, false);

    // This shows the button even if SetAmount has just hidden it, so a caller must not set a price
    // after an amount of 0.
    Engine::SetActive(_buyButton, true);
    _buyButton->SetCurrencyAndAmount(currency, price);
}

void ShopEntryMergeBoardItem::SetAmount(int32_t amount, bool useItemsLeftFormat) {
    if (amount == 0) {
        _itemsLeft->SetText(LocMan::Get("MergeGridShop_OutOfStock"));
        return Engine::SetActive(_buyButton, false);
    }
    if (amount < 0) return _itemsLeft->SetText(QString());

    // An amount of 3 without the items-left format reads "x 3".
    _itemsLeft->SetText(useItemsLeftFormat ? LocMan::GetFormatted("MergeGridShop_ItemsLeft", amount)
                                           : Vantor::Format("x {0}", amount));
}

void ShopEntryMergeBoardItem::SetResetValues(int32_t amount, int64_t price, Currencies currencyType) {
    _resetAmount = amount;
    _resetPrice = price;
    _resetCurrencyType = currencyType;
}

void ShopEntryMergeBoardItem::ResetValues() {
    SetAmount(_resetAmount, /*useItemsLeftFormat=*/true);
    _buyButton->SetCurrencyAndAmount(_resetCurrencyType, _resetPrice);
    // A sold-out cell has its button hidden, and a positive amount in SetAmount does not bring it
    // back, so it is shown here.
    Engine::SetActive(_buyButton, true);
}

void ShopEntryMergeBoardItem::DisablePurchaseButton() {
    Engine::SetActive(_buyButton, false);
}

void ShopEntryMergeBoardItem::ShowReward(const PlayerReward& reward) {
    const auto* item = dynamic_cast<const RewardItem*>(&reward);
    // A reward of another kind leaves the cell as it was.
    if (!item) return;

    Show(item->Item(), /*showBuyButton=*/false, /*showInfoButton=*/true);
    SetAmount(item->Amount, /*useItemsLeftFormat=*/false);
}

void ShopEntryMergeBoardItem::OnButtonPress() {
    Q_EMIT ButtonPressed();
}

void ShopEntryMergeBoardItem::ShowItemInfo() {
    if (!_itemDefinition) return;

    Q_EMIT InfoButtonPressed(static_cast<int>(_itemDefinition->ConfigKey));
}

} // namespace Client
