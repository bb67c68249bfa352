#include "sdk/features/purchases/purchase_types.h"

#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/serialization/type_list.h"

namespace Vantor {

void RegisterPurchaseTypes(TypeList& types) {
    types.Add<DefaultInAppProductInfo, InAppPurchaseEvent, ResolvedPurchaseVantRewards, RewardContextBase>();
}

} // namespace Vantor
