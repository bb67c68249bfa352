/*
 * Turns a client's report of a sale into a pending purchase of the player. Execute changes nothing
 * until its checks have passed and commit is set. It then reads the confirmed content, stores a
 * completed copy of the report under its transaction id, tells the server listener and last hands
 * the player an analytics report. The prepared record of the product is used up on the way, so
 * whatever reads it must run before the step that removes it.
 */
#include "sdk/features/purchases/player_in_app_purchased.h"

#include "sdk/config/shared_game_config_base.h"
#include "sdk/features/offers/offer_group_info.h"
#include "sdk/features/offers/offer_purchase_content.h"
#include "sdk/features/purchases/in_app_purchase_report.h"
#include "sdk/features/purchases/in_app_purchase_validation.h"
#include "sdk/model/actions/action_codes_core.h"
#include "sdk/model/player/player_listeners.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

// Compares the reported store id with the one that the config gives the product for that platform.
// A product without an id for a store cannot match there, since IsValidPurchaseEvent has already
// refused an empty reported id.
VantActionResult CheckPlatformProductId(const LogChannel& log, const InAppPurchaseEvent& purchase,
                                        const InAppProductInfoBase& product) {
    const auto expect = [&](const Nullable<std::string>& storeId, std::string_view mismatch) {
        if (purchase.PlatformProductId == storeId) return VantActionResult::Success;
        log.Warning(mismatch, purchase.PlatformProductId, storeId);
        return VantActionResult::InvalidInAppPlatformProductId;
    };

    switch (purchase.Platform) {
        case InAppPurchasePlatform::Google:
            return expect(product.GoogleId,
                          "Google PlatformProductId mismatch: got {PlatformProductId}, expecting {GoogleId}");
        case InAppPurchasePlatform::Apple:
            return expect(product.AppleId,
                          "Apple PlatformProductId mismatch: got {PlatformProductId}, expecting {AppleId}");
        case InAppPurchasePlatform::Development:
            return expect(product.DevelopmentId,
                          "Development PlatformProductId mismatch: got {PlatformProductId}, expecting {DevelopmentId}");
    }
    log.Warning("Invalid InAppProduct platform: {Platform}", purchase.Platform);
    return VantActionResult::InvalidInAppPlatform;
}

// A template because the two kinds of prepared record share these field names but no base class.
template <class Record>
void CopyAnalytics(const Record& record, InAppPurchaseEvent& purchase) {
    purchase.GameProductAnalyticsId = record.GameProductAnalyticsId;
    purchase.OfferId = record.GameProductAnalyticsId;
    // Cleared first, so that a context carried by the report does not survive when the record has
    // none.
    purchase.GamePurchaseAnalyticsContext = {};
    if (record.GameAnalyticsContext) {
        purchase.GamePurchaseAnalyticsContext = {*record.GameAnalyticsContext, VantSerializationFlags::IncludeAll,
                                                 nullptr};
    }
}

// Hands the confirmed content to the purchase and uses the record up, so that one record serves
// one purchase. Without a confirmed record the purchase still goes on, marked as missing its
// content.
void TakeDynamicContent(IPlayerModelBase& player, InAppPurchaseEvent& purchase) {
    const PendingDynamicPurchaseContent* record = player.PendingDynamicPurchaseContents.TryGetValue(purchase.ProductId);
    // A record that is still RequestedByClient does not count, and stays in place. A transaction
    // reported again after it has left the pending list can end here too, because its first report
    // removed the record.
    if (!record || record->Status != PendingDynamicPurchaseContentStatus::ConfirmedByServer) {
        player.Log.Warning(
            "Product {ProductId} is specified as having dynamic content, but dynamic state is not available (Status = "
            "{DynamicContentStatus}). This might be because it's a duplicate transaction; the server will check.",
            purchase.ProductId, record ? ToString(record->Status) : "<missing>");
        purchase.HasMissingContent = true;
        return;
    }

    purchase.DynamicContent = record->Content;
    CopyAnalytics(*record, purchase);
    // Comes last, because record must not be read once its entry is gone.
    player.PendingDynamicPurchaseContents.Remove(purchase.ProductId);
}

// Unlike dynamic content, this record is taken whatever its status, and without one the purchase
// goes on unmarked: it holds only analytics, not what the player is granted.
void TakeStaticContext(IPlayerModelBase& player, InAppPurchaseEvent& purchase) {
    if (const auto* record = player.PendingNonDynamicPurchaseContexts.TryGetValue(purchase.ProductId)) {
        CopyAnalytics(*record, purchase);
        player.PendingNonDynamicPurchaseContexts.Remove(purchase.ProductId);
    }
}

Shared<InAppPurchaseEvent> MakePending(IPlayerModelBase& player, const InAppPurchaseEvent& reported,
                                       const InAppProductInfoBase& product) {
    Shared<InAppPurchaseEvent> purchase = reported.Clone();
    // A client that could name its own content would be paid whatever it liked for the price of the cheapest product.
    if (purchase->Platform != InAppPurchasePlatform::Development) purchase->DynamicContent = nullptr;
    // Time and price come from the player's clock and the config, over whatever the report held.
    purchase->PurchaseTime = player.CurrentTime();
    purchase->ReferencePrice = product.Price;
    if (product.HasDynamicContent) {
        TakeDynamicContent(player, *purchase);
    } else {
        TakeStaticContext(player, *purchase);
    }

    // Execute has made sure that the id is not null and not yet pending. Storing comes before the
    // listener call, so the listener can find the purchase in the player.
    player.PendingInAppPurchases.Add(*purchase->TransactionId, purchase);
    player.ServerListenerCore->InAppPurchased(*purchase, product);
    return purchase;
}

