// Purchases for coins and gems.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/actions/return_list.h"
#include "logic/board/merge_board_id.h"
#include "logic/shop/shop_item_id.h"

namespace GameLogic {

/// Returns whether the slot was bought.
struct TryMasterFunctionsBuyExtraInventorySlot final : PlayerAction {
    GameLogic::MergeBoardId MergeBoardId;
    ReturnSlot<bool> ReturnList;

    TryMasterFunctionsBuyExtraInventorySlot() = default;
    explicit TryMasterFunctionsBuyExtraInventorySlot(GameLogic::MergeBoardId boardId,
                                                     GameLogic::ReturnList<bool> returnList = nullptr)
        : MergeBoardId(boardId), ReturnList(std::move(returnList)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMasterFunctionsBuyExtraInventorySlot);

/// From the popup that opens when energy runs out. The dry run checks nothing.
struct TryMasterFunctionsBuyEnergy final : PlayerAction {
    /// Only for analytics.
    GameLogic::MergeBoardId MergeBoardId;
    ShopItemId EnergyItemId = ShopItemId::EnergyItem_ItemRecharge;

    TryMasterFunctionsBuyEnergy() = default;
    TryMasterFunctionsBuyEnergy(GameLogic::MergeBoardId boardId, ShopItemId energyItemId)
        : MergeBoardId(boardId), EnergyItemId(energyItemId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMasterFunctionsBuyEnergy);

/// From the shop. The dry run checks only that the item is on sale.
struct TryMasterFunctionsBuyWithToyCurrency final : PlayerAction {
    GameLogic::ShopItemId ShopItemId = ShopItemId::None;
    /// Only for analytics: the shop item knows whose pocket it goes to.
    GameLogic::MergeBoardId MergeBoardId;

    TryMasterFunctionsBuyWithToyCurrency() = default;
    TryMasterFunctionsBuyWithToyCurrency(GameLogic::ShopItemId shopItemId, GameLogic::MergeBoardId boardId)
        : ShopItemId(shopItemId), MergeBoardId(boardId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMasterFunctionsBuyWithToyCurrency);

} // namespace GameLogic
