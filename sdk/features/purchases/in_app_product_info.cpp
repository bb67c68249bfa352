/*
 * Registers the product members for serialization under tags 100 to 107. The tags, not the listing
 * order, identify them: HasDynamicContent has 107 but precedes 104.
 */
#include "sdk/features/purchases/in_app_product_info.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(InAppProductInfoBase, "Vantor.Core.InAppPurchase",
    Member(100, ProductId),
    Member(101, Name),
    Member(102, Type),
    Member(103, Price),
    Member(107, HasDynamicContent),
    Member(104, DevelopmentId),
    Member(105, GoogleId),
    Member(106, AppleId));

VANT_CLASS(DefaultInAppProductInfo, "Vantor.Core.InAppPurchase",
    Base(InAppProductInfoBase));

} // namespace Vantor
