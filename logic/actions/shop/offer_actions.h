// Seeing offers, and buying those that are sold for a game currency. The SDK has the actions for the others.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/board/merge_board_id.h"
#include "sdk/features/offers/offer_ids.h"

namespace Vantor {
struct VantOfferStatus;
}

namespace GameLogic {

class GameCurrencyCost;
struct QuilloryOfferGroupInfo;
struct QuilloryOfferInfo;

/// Recorded and reported once for each activation of the offer.
struct PlayerOfferImpressionDiscovered final : PlayerAction {
    VantOfferId OfferId;
    VantOfferGroupId OfferGroupId;
    Nullable<std::string> PlatformId;
    OfferPlacementId PlacementId;
    bool AutomaticallyShown = false;
    int32_t AnalyticsImpressionId = 0;

    PlayerOfferImpressionDiscovered() = default;
    PlayerOfferImpressionDiscovered(VantOfferId offerId, VantOfferGroupId offerGroupId,
                                    Nullable<std::string> platformId, OfferPlacementId placementId,
                                    bool automaticallyShown, int32_t analyticsImpressionId)
        : OfferId(offerId),
          OfferGroupId(offerGroupId),
          PlatformId(std::move(platformId)),
          PlacementId(placementId),
          AutomaticallyShown(automaticallyShown),
          AnalyticsImpressionId(analyticsImpressionId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(PlayerOfferImpressionDiscovered);

/// Despite the name, the whole purchase. Its dry run does not look at the balance.
struct PlayerPreparePurchaseSoftCurrencyVantOffer final : PlayerAction {
    /// Each purchase in the activation raises the next price. Throws for an offer that has no currency cost, or no
    /// limit for an activation.
    static GameCurrencyCost PriceOf(const QuilloryOfferInfo& offer, const VantOfferStatus& status);

    Ptr<const QuilloryOfferGroupInfo> OfferGroupInfo;
    Ptr<const QuilloryOfferInfo> OfferInfo;
    GameLogic::MergeBoardId MergeBoardId;

    PlayerPreparePurchaseSoftCurrencyVantOffer() = default;
    PlayerPreparePurchaseSoftCurrencyVantOffer(const QuilloryOfferGroupInfo& offerGroupInfo,
                                               const QuilloryOfferInfo& offerInfo, GameLogic::MergeBoardId mergeBoardId)
        : OfferGroupInfo(&offerGroupInfo), OfferInfo(&offerInfo), MergeBoardId(mergeBoardId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(PlayerPreparePurchaseSoftCurrencyVantOffer);

} // namespace GameLogic
