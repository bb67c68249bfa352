/*
 * Keeps the records that tell what a coming purchase is for: one action writes the record of a
 * product with fixed content, two let the server confirm a record, and one logs a purchase that
 * the client refused. A record goes from RequestedByClient to ConfirmedByServer, and a new request
 * starts it over. For dynamic content this order matters, since the later purchase report takes
 * only a confirmed record.
 */
#include "sdk/features/purchases/prepare_purchase_actions.h"

#include "sdk/config/shared_game_config_base.h"
#include "sdk/features/analytics/purchase_events.h"
#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/model/actions/action_codes_core.h"
#include "sdk/model/player/player_listeners.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_CLASS(PlayerPreparePurchaseContext, "Vantor.Core.InAppPurchase",
    Base(PlayerActionCore<IPlayerModelBase>), TypeCode(ActionCodesCore::PlayerPreparePurchaseContext),
    Member(1, ProductId),
    Member(2, GameProductAnalyticsId),
    Member(3, GameAnalyticsContext));

// Has no condition that can fail, so it succeeds with or without commit.
VantActionResult PlayerPreparePurchaseContext::Execute(IPlayerModelBase& player, bool commit) const {
    if (commit) {
        // Replacing also puts the status back to RequestedByClient, so a product confirmed earlier
        // needs a new confirmation. The device id comes from the player's session, not from the
        // action.
        player.PendingNonDynamicPurchaseContexts.AddOrReplace(
            ProductId, {.GameProductAnalyticsId = GameProductAnalyticsId,
                        .GameAnalyticsContext = GameAnalyticsContext,
                        .DeviceId = player.SessionDeviceId,
                        .Status = PendingPurchaseAnalyticsContextStatus::RequestedByClient});
        player.EventStream().Event(PlayerEventPendingStaticPurchaseContextAssigned(
            ProductId, player.SessionDeviceId, GameProductAnalyticsId, GameAnalyticsContext));
        // The record is in place before the listeners are called, so they can look it up by the
        // product id that they are given.
        player.ClientListenerCore->PendingStaticInAppPurchaseContextAssigned(ProductId);
        player.ServerListenerCore->StaticInAppPurchaseContextRequested(ProductId);
    }
    return VantActionResult::Success;
}

VANT_CLASS(PlayerConfirmPendingDynamicPurchaseContent, "Vantor.Core.InAppPurchase",
    Base(PlayerUnsynchronizedServerActionCore<IPlayerModelBase>),
    TypeCode(ActionCodesCore::PlayerConfirmPendingDynamicPurchaseContent),
    Member(1, ProductId));

VantActionResult PlayerConfirmPendingDynamicPurchaseContent::Execute(IPlayerModelBase& player, bool commit) const {
    constexpr std::string_view Action = "PlayerConfirmPendingDynamicPurchaseContent";

    // Points to the player's own record, so setting the status below changes the player.
    PendingDynamicPurchaseContent* record = player.PendingDynamicPurchaseContents.TryGetValue(ProductId);
    if (!record) {
        player.Log.Warning("Failed to execute {Action}: product {ProductId} not in player.PendingDynamicInAppPurchases",
                           Action, ProductId);
        return VantActionResult::InvalidInAppProductId;
    }
    // Only a waiting record can be confirmed. A second confirmation finds ConfirmedByServer and
    // fails, even with commit false.
    if (record->Status != PendingDynamicPurchaseContentStatus::RequestedByClient) {
        player.Log.Warning(
            "Failed to execute {Action}: product {ProductId} has dynamic purchase content status {Status} instead of "
            "RequestedByClient",
            Action, ProductId, record->Status);
        return VantActionResult::InvalidDynamicInAppPurchaseStatus;
    }

    // From now on a purchase report can take the content; one that came earlier would be marked
    // with HasMissingContent instead.
    if (commit) record->Status = PendingDynamicPurchaseContentStatus::ConfirmedByServer;
    return VantActionResult::Success;
}

VANT_CLASS(PlayerConfirmPendingNonDynamicPurchaseAnalyticsContext, "Vantor.Core.InAppPurchase",
    Base(PlayerUnsynchronizedServerActionCore<IPlayerModelBase>),
    TypeCode(ActionCodesCore::PlayerConfirmPendingNonDynamicPurchaseAnalyticsContext),
    Member(1, ProductId));

// Works like the dynamic confirmation, but on the other table and with its own status type and
// error code.
VantActionResult PlayerConfirmPendingNonDynamicPurchaseAnalyticsContext::Execute(IPlayerModelBase& player,
                                                                                 bool commit) const {
    constexpr std::string_view Action = "PlayerConfirmPendingNonDynamicPurchaseAnalyticsContext";

    PendingNonDynamicPurchaseContext* record = player.PendingNonDynamicPurchaseContexts.TryGetValue(ProductId);
    if (!record) {
        player.Log.Warning(
            "Failed to execute {Action}: product {ProductId} not in player.PendingNonDynamicPurchaseContexts", Action,
            ProductId);
        return VantActionResult::InvalidInAppProductId;
    }
    if (record->Status != PendingPurchaseAnalyticsContextStatus::RequestedByClient) {
        player.Log.Warning(
            "Failed to execute {Action}: product {ProductId} has purchase context status {Status} instead of "
            "RequestedByClient",
            Action, ProductId, record->Status);
        return VantActionResult::InvalidNonDynamicInAppPurchaseStatus;
    }

    // A purchase report takes this record in either status, so the change does not decide whether
    // its analytics are used.
    if (commit) record->Status = PendingPurchaseAnalyticsContextStatus::ConfirmedByServer;
    return VantActionResult::Success;
}

VANT_CLASS(PlayerInAppPurchaseClientRefused, "Vantor.Core.InAppPurchase",
    Base(PlayerActionCore<IPlayerModelBase>), TypeCode(ActionCodesCore::PlayerInAppPurchaseClientRefused),
    Member(1, ProductId),
    Member(2, Reason));

VantActionResult PlayerInAppPurchaseClientRefused::Execute(IPlayerModelBase& player, bool commit) const {
    // Nothing is refused here: even a product that the config does not know is logged, only
    // without a description.
    if (!commit) return VantActionResult::Success;

    PlayerEventInAppPurchaseClientRefused refusal(Reason, ProductId, nullptr, nullptr);
    // Generic, because the two record types share field names but no base class. Without a record
    // the event stays as it was built.
    const auto describeBy = [&](const auto* record) {
        if (!record) return;
        refusal.GameProductAnalyticsId = record->GameProductAnalyticsId;
        refusal.PurchaseContext = record->GameAnalyticsContext;
    };
    const InAppProductInfoBase* product = player.GameConfig->TryGetInAppProductInfo(ProductId);
    // The config decides which table is read, just as it does for a purchase report, so a leftover
    // record in the other table is not used.
    if (product && product->HasDynamicContent) {
        describeBy(player.PendingDynamicPurchaseContents.TryGetValue(ProductId));
    } else if (product) {
        describeBy(player.PendingNonDynamicPurchaseContexts.TryGetValue(ProductId));
    }
    player.EventStream().Event(refusal);
    return VantActionResult::Success;
}

} // namespace Vantor
