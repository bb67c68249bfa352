// The currencies of the game, and the reasons for which they are gained and spent.
#pragma once

#include "sdk/core/enum.h"

namespace GameLogic {

// The wallet treats None as a price that can always be met, but throws when asked to add it.
// Experience can be added but not spent.
VANT_ENUM(Currencies,
    None = 0,
    Coins = 1,
    Experience = 2,
    Diamonds = 3,
    Screws = 4,
    Energy = 5,
    EventCurrency = 6);

// The wallet credits the bought half only for IAPPurchase and IAPShopOfferPurchase; any other
// source, ShopPurchase included, feeds the free half.
VANT_ENUM(CurrencySource,
    Unknown = 0,
    TestCase = 1,
    DebugMenu = 2,
    Regeneration = 3,
    ForcedGameReset = 4,
    SupportGivenReward = 5,
    IAPPurchase = 6,
    ShopPurchase = 7,
    SimulationAction = 8,
    ItemCollected = 9,
    ItemSold = 10,
    HotspotCompleted = 11,
    Questionnaire12Traits = 12,
    SocialLoginReward = 13,
    SocialMediaReward = 14,
    IAPShopOfferPurchase = 15,
    BoardEventTaskClaim = 16,
    GameEventLevelUp = 17,
    GameEventEndedCurrencyConversion = 18,
    ShopEventOfferPurchase = 19,
    SurveyReward = 20,
    Migration = 21,
    DailyTaskReward = 22,
    DiscoveryReward = 23,
    GarageCleanup = 24);

// Goes into the loss report and does not affect which half pays. Names shared with CurrencySource
// have other numbers here: TestCase is 10, not 1.
VANT_ENUM(CurrencySink,
    None = 0,
    BuyMoreEnergyPopup = 1,
    BubblePurchase = 2,
    CleanDust = 3,
    TimeSkip = 4,
    FlashSalePurchase = 5,
    ShopEnergyPurchase = 6,
    ChestFastOpen = 7,
    SpeedUpItem = 8,
    BuyExtraInventorySlot = 9,
    TestCase = 10,
    UndoItemSale = 11,
    ActivateSpawner = 12,
    SupportRemovedFromUser = 13,
    RefreshShopItems = 14,
    ShopEventOfferPurchase = 15,
    GameEventEndedCurrencyConversion = 16,
    HotspotCompleted = 17,
    InfiniteEnergy = 18,
    GarageCleanupEventLevel = 19);

// The zero value is a refusal. Both refusals leave the balances as they were.
VANT_ENUM(CurrencyUsageResult,
    NotEnough = 0,
    UsageOk = 1,
    CannotUseNegativeAmount = 2);

} // namespace GameLogic