/// The content that the purchase is about to take from its confirmed record. Only that names the offer group of the
/// analytics, not what the client's report carried.
Shared<const DynamicPurchaseContent> ConfirmedContent(const IPlayerModelBase& player,
                                                      const InAppProductInfoBase& product) {
    if (!product.HasDynamicContent) return nullptr;
    const PendingDynamicPurchaseContent* record = player.PendingDynamicPurchaseContents.TryGetValue(product.ProductId);
    // The same test as in TakeDynamicContent. If the two differed, the analytics could name an
    // offer whose content the purchase did not get.
    if (!record || record->Status != PendingDynamicPurchaseContentStatus::ConfirmedByServer) return nullptr;
    return record->Content;
}

// The report refers to the purchase and the product instead of copying them, so it must not
// outlive either.
InAppPurchaseReport MakeReport(const PlayerInAppPurchased& action, const InAppPurchaseEvent& purchase,
                               const InAppProductInfoBase& product, const DynamicPurchaseContent* confirmedContent,
                               const ISharedGameConfig& config) {
    const std::string& analyticsId = purchase.GameProductAnalyticsId.OrEmpty();
    InAppPurchaseReport report{.Purchase = purchase,
                               .Product = product,
                               .ItemName = analyticsId.empty() ? purchase.ProductId.Value() : analyticsId,
                               .PurchaseIndex = action.IndexOfPurchase,
                               .Amount = action.Amount,
                               .CurrencyCode = action.CurrencyCode,
                               .GroupId = VantOfferGroupId::FromString("Unknown"),
                               .PlacementId = action.DefaultPlacementId};
    // For null content or content of another type the cast gives null and the defaults above stay.
    // If the offer's group is not in the config, the group id is still set, but the placement
    // remains the action's default.
    if (const auto* offer = dynamic_cast<const VantOfferGroupOfferDynamicPurchaseContent*>(confirmedContent)) {
        report.GroupId = offer->GroupId;
        if (const auto* group = config.TryGetVantOfferGroup(offer->GroupId)) report.PlacementId = group->Placement;
    }
    return report;
}

} // namespace

VANT_CLASS(PlayerInAppPurchased, "Vantor.Core.InAppPurchase",
    Base(PlayerActionCore<IPlayerModelBase>), TypeCode(ActionCodesCore::PlayerInAppPurchased),
    Member(1, Event),
    Member(2, ItemName),
    Member(3, Amount),
    Member(4, CurrencyCode),
    Member(5, IndexOfPurchase),
    Member(6, DefaultPlacementId));

PlayerInAppPurchased::PlayerInAppPurchased(InAppPurchaseEvent event, Nullable<std::string> itemName, double amount,
                                           Nullable<std::string> currencyCode, int32_t indexOfPurchase,
                                           OfferPlacementId defaultPlacementId)
    : Event(std::move(event)),
      ItemName(std::move(itemName)),
      Amount(amount),
      CurrencyCode(std::move(currencyCode)),
      IndexOfPurchase(indexOfPurchase),
      DefaultPlacementId(defaultPlacementId) {}

// With commit false this only checks. The check of the event's form must stay first, because the
// later ones dereference the event and its transaction id.
VantActionResult PlayerInAppPurchased::Execute(IPlayerModelBase& player, bool commit) const {
    if (!Event || !InAppPurchaseUtil::IsValidPurchaseEvent(*Event)) {
        player.Log.Warning("Purchase event is invalid!");
        return VantActionResult::InvalidInAppPurchaseEvent;
    }
    // Keeps a transaction from being entered twice while the first report of it is still waiting.
    if (player.PendingInAppPurchases.ContainsKey(*Event->TransactionId)) {
        player.Log.Warning("Transaction {TransactionId} already pending", Event->TransactionId);
        return VantActionResult::InvalidInAppTransactionId;
    }
    // Refuses at the limit, not just above it, so this action cannot take the list past the
    // maximum.
    if (player.PendingInAppPurchases.Count() >= PlayerModelConstants::MaxPendingInAppTransactions) {
        player.Log.Warning("Maximum number of pending in-app transactions exceeded");
        return VantActionResult::TooManyPendingInAppPurchases;
    }
    // A report may not bring its own verdict: one that arrives as ValidReceipt, for example, is
    // refused.
    if (Event->Status != InAppPurchaseStatus::PendingValidation) {
        player.Log.Warning("Transaction in invalid state {Status}", Event->Status);
        return VantActionResult::InvalidInAppTransactionState;
    }
    const InAppProductInfoBase* product = player.GameConfig->TryGetInAppProductInfo(Event->ProductId);
    if (!product) {
        player.Log.Warning("InAppProductId {ProductId} does not exist in GameConfig.InAppProduct", Event->ProductId);
        return VantActionResult::InvalidInAppProductId;
    }
    if (const auto result = CheckPlatformProductId(player.Log, *Event, *product); !result.IsSuccess()) return result;

    if (commit) {
        // Must be read before MakePending, which removes the record. The shared pointer keeps the
        // content alive until the report is made.
        const Shared<const DynamicPurchaseContent> confirmedContent = ConfirmedContent(player, *product);
        const Shared<InAppPurchaseEvent> purchase = MakePending(player, *Event, *product);
        // Must follow MakePending, because the item name comes from the analytics id that it
        // copies from the record.
        player.OnInAppPurchaseReported(
            MakeReport(*this, *purchase, *product, confirmedContent.Get(), *player.GameConfig));
    }
    // Also returned when dynamic content was not available; HasMissingContent on the stored
    // purchase tells of that.
    return VantActionResult::Success;
}

} // namespace Vantor
