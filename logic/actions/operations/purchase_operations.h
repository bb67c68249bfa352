// Takes the price of inventory slots and energy, and hands over what a player has bought.
#pragma once

#include "logic/actions/operations/payment.h"

namespace GameLogic {

struct EnergyItem;
struct InAppProductInfo;

namespace MasterFunctions {

/// Paid in coins.
Payment TryToBuyExtraInventorySlot(BoardInventory& inventory, PlayerModel& player);
Payment TryToBuyEnergy(PlayerModel& player, const EnergyItem& energy, const AnalyticsContext& context);
void ExecuteSuccessfulInAppPurchase(PlayerModel& player, const InAppProductInfo& product);

} // namespace MasterFunctions
} // namespace GameLogic
