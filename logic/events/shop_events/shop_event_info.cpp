/*
 * Describes a shop event in the config and builds it from a sheet row. Offers and board events are
 * references to config entries of their own, which the event ties together, and validation carries
 * on into the offers and the level set. TryGetOffer leads from an id to one of the event's own
 * offers, and ShopEventModel::GetOffer turns its null into an exception.
 */
#include "logic/events/shop_events/shop_event_info.h"

#include "logic/events/board_events/board_event_info.h"
#include "logic/events/event_currency_info.h"
#include "logic/events/levels/event_levels.h"
#include "logic/events/shop_events/event_offer_info.h"
#include "logic/player/properties/player_segment_info.h"
#include "logic/shop/in_app_product_info.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/features/activables/activable_attributes.h"

namespace GameLogic {

// PlayerShopEventsModel names the same kind id, which links the player's states to this config
// type. Inherited fields such as Levels stand here beside the struct's own.
VANT_CLASS(ShopEventInfo, "Code.GameLogic.GameEvents",
    Attribute(VantActivableKindMetadata{Self::KindId, "Shop Events",
                                        "Shop events create a additional shop with offers that can be purchased via "
                                        "various currencies (Event currencies).", "Event"}),
    Attribute(VantActivableConfigDataAttribute::Of<Self>(Self::KindId)),
    Member(1, EventId),
    Member(2, DisplayName),
    Member(3, Description),
    Member(4, ActivableParams),
    Member(5, EventCurrencyInfo),
    Member(10, EventShopOfferInfos),
    Member(11, Levels),
    Member(16, HintedBoardEventInfos),
    Member(18, ExtendableEventParams),
    Member(19, ExtensionPurchaseSafetyMargin),
    Member(20, ExtensionInAppProduct),
    Member(22, EndPopupId),
    Member(23, ShopPopupId),
    Member(28, HudButtonId));

VANT_RECORD(ShopEventConfigSourceItem, "Code.GameLogic.GameEvents",
    Field(ShopEventId, Attribute(RequiredColumn())),
    Field(DisplayName),
    Field(Description),
    Field(Offers),
    Field(Levels),
    Field(Currency),
    Field(IsEnabled),
    Field(Segments),
    Field(Lifetime),
    Field(Cooldown),
    Field(Schedule),
    Field(HintedBoardEventInfos),
    Field(MaxExtensions),
    Field(ExtensionDuration),
    Field(ExtensionReviewDuration),
    Field(ExtensionPurchaseSafetyMargin),
    Field(ExtensionInAppProduct),
    Field(EndPopupId),
    Field(ShopPopupId),
    Field(HudButtonId));

Ptr<const EventOfferInfo> ShopEventInfo::TryGetOffer(EventOfferId offerId) const {
    // A null list counts as empty, so the search then ends in null.
    for (const auto& offer : EventShopOfferInfos.OrEmpty()) {
        if (offer->EventOfferId == offerId) return &*offer;
    }
    return nullptr;
}

void ShopEventInfo::Validate(const SharedGameConfig& config) const {
    for (const auto& offer : EventShopOfferInfos.OrEmpty()) offer->Validate(config);
    // This refuses an event whose level set is empty, since EventLevels::Validate throws for it.
    Levels->Validate(config);
}

ShopEventInfo ShopEventConfigSourceItem::ToConfigData(IConfigurationResolver&) const {
    ShopEventInfo info;
    // The assignments after this call cover the columns that the row type declares itself; the
    // sheet's ShopEventId becomes the event's EventId.
    FillIn(info);
    info.EventId = ShopEventId;
    info.EventShopOfferInfos = Offers;
    info.HintedBoardEventInfos = HintedBoardEventInfos;
    info.ShopPopupId = ShopPopupId;
    return info;
}

} // namespace GameLogic
