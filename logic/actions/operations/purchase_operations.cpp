#include "logic/actions/operations/purchase_operations.h"

#include "logic/shop/in_app_product_info.h"

namespace GameLogic {

void MasterFunctions::ExecuteSuccessfulInAppPurchase(PlayerModel& player, const InAppProductInfo& product) {
    product.Consume(player);
}

} // namespace GameLogic
