/*
 * Fills two kinds of shop cell: a reward with its icon and optional amount, and a frame for a
 * board item. The frame expects its definition before its price: showing a definition puts up the
 * line that it cannot be bought, and a price of zero or more then swaps that line for the buy
 * button. The definition is also kept for the information popup.
 */
#include "client/shop/popup/shop_reward_cells.h"

#include "client/board/popups/item_info_openers.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "logic/board/items/item_definition.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"

namespace Client {

using namespace GameLogic;

void ShopSimpleRewardItem::Show(const Sprite& sprite, std::optional<int32_t> amount) {
    _image->SetSource(sprite);
    // An amount of 0 still reads "0"; only a missing amount empties the text.
    _itemName->SetText(amount ? QString::number(*amount) : QString());
}

void ShopSimpleRewardItem::ShowReward(const PlayerReward& reward) {
    const Sprite icon = DefaultIconLibrary().GetRewardIcon(reward);
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(&reward)) {
        const Currencies kind = currency->Currency();
        // A reward of 50 coins shows its icon and "50". A currency outside these four returns with
        // sprite and text untouched.
        const bool counted = kind == Currencies::Coins || kind == Currencies::Diamonds || kind == Currencies::Energy ||
                             kind == Currencies::Experience;
        if (counted) Show(icon, currency->Amount);
        return;
    }
    if (dynamic_cast<const RewardDecoration*>(&reward)) Show(icon);
}

void ShopItemFrame::Awake() {
    _canNotBuyDescription->SetText(LocMan::Get("MergeGridShop_NextAvailableTomorrow"));
}

void ShopItemFrame::Show(Vantor::Ptr<const ItemDefinition> definition) {
    _itemDefinition = definition;
    if (!definition) {
        _itemName->SetText(LocMan::Get("MergeGridShop_NotDiscovered"));
        Engine::SetActive(_buyButton, false);
        Engine::SetActive(_infoButton, false);
        return Engine::SetActive(_canNotBuyDescription, false);
    }

    _itemIcon->SetItem(*definition);
    _itemName->SetText(LocMan::GetItemName(definition->ConfigKey));
    Engine::SetActive(_canNotBuyDescription, true);
}

void ShopItemFrame::SetPrice(Currencies currency, int32_t price) {
    // Zero counts as a price: 0 shows the buy button, -1 the line about tomorrow.
    const bool priced = price >= 0;
    Engine::SetActive(_canNotBuyDescription, !priced);
    Engine::SetActive(_buyButton, priced);
    if (priced) _buyButton->SetCurrencyAndAmount(currency, price);
}

void ShopItemFrame::Hide() {
    _itemIcon->ReleaseItem();
    _itemName->SetText(QString());
}

void ShopItemFrame::ShowItemInfo() {
    MenuController& menus = *MenuController::Instance();
    // The null test guards the dereferences below, and a refused click makes no sound.
    if (!_itemDefinition || menus.RefusesClick(this)) return;

    AudioExtensions::Click(SharedAudioPlayer());
    ShowItemInfoPopupMenu(menus, _itemDefinition->MergeChain(), *_itemDefinition, CurrentPopup::HidesFirst);
}

} // namespace Client
