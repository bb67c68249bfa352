// What commenting on a post of the game's social media pages pays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "logic/player/requirements/amount_pairs.h"
#include "logic/shop/shop_item_id.h"

namespace GameLogic {

VANT_ENUM(SocialMediaPlatform, Facebook = 1, Instagram = 2);
VANT_STRING_ID(SocialMediaRewardId);

struct SocialMediaRewardDefinition {
    static constexpr std::string_view EventComment = "comment";
    static constexpr std::string_view EventLike = "like";

    SocialMediaPlatform Type{};
    Nullable<std::string> PostId;
    Nullable<std::string> Event;
    Nullable<std::string> TopicId;
    Nullable<std::string> MessageId;
    ShopItemId ItemId = ShopItemId::None;
    Nullable<std::vector<ItemAmountPair>> Items;
    Nullable<std::vector<CurrencyAmountPair>> Currencies;

    SocialMediaRewardDefinition() = default;
    /// Throws for any event but `EventComment`, without a post, and with nothing to pay. `itemId` may be empty.
    SocialMediaRewardDefinition(SocialMediaPlatform type, std::string postId, std::string event,
                                Nullable<std::string> topicId, Nullable<std::string> messageId, std::string_view itemId,
                                std::vector<ItemAmountPair> items, std::vector<CurrencyAmountPair> currencies);

    /// The same for a post id on every platform.
    SocialMediaRewardId ConfigKey() const;
};
VANT_DECLARE(SocialMediaRewardDefinition);

} // namespace GameLogic
