/*
 * Shows an energy pack with its amount and price, and buys it on a click. The price is read once
 * while the content is filled, and the click tests the wallet against that same value. A player
 * who cannot afford it is sent to the shop instead.
 */
#include "client/board/popups/buy_more_energy_popup.h"

#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/board/board_links.h"
#include "client/board/popups/board_popups.h"
#include "client/board/popups/supply_openers.h"
#include "client/ui/texts/loc_man.h"
#include "logic/actions/board/buy_actions.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/items/shop_item_info.h"

namespace Client {

using namespace GameLogic;

void ShowBuyEnergyPopupMenu(MenuController& menus) {
    // Does nothing while another menu is open, so the offer never interrupts one.
    if (menus.HasMenuOpen()) return;

    menus.Open(MenuTags::buyMoreEnergyMenuTag, BuyMoreEnergyPopupMenuState{ShopItemId::EnergyItem_ItemRecharge});
}

void BuyMoreEnergyPopup::PopulateContent() {
    const PlayerModel& player = *VantorClient::PlayerModel();
    // The id in the menu state must name an energy item: a cast to a reference throws
    // `std::bad_cast` for another kind.
    const auto& pack = dynamic_cast<const EnergyItem&>(*player.Config().ShopItems[MenuState().EnergyItemId].ActualItem);
    _currentPricePoint = pack.GetPrice(player);

    // The out-of-energy text is for exactly zero; with 1 left the ordinary text is shown.
    const bool hasEnergy = player.Wallet->GetAmountOfEnergy() != 0;
    _descriptionLabel->SetText(LocMan::Get(hasEnergy ? "BuyMoreEnergy" : "BuyMoreEnergy_OutOfEnergy"));
    _amountLabel->SetText(QString("+%1").arg(pack.EnergyAmount));
    const auto [currency, price] = _currentPricePoint;
    _buyButton->SetCurrencyAndAmount(currency, price);
}

void BuyMoreEnergyPopup::PositiveActionButton() {
    if (!AcceptClick()) return;

    const PlayerModel& player = *VantorClient::PlayerModel();
    const auto [currency, price] = _currentPricePoint;
    if (!player.Wallet->CanAfford(currency, price)) {
        return ShopFromBoard::PopMenuAndShowShopSelling(Menus(), Currencies::Diamonds);
    }

    // The action carries the board and the pack's id, not the price shown.
    StaticActionExecutor::Instance().ExecuteAction(
        TryMasterFunctionsBuyEnergy(player.ActiveMergeBoardId, MenuState().EnergyItemId));
    Menus().PopMenuAndShowPrevious();
}

} // namespace Client
