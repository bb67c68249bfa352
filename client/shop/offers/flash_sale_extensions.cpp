/*
 * Reads a player's purchase count for an offer, prices the offer and orders scene items by world
 * y, without state of its own. The price takes the purchases left, so the count must first be
 * subtracted from the limit.
 */
#include "client/shop/offers/flash_sale_extensions.h"

#include <algorithm>

#include "client/shop/offers/active_offers.h"
#include "engine/scene/geometry.h"
#include "logic/player/player_model.h"
#include "logic/shop/offers/quillory_offer_group_info.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "sdk/features/offers/player_offer_groups.h"

namespace Client::FlashSaleExtensions {

int32_t GetConsumedFlashSaleAmounts(const GameLogic::PlayerModel& playerModel,
                                    const GameLogic::QuilloryOfferGroupInfo& offerGroup, Vantor::VantOfferId offerId) {
    const Vantor::IPlayerVantOfferGroups* groups = playerModel.OfferGroups();
    if (!groups) return 0;
    for (const Vantor::VantOfferStatus& status : groups->GetOffersInGroup(offerGroup, playerModel)) {
        if (status.Info && status.Info->OfferId == offerId) return status.NumPurchasedDuringActivation;
    }
    return 0;
}

int64_t GetDynamicFlashSalePrice(const IActiveOffer& offer, int32_t amount) {
    const GameLogic::QuilloryOfferInfo& info = offer.Info();
    const GameLogic::CurrencyCost* cost = info.Cost();
    // With a limit of 5 and 3 left, 2 were made; at a modifier of 10 and a base of 50 the price is
    // 50 + 2 * 10 = 70.
    const int32_t made = *info.MaxPurchasesPerActivation - amount;
    // Unsigned multiplication wraps on overflow, where a signed one would be undefined.
    const auto rise =
        static_cast<int32_t>(static_cast<uint32_t>(info.FlashSalePriceModifier) * static_cast<uint32_t>(made));
    return (cost ? cost->CurrencyAmount : 0) + rise;
}

void SortByYCoordinate(std::vector<QQuickItem*>& list) {
    // Items at the same y keep their order.
    std::stable_sort(list.begin(), list.end(), [](QQuickItem* a, QQuickItem* b) {
        return Engine::WorldPosition(a).y() < Engine::WorldPosition(b).y();
    });
}

} // namespace Client::FlashSaleExtensions
