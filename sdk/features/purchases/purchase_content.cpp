/*
 * Tells the serializer which fields of the purchase records it handles, and under which numbers.
 */
#include "sdk/features/purchases/purchase_content.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(PurchaseAnalyticsContext, "Vantor.Core.InAppPurchase");
VANT_ABSTRACT(DynamicPurchaseContent, "Vantor.Core.InAppPurchase");
VANT_ABSTRACT(ResolvedPurchaseContentBase, "Vantor.Core.InAppPurchase");

// Status is changed by unsynchronized server actions, so copies of the player may differ in it for
// a time; hence NoChecksum. Being Transient, it comes back as the struct's default,
// ConfirmedByServer.
VANT_CLASS(PendingDynamicPurchaseContent, "Vantor.Core.InAppPurchase",
    Member(1, Content),
    Member(3, DeviceId),
    Member(2, Status, NoChecksum, Transient),
    Member(4, GameProductAnalyticsId),
    Member(5, GameAnalyticsContext));

// The numbers differ from those of the dynamic record: 2 is Status there but GameAnalyticsContext
// here.
VANT_CLASS(PendingNonDynamicPurchaseContext, "Vantor.Core.InAppPurchase",
    Member(1, GameProductAnalyticsId),
    Member(2, GameAnalyticsContext),
    Member(3, DeviceId),
    Member(4, Status, NoChecksum, Transient));

VANT_CLASS(ResolvedPurchaseVantRewards, "Vantor.Core.InAppPurchase",
    Base(ResolvedPurchaseContentBase), TypeCode(1000),
    Member(1, Rewards));

} // namespace Vantor
