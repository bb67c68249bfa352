/*
 * Turns a config row, whose reward is spread over several list columns, into the definition that
 * is looked up by its shop item. The row type exists for parsing, and the definition holds the
 * resolved rewards.
 */
#include "logic/shop/dynamic_purchase_definition.h"

#include "logic/config/build/config_extensions.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(DynamicPurchaseDefinition, "",
    Member(1, ItemId),
    Member(2, Rewards));

VANT_RECORD(DynamicPurchaseDefinitionSource, "",
    Field(ItemId, Attribute(RequiredColumn())),
    Field(RewardType),
    Field(RewardId),
    Field(RewardAux0),
    Field(RewardAmount));

DynamicPurchaseDefinition DynamicPurchaseDefinitionSource::ToConfigData(IConfigurationResolver& resolver) const {
    DynamicPurchaseDefinition definition;
    definition.ItemId = ItemId;
    // The source passed here marks the rewards as coming from a real-money purchase.
    definition.Rewards = ConfigExtensions::ResolvePlayerRewards(RewardType, RewardId, RewardAux0, RewardAmount,
                                                                resolver, CurrencySource::IAPPurchase);
    return definition;
}

} // namespace GameLogic
