// The kinds of thing that the shop sells. The buying action checks, takes the payment and then has the item deliver.
#pragma once

#include <functional>

#include "logic/board/item_type.h"
#include "logic/board/merge_board_id.h"
#include "logic/shop/items/price_curve.h"
#include "sdk/core/references/vant_ref.h"

namespace GameLogic {

struct InAppProductInfo;

/// The items answer only the first three; the others are for the views.
VANT_ENUM(CheckBeforePurchase, Ok = 0, NotEnoughCurrency = 1, NegativePrice = 2, MaxAmountAlreadyBought = 3,
          DefinitionMissing = 4, NoEventOngoing = 5);

namespace ShopItemTypes {
inline constexpr int32_t RealMoneyType = 1;
inline constexpr int32_t BoardItemType = 2;
inline constexpr int32_t EnergyItemType = 3;
inline constexpr int32_t FlashSaleItemType = 4;
} // namespace ShopItemTypes

class IShopItem {
public:
    virtual ~IShopItem() = default;

    /// Whether the player can pay the price. It does not ask whether any purchases are left.
    virtual CheckBeforePurchase CallBeforePurchase(const PlayerModel& player) const;
    /// Grants the goods and records the purchase. It takes no payment.
    virtual void CallAfterPurchase(PlayerModel& player) const = 0;
    virtual int32_t GetAmountsLeft(const PlayerModel& player) const { return UnlimitedPurchases; }
    virtual ShopPrice GetPrice(const PlayerModel& player) const = 0;
    /// The board item that is sold, if it is one.
    virtual ItemType GetShopItemType() const { return ItemType::None; }
};
VANT_DECLARE(IShopItem);

/// The store takes the payment, and the claim of the purchase delivers.
struct RealMoneyItem final : IShopItem {
    const InAppProductInfo& Product() const;

    CheckBeforePurchase CallBeforePurchase(const PlayerModel& player) const override { return CheckBeforePurchase::Ok; }
    void CallAfterPurchase(PlayerModel& player) const override {}
    ShopPrice GetPrice(const PlayerModel& player) const override { return {}; }

    VantRef<InAppProductInfo> ProductRef;
};
VANT_DECLARE(RealMoneyItem);

/// One item, delivered to the pocket of a board.
struct BoardShopItem final : IShopItem {
    void CallAfterPurchase(PlayerModel& player) const override;
    int32_t GetAmountsLeft(const PlayerModel& player) const override;
    ShopPrice GetPrice(const PlayerModel& player) const override;
    ItemType GetShopItemType() const override { return Item; }

    GameLogic::ShopItemId ShopItemId = ShopItemId::None;
    ItemType Item = ItemType::None;
    MergeBoardId BoardId;
    Shared<const IPriceCurve> PriceCurve;
    Shared<const IPurchaseLimiter> PurchaseLimiter;
};
VANT_DECLARE(BoardShopItem);

/// Energy never sells out: its limiter only counts for the price.
struct EnergyItem final : IShopItem {
    void CallAfterPurchase(PlayerModel& player) const override;
    ShopPrice GetPrice(const PlayerModel& player) const override;

    GameLogic::ShopItemId ShopItemId = ShopItemId::None;
    Shared<const IPriceCurve> PriceCurve;
    Shared<const IPurchaseLimiter> PurchaseLimiter;
    int64_t EnergyAmount = 0;
};
VANT_DECLARE(EnergyItem);

/// An entry of the rotating stock. It is made on request, is never stored, and must not outlive the player it is for.
struct FlashSaleItem final : IShopItem {
    void CallAfterPurchase(PlayerModel& player) const override { AfterPurchase(player); }
    int32_t GetAmountsLeft(const PlayerModel& player) const override { return HowManyPlayerCanStillBuy(); }
    ShopPrice GetPrice(const PlayerModel& player) const override { return HowMuchPlayerMustPay; }
    GameLogic::ItemType GetShopItemType() const override { return ItemType; }

    GameLogic::ItemType ItemType = GameLogic::ItemType::None;
    ShopPrice HowMuchPlayerMustPay;
    std::function<int32_t()> HowManyPlayerCanStillBuy;
    std::function<void(PlayerModel&)> AfterPurchase;
};
VANT_DECLARE(FlashSaleItem);

} // namespace GameLogic
