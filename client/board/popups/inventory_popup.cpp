/*
 * Fills the garage's inventory popup from the player model and carries out its two taps: putting a
 * stored item onto the board and buying a slot. Filling adds the cells in a fixed order: stored
 * items, free slots, then the cell that sells the next slot. The taps do not fill the popup again
 * but change single cells in place, so each handler has to bring the cell, the hint or the offer
 * into line with the model itself.
 */
#include "client/board/popups/inventory_popup.h"

#include "client/app/session/player_data_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/board/board_links.h"
#include "client/board/flights/flight_controller.h"
#include "client/board/popups/board_popups.h"
#include "client/board/popups/supply_openers.h"
#include "client/ui/links/surroundings.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/screen.h"
#include "logic/actions/board/buy_actions.h"
#include "logic/actions/board/storage_actions.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/shared_globals.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

// Used for the price on the button. ProcessBuySlot names Coins itself when it leads to the shop,
// so another currency has to be set in both places.
constexpr Currencies SlotCurrency = Currencies::Coins;

int32_t NextSlotPrice(const PlayerModel& player) {
    return InventoryExtensions::InventorySlotPrice(*player.GarageBoardInventory, *player.Config().InventorySettings);
}

} // namespace

void ShowMergeGridInventoryPopupMenu(MenuController& menus) {
    menus.Open(MenuTags::inventoryPopupMenuTag, InventoryPopupMenuState{});
}

void InventoryItemFrame::Show(const ItemDefinition& itemDefinition) {
    SetActive(_buyGroup, false);
    SetActive(_moveItemIntoBoard, true);
    SetActive(_infoButton, true);
    SetItem(itemDefinition);
}

void InventoryItemFrame::ShowBuySlot(int32_t price) {
    // Hide also releases the item, so a cell that sells a slot holds nothing for PutItemIntoBoard
    // to move.
    Hide();
    SetActive(_buyGroup, true);
    _buyButton->SetCurrencyAndAmount(SlotCurrency, price);
}

void InventoryItemFrame::Hide() {
    ReleaseItem();
    SetActive(_buyGroup, false);
    SetActive(_moveItemIntoBoard, false);
    SetActive(_infoButton, false);
}

void InventoryPopup::PopulateContent() {
    // Cells are only ever added below, so without this a second filling would put a new set behind
    // the old one.
    DisposeContent();
    Surroundings::NotifyDirector();

    const PlayerModel& player = *VantorClient::PlayerModel();
    const BoardInventory& inventory = *player.GarageBoardInventory;
    ShowDescription();
    for (const auto& [type, count] : inventory.GetItemTypesAndAmountsOfItems()) {
        for (int made = 0; made < count; ++made) AddCell().Show(player.Config().Items[type]);
    }
    // With 8 slots and 5 items, slot runs from 5 to 7 and adds 3 empty cells. A full inventory
    // adds none.
    for (int slot = inventory.ItemCount(); slot < inventory.Size; ++slot) AddCell();
    OfferNextSlot();
}

void InventoryPopup::DisposeContent() {
    DestroyChildren(_scrollListContent);
    // The cell that it refers to was one of the children just destroyed.
    _buyNewSlot = nullptr;
}

InventoryItemFrame& InventoryPopup::AddCell() {
    return *Instantiate<InventoryItemFrame>(_inventoryItemFramePrefab, _scrollListContent);
}

void InventoryPopup::OfferNextSlot() {
    // Cleared before the check, so that once the last slot is bought ProcessBuySlot finds no cell
    // and returns.
    _buyNewSlot = nullptr;
    const PlayerModel& player = *VantorClient::PlayerModel();
    if (PlayerExtensions::InventoryIsAtMaxSlots(player)) return;

    _buyNewSlot = &AddCell();
    _buyNewSlot->ShowBuySlot(NextSlotPrice(player));
}

void InventoryPopup::PutItemIntoBoard(InventoryItemFrame* cell) {
    const Ptr<const ItemDefinition> item = cell->Item();
    if (!item || PlayerDataManager::GarageMergeBoard()->FindFirstEmptySlot() == Coordinate::Invalid) return;

    StaticActionExecutor::Instance().ExecuteAction(
        TryMasterFunctionsMoveItemFromInventoryToBoard(MergeBoardId::Garage, item->ConfigKey));
    // Half the width and a tenth of the height: a screen of 1080 by 1920 gives (540, 192).
    const Vector2 towardsBoard(Screen::Width() / 2, Screen::Height() / 10);
    FlightController::Instance()->Fly(*item, WorldPosition(cell), towardsBoard, _itemFlyTweenDuration,
                                      _itemFlyTweenEase, FlightMode::GrowThenFly, nullptr);
    cell->Hide();
    // Once the last item is out, the hint says how to fill the inventory rather than how to empty it.
    ShowDescription();
    Surroundings::NotifyDirector();
}

void InventoryPopup::ShowDescription() {
    const bool empty = VantorClient::PlayerModel()->GarageBoardInventory->ItemCount() == 0;
    _descriptionText->SetText(LocMan::Get(empty ? "Inventory_InfoInventoryEmpty" : "Inventory_Info"));
}

void InventoryPopup::ProcessBuySlot() {
    if (!_buyNewSlot || !AcceptClick()) return;

    const auto bought = MakeReturnList<bool>();
    StaticActionExecutor::Instance().ExecuteAction(
        TryMasterFunctionsBuyExtraInventorySlot(MergeBoardId::Garage, bought));
    // The action answers through the list, which is read as soon as the call returns. A list left
    // empty counts as a refusal, just as false does, and the offer then stays as it was.
    if (bought->empty() || !bought->front()) {
        return ShopFromBoard::PopMenuAndShowShopSelling(Menus(), Currencies::Coins);
    }

    // The cell becomes the slot that it sold.
    _buyNewSlot->Hide();
    // The price is read from the model again, after the purchase, so the new cell asks for the
    // slot that follows.
    OfferNextSlot();
}

} // namespace Client
