/*
 * Converts a row of the offer group sheet into the game's group config and registers both types
 * for serialization. The SDK's row type first builds the common part, which is copied into the
 * game's type, and the columns that the game adds are then assigned on top. Nothing is checked or
 * resolved on the way, so an empty optional column stays null in the config.
 */
#include "logic/shop/offers/quillory_offer_group_info.h"

#include "sdk/features/activables/activable_attributes.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(QuilloryOfferGroupInfo, "GameLogic.Config",
    Base(VantOfferGroupInfoBase),
    Attribute(VantActivableConfigDataAttribute::Of<Self>(Self::KindId)),
    Member(1, OfferTitlePrefabId),
    Member(2, BackgroundPrefabId),
    Member(3, TitleLocId),
    Member(4, OfferButtonPrefabId),
    Member(5, OfferContainerPrefabId),
    Member(6, FlashSaleWeight));

VANT_RECORD(QuilloryOfferGroupSourceItem, "GameLogic.Config",
    Base(DefaultVantOfferGroupSourceConfigItem),
    Field(TitleLocId),
    Field(OfferTitlePrefabId),
    Field(BackgroundPrefabId),
    Field(OfferButtonPrefabId),
    Field(OfferContainerPrefabId),
    Field(FlashSaleWeight));

QuilloryOfferGroupInfo QuilloryOfferGroupSourceItem::ToConfigData(IConfigurationResolver& resolver) const {
    // The base name is required: this method hides the base's overload that takes no arguments.
    QuilloryOfferGroupInfo group(DefaultVantOfferGroupSourceConfigItem::ToConfigData());
    group.TitleLocId = TitleLocId;
    group.OfferTitlePrefabId = OfferTitlePrefabId;
    group.BackgroundPrefabId = BackgroundPrefabId;
    group.OfferButtonPrefabId = OfferButtonPrefabId;
    group.OfferContainerPrefabId = OfferContainerPrefabId;
    group.FlashSaleWeight = FlashSaleWeight;
    return group;
}

} // namespace GameLogic
