// A shop event: offers that are mostly bought with the event's own currency, and a track of levels.
#pragma once

#include <vector>

#include "logic/events/event_sheet_rows.h"
#include "logic/events/extendable_game_event.h"

namespace GameLogic {

struct BoardEventInfo;
struct EventOfferInfo;

struct ShopEventInfo final : ExtendableGameEventInfo {
    static constexpr const char* KindId = "ShopEvent";

    /// In the order of the shop.
    Nullable<std::vector<VantRef<EventOfferInfo>>> EventShopOfferInfos;
    /// The board events that run beside this one.
    Nullable<std::vector<VantRef<BoardEventInfo>>> HintedBoardEventInfos;
    ConfigPrefabId ShopPopupId;

    /// Null for an offer that is not this event's.
    Ptr<const EventOfferInfo> TryGetOffer(EventOfferId offerId) const;
    void Validate(const SharedGameConfig& config) const override;
};
VANT_DECLARE(ShopEventInfo);

struct ShopEventConfigSourceItem : ExtendableGameEventColumns {
    EventId ShopEventId;
    Nullable<std::vector<VantRef<EventOfferInfo>>> Offers;
    Nullable<std::vector<VantRef<BoardEventInfo>>> HintedBoardEventInfos;
    ConfigPrefabId ShopPopupId;

    ShopEventInfo ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(ShopEventConfigSourceItem);

} // namespace GameLogic
