/*
 * Builds store products from config rows and answers what a product gives. The content is not held
 * by the product itself: every question about it goes through the referenced purchase definition
 * to one reward list, which is then filtered by type, summarised for the purchase history or
 * handed to the player.
 */
#include "logic/shop/in_app_product_info.h"

#include "logic/board/items/item_definition.h"
#include "logic/player/analytics_context.h"
#include "logic/player/rewards/rewards.h"
#include "logic/shop/dynamic_purchase_definition.h"
#include "logic/shop/in_app_product_rewards.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(InAppProductInfo, "GameLogic.Config",
    Base(InAppProductInfoBase),
    Member(201, IAPTags),
    Member(202, PurchaseDefinition),
    Member(203, LocalizationId));

VANT_RECORD(InAppProductConfigSource, "GameLogic.Config",
    Field(ProductId, Attribute(RequiredColumn())),
    Field(Name),
    Field(Type),
    Field(Price, Attribute(RequiredColumn())),
    Field(HasDynamicContent),
    Field(DevelopmentId),
    Field(GoogleId),
    Field(AppleId),
    Field(IAPTags),
    Field(PurchaseDefinition, Attribute(RequiredColumn())),
    Field(LocalizationId));

ShopItemId InAppProductInfo::ShopItemId() const {
    return PurchaseDefinition->ItemId;
}

// A definition without a reward list reads as one with an empty list, so the methods built on this
// one need no null check.
const RewardList& InAppProductInfo::Rewards() const {
    return PurchaseDefinition->Rewards.OrEmpty();
}

std::vector<Shared<const CurrencyReward>> InAppProductInfo::Currencies() const {
    return RewardsOfType<CurrencyReward>(Rewards());
}

std::vector<Shared<const RewardItem>> InAppProductInfo::Items() const {
    return RewardsOfType<RewardItem>(Rewards());
}

// Compares counts, so one reward of another kind makes it false: two currencies among three
// rewards give 2 against 3. A product without rewards gives 0 against 0 and counts as currency
// only.
bool InAppProductInfo::IsCurrencyOnly() const {
    return Currencies().size() == Rewards().size();
}

Shared<const ResolvedPurchaseGameContent> InAppProductInfo::ResolvedContent() const {
    auto content = MakeShared<ResolvedPurchaseGameContent>();
    // Both lists are created up front, so a product without currencies or items records an empty
    // list and not a null one. Rewards of other kinds do not appear in the result.
    content->GainedCurrencies.Emplace();
    content->GainedItems.Emplace();
    for (const auto& reward : Currencies())
        content->GainedCurrencies->emplace_back(InAppProductRewardCurrency{reward->Currency(), reward->Amount});
    for (const auto& reward : Items())
        content->GainedItems->emplace_back(InAppProductRewardItem{reward->ItemRef.Key(), reward->Amount});
    return content;
}

void InAppProductInfo::Consume(PlayerModel& player) const {
    // One context, named after the shop item, serves all the rewards. It lives on the stack, so
    // its address is valid only during this call.
    const AnalyticsContext context = AnalyticsContext::ForIAP(ToString(ShopItemId()));
    for (const auto& reward : Rewards()) reward->Consume(player, &context);
}

// Copies the row field by field. The purchase definition stays a reference, and its rewards are
// not read here.
InAppProductInfo InAppProductConfigSource::ToConfigData(IConfigurationResolver& resolver) const {
    InAppProductInfo product;
    product.ProductId = ProductId;
    product.Name = Name;
    product.Type = Type;
    product.Price = Price;
    product.HasDynamicContent = HasDynamicContent;
    product.DevelopmentId = DevelopmentId;
    product.GoogleId = GoogleId;
    product.AppleId = AppleId;
    product.IAPTags = IAPTags;
    product.PurchaseDefinition = PurchaseDefinition;
    product.LocalizationId = LocalizationId;
    return product;
}

} // namespace GameLogic
