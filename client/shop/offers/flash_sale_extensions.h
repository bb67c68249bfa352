// The helpers of flash sales: how often an offer was bought in its group's current activation, and its price, which
// rises with each purchase in that activation.
#pragma once

#include <cstdint>
#include <vector>

#include "logic/vocabulary.h"
#include "sdk/features/offers/offer_ids.h"

class QQuickItem;

namespace GameLogic {
class PlayerModel;
struct QuilloryOfferGroupInfo;
} // namespace GameLogic

namespace Client {

class IActiveOffer;

namespace FlashSaleExtensions {

/// 0 when the offer is not among the player's offers of the group.
int32_t GetConsumedFlashSaleAmounts(const GameLogic::PlayerModel& playerModel,
                                    const GameLogic::QuilloryOfferGroupInfo& offerGroup, Vantor::VantOfferId offerId);
/// The base amount and `FlashSalePriceModifier` for each purchase that `amount`, the purchases left, lacks of the
/// limit. The product is taken in 32 bits, so that it wraps as the server's does. The offer must have a limit.
int64_t GetDynamicFlashSalePrice(const IActiveOffer& offer, int32_t amount);
/// Lowest in the world first.
void SortByYCoordinate(std::vector<QQuickItem*>& list);

} // namespace FlashSaleExtensions

} // namespace Client
