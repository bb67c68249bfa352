// The bundles that are sold for money.
#pragma once

#include "sdk/core/enum.h"

namespace GameLogic {

// clang-format off
VANT_ENUM(IAPTags,
    None = 0,
    GemsBag_01 = 1, GemsBag_02, GemsBag_03, GemsBag_04, GemsBag_05, GemsBag_06,
    StarterPack_01 = 7, StarterPack_02, StarterPack_03, StarterPack_04,
    BoosterPack_01 = 11, GardenPack_01, CleaningPack_01, ToolsPack_01,
    BoosterPack_02 = 15, BoosterPack_03, BoosterPack_04, GardenPack_02, CleaningPack_02, ToolsPack_02,
    CoinsBag_01 = 21, CoinsBag_02, CoinsBag_03, CoinsBag_04, CoinsBag_05, CoinsBag_06,
    ShopPackOffer_01 = 27, ShopPackOffer_02, ShopPackOffer_03, ShopPackOffer_04, ShopPackOffer_05, ShopPackOffer_06,
        ShopPackOffer_07, ShopPackOffer_08, ShopPackOffer_09, ShopPackOffer_10, ShopPackOffer_11, ShopPackOffer_12,
        ShopPackOffer_13, ShopPackOffer_14, ShopPackOffer_15, ShopPackOffer_16, ShopPackOffer_17, ShopPackOffer_18,
        ShopPackOffer_19, ShopPackOffer_20, ShopPackOffer_21, ShopPackOffer_22, ShopPackOffer_23, ShopPackOffer_24,
        ShopPackOffer_25, ShopPackOffer_26,
    GameEventExtension_01 = 53,
    FlashSale = 54);
// clang-format on

} // namespace GameLogic
