// The game's offer group, which adds the looks of its popup and button to the SDK's.
#pragma once

#include <string>

#include "logic/shop/offers/offer_visuals.h"
#include "sdk/features/offers/offer_sources.h"

namespace GameLogic {

// Holds the game's additions next to the SDK's group data and shows them to views through
// IOfferGroupVisuals. The getters return copies of the nullable fields, so a view has to handle a
// missing id.
struct QuilloryOfferGroupInfo final : VantOfferGroupInfoBase, IOfferGroupVisuals {
    QuilloryOfferGroupInfo() = default;
    // Copies the SDK's part only; the game's fields keep their defaults until ToConfigData assigns
    // them.
    explicit QuilloryOfferGroupInfo(const VantOfferGroupInfoBase& group) : VantOfferGroupInfoBase(group) {}

    Nullable<std::string> OfferTitleId() const override { return OfferTitlePrefabId; }
    Nullable<std::string> BackgroundId() const override { return BackgroundPrefabId; }
    Nullable<std::string> GroupTitleLocId() const override { return TitleLocId; }
    Nullable<std::string> ButtonId() const override { return OfferButtonPrefabId; }
    Nullable<std::string> ContainerId() const override { return OfferContainerPrefabId; }
    // Not part of IOfferGroupVisuals, so a caller needs the concrete type.
    int32_t FlashSaleWeightAmount() const { return FlashSaleWeight; }

    Nullable<std::string> OfferTitlePrefabId;
    Nullable<std::string> BackgroundPrefabId;
    Nullable<std::string> TitleLocId;
    Nullable<std::string> OfferButtonPrefabId;
    Nullable<std::string> OfferContainerPrefabId;
    int32_t FlashSaleWeight = 0;
};
VANT_DECLARE(QuilloryOfferGroupInfo);

// The sheet row; its added fields match those of the config by name and type.
struct QuilloryOfferGroupSourceItem : DefaultVantOfferGroupSourceConfigItem {
    // The resolver is not used by the conversion.
    QuilloryOfferGroupInfo ToConfigData(IConfigurationResolver& resolver) const;

    Nullable<std::string> TitleLocId;
    Nullable<std::string> OfferTitlePrefabId;
    Nullable<std::string> BackgroundPrefabId;
    Nullable<std::string> OfferButtonPrefabId;
    Nullable<std::string> OfferContainerPrefabId;
    int32_t FlashSaleWeight = 0;
};
VANT_DECLARE(QuilloryOfferGroupSourceItem);

} // namespace GameLogic
