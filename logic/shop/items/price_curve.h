// The price of a shop item's next purchase, which may grow with the number made so far. Prices are computed in fixed
// point and rounded up.
#pragma once

#include "logic/player/wallet/currencies.h"
#include "logic/shop/items/purchase_limiter.h"
#include "sdk/core/math/fixed_point.h"

namespace GameLogic {

struct ShopPrice {
    Currencies Currency = Currencies::None;
    int64_t Amount = 0;

    bool operator==(const ShopPrice&) const = default;
};

namespace PriceCurveTypes {
inline constexpr int32_t Constant = 1;
inline constexpr int32_t LinearSaturated = 2;
inline constexpr int32_t Linear = 3;
inline constexpr int32_t Power = 4;
inline constexpr int32_t PowerSaturated = 5;
} // namespace PriceCurveTypes

class IPriceCurve {
public:
    virtual ~IPriceCurve() = default;
    virtual ShopPrice PriceFor(const PlayerModel& player, ShopItemId id) const = 0;
};
VANT_DECLARE(IPriceCurve);

struct ConstantPriceCurve final : IPriceCurve {
    ShopPrice PriceFor(const PlayerModel& player, ShopItemId id) const override;

    Currencies Currency = Currencies::None;
    F64 Price;
};
VANT_DECLARE(ConstantPriceCurve);

/// A curve over the number of purchases that its limiter counts.
struct RisingPriceCurve : IPriceCurve {
    ShopPrice PriceFor(const PlayerModel& player, ShopItemId id) const final;
    /// Before rounding.
    virtual F64 PriceAfter(int32_t purchases) const = 0;

    Currencies Currency = Currencies::None;
    Shared<const IPurchaseLimiter> PurchaseLimiter;
};

struct LinearPriceCurve final : RisingPriceCurve {
    F64 PriceAfter(int32_t purchases) const override;

    F64 BasePrice;
    F64 Increment;
};
VANT_DECLARE(LinearPriceCurve);

struct SaturatedLinearPriceCurve final : RisingPriceCurve {
    F64 PriceAfter(int32_t purchases) const override;

    F64 MaxPrice;
    F64 BasePrice;
    F64 Increment;
};
VANT_DECLARE(SaturatedLinearPriceCurve);

/// Each purchase multiplies the price by `Quotient`.
struct GeometricPriceCurve : RisingPriceCurve {
    F64 PriceAfter(int32_t purchases) const override;
    /// The exponent at which the price would leave the range of `F64`. It is negative for a quotient below 1.
    int32_t MaxPower() const;

    F64 Base;
    F64 Quotient;
};

struct PowerPriceCurve final : GeometricPriceCurve {};
VANT_DECLARE(PowerPriceCurve);

struct SaturatedPowerPriceCurve final : GeometricPriceCurve {
    F64 PriceAfter(int32_t purchases) const override;

    F64 Max;
};
VANT_DECLARE(SaturatedPowerPriceCurve);

} // namespace GameLogic
