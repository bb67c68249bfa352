/*
 * Computes what the next purchase of a shop item costs. A rising curve asks its limiter how many
 * purchases count, turns that number into a fixed-point price and rounds up only at the end, so
 * the limiter decides when the price starts over. The saturated kinds apply their cap before the
 * rounding.
 */
#include "logic/shop/items/price_curve.h"

#include <algorithm>

#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(IPriceCurve, "GameLogic.Shop");

VANT_CLASS(ConstantPriceCurve, "GameLogic.Shop",
    Base(IPriceCurve), TypeCode(PriceCurveTypes::Constant),
    Member(1, Currency),
    Member(2, Price));

VANT_CLASS(SaturatedLinearPriceCurve, "GameLogic.Shop",
    Base(IPriceCurve), TypeCode(PriceCurveTypes::LinearSaturated),
    Member(1, Currency),
    Member(2, MaxPrice),
    Member(3, BasePrice),
    Member(4, Increment),
    Member(5, PurchaseLimiter));

VANT_CLASS(LinearPriceCurve, "GameLogic.Shop",
    Base(IPriceCurve), TypeCode(PriceCurveTypes::Linear),
    Member(1, Currency),
    Member(2, BasePrice),
    Member(3, Increment),
    Member(4, PurchaseLimiter));

VANT_CLASS(PowerPriceCurve, "GameLogic.Shop",
    Base(IPriceCurve), TypeCode(PriceCurveTypes::Power),
    Member(1, Currency),
    Member(2, Base),
    Member(3, Quotient),
    Member(4, PurchaseLimiter));

VANT_CLASS(SaturatedPowerPriceCurve, "GameLogic.Shop",
    Base(IPriceCurve), TypeCode(PriceCurveTypes::PowerSaturated),
    Member(1, Currency),
    Member(2, Base),
    Member(3, Quotient),
    Member(4, Max),
    Member(5, PurchaseLimiter));

ShopPrice ConstantPriceCurve::PriceFor(const PlayerModel& player, ShopItemId id) const {
    return {Currency, F64::CeilToInt(Price)};
}

// The limiter must be set, as it is used unchecked. A computed price of 17.5 is charged as 18.
ShopPrice RisingPriceCurve::PriceFor(const PlayerModel& player, ShopItemId id) const {
    return {Currency, F64::CeilToInt(PriceAfter(PurchaseLimiter->PurchasesCount(player, id)))};
}

// The first purchase costs `BasePrice`. With a base of 10 and an increment of 2.5, the price after
// three purchases is 17.5.
F64 LinearPriceCurve::PriceAfter(int32_t purchases) const {
    return BasePrice + purchases * Increment;
}

F64 SaturatedLinearPriceCurve::PriceAfter(int32_t purchases) const {
    return F64::Min(BasePrice + purchases * Increment, MaxPrice);
}

// The exponent stops growing at `MaxPower`, so that a long purchase history holds the price level
// instead of overflowing it.
F64 GeometricPriceCurve::PriceAfter(int32_t purchases) const {
    return Base * F64::Pow(Quotient, F64::FromInt(std::min(purchases, MaxPower())));
}

// Solves Base * Quotient^n = MaxValue for n. If MaxValue / Base were 1000 and the quotient 2, the
// logarithms would give about 9.97, and rounding down to 9 keeps the factor at 512, where 10 would
// make it 1024.
int32_t GeometricPriceCurve::MaxPower() const {
    return F64::FloorToInt(F64::Log(F64::MaxValue / Base) / F64::Log(Quotient));
}

F64 SaturatedPowerPriceCurve::PriceAfter(int32_t purchases) const {
    return F64::Min(GeometricPriceCurve::PriceAfter(purchases), Max);
}

} // namespace GameLogic
