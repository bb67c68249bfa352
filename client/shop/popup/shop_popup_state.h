// What one opening of the shop is for: the section to scroll to, the board it was opened from, and how it was opened.
#pragma once

#include "logic/board/merge_board_id.h"
#include "sdk/core/enum.h"

namespace Client {

class IPurchaseManager;
class IOffersManager;
class IRotatingOffers;
class IRewardsAnimations;
class ILoadingIndicator;

/// Stored in analytics and story scripts by number.
VANT_ENUM(ShopMenuContentBlock,
    None = 0,
    DailyDeals = 1,
    RotatingOffers = 2,
    LegacyEventItems = 3,
    Energy = 4,
    Diamonds = 5,
    Coins = 6);

/// The services are the scene's, taken when the shop is opened; a test may put stand-ins in their place.
struct ShopPopupViewModel {
    IPurchaseManager* PurchaseManager = nullptr;
    ShopMenuContentBlock FocusCurrencies = ShopMenuContentBlock::None;
    /// Null where the scene has none: the shop then shows no offers.
    IOffersManager* OffersManager = nullptr;
    IRotatingOffers* RotatingOffers = nullptr;
    IRewardsAnimations* RewardsAnimations = nullptr;
    ILoadingIndicator* LoadingIndicator = nullptr;
    /// The player's active board at the opening. It dresses the shop and goes with the purchases.
    GameLogic::MergeBoardId MergeBoardId;
    bool OpenedFromTitleBar = false;
    bool ForceOpenCoinsAndGems = false;
};

} // namespace Client
