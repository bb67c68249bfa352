/*
 * Turns a row of the shop sheet into the item that the shop sells. ToConfigData copies the key,
 * category and requirements, and MakeItem picks the item type by the name in the row. Board and
 * energy items also get a purchase limiter and a price curve, each again chosen by name, while a
 * real money item takes only its product reference. Names are compared exactly, so a change of
 * case is an unknown kind and stops the conversion with an exception.
 */
#include "logic/shop/items/shop_item_info.h"

#include "logic/config/build/config_extensions.h"
#include "logic/shop/in_app_product_info.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

// Being marked noreturn lets the factories below end with this call instead of a return. The name
// is quoted in the message, so that an empty cell can be seen there too.
[[noreturn]] void ThrowUnknownKind(std::string_view column, const std::string& name) {
    throw ArgumentOutOfRangeException(Format("Unknown {0} '{1}'", column, QuotedValue(name)), name);
}

// MaxPurchases is read for "Daily" alone; the other kinds ignore the column.
Shared<const IPurchaseLimiter> MakeLimiter(const ShopItemInfoSource& row) {
    const std::string& kind = row.PurchaseLimitType;
    if (kind == "Daily") return MakeShared<DailyPurchaseLimiter>(row.MaxPurchases);
    if (kind == "DailyNoLimit") return MakeShared<DailyNoLimitPurchaseLimiter>();
    if (kind == "NoLimitButRecord") return MakeShared<NoLimitButRecordPurchaseLimiter>();
    if (kind == "NoLimit") return MakeShared<NoLimitPurchaseLimiter>();
    if (kind == "StoryEventSale") return MakeShared<StoryEventSalePurchaseLimiter>();
    ThrowUnknownKind("PurchaseLimitType", kind);
}

// Builds the curves whose price depends on earlier purchases. The result has neither currency nor
// limiter yet: MakeCurve fills in both, so call this only from there.
Shared<RisingPriceCurve> MakeRisingCurve(const ShopItemInfoSource& row) {
    const std::string& kind = row.PriceCurveType;
    if (kind == "Linear") {
        auto curve = MakeShared<LinearPriceCurve>();
        curve->BasePrice = row.PriceCurveBase;
        curve->Increment = row.PriceCurveIncrement;
        return curve;
    }
    // PriceCurveMax is read only by the two saturated kinds. A value in that column has no effect
    // on "Linear" or "Power".
    if (kind == "LinearSaturated") {
        auto curve = MakeShared<SaturatedLinearPriceCurve>();
        curve->MaxPrice = row.PriceCurveMax;
        curve->BasePrice = row.PriceCurveBase;
        curve->Increment = row.PriceCurveIncrement;
        return curve;
    }
    if (kind == "Power") {
        auto curve = MakeShared<PowerPriceCurve>();
        curve->Base = row.PriceCurveBase;
        // The increment column serves as the quotient here, so the same cell means a different
        // thing for linear and power curves.
        curve->Quotient = row.PriceCurveIncrement;
        return curve;
    }
    if (kind == "PowerSaturated") {
        auto curve = MakeShared<SaturatedPowerPriceCurve>();
        curve->Base = row.PriceCurveBase;
        curve->Quotient = row.PriceCurveIncrement;
        curve->Max = row.PriceCurveMax;
        return curve;
    }
    ThrowUnknownKind("PriceCurveType", kind);
}

// A constant price needs no count, so that branch drops the limiter; the item still holds its own
// reference and goes on recording purchases.
Shared<const IPriceCurve> MakeCurve(const ShopItemInfoSource& row, Shared<const IPurchaseLimiter> limiter) {
    if (row.PriceCurveType == "Constant") {
        auto curve = MakeShared<ConstantPriceCurve>();
        curve->Currency = row.PriceCurveCurrency;
        curve->Price = row.PriceCurveBase;
        return curve;
    }
    auto curve = MakeRisingCurve(row);
    curve->Currency = row.PriceCurveCurrency;
    // The limiter was passed by value, so moving it leaves the item's reference intact.
    curve->PurchaseLimiter = std::move(limiter);
    return curve;
}

/// The item and its curve share the limiter, so the count that prices a purchase is the one that the item records.
template <class Item>
Shared<Item> MakePricedItem(const ShopItemInfoSource& row) {
    auto item = MakeShared<Item>();
    item->ShopItemId = row.ShopItemId;
    // The limiter must be set before the curve is made, because the next line hands it over. In
    // the other order a rising curve would get an empty reference.
    item->PurchaseLimiter = MakeLimiter(row);
    item->PriceCurve = MakeCurve(row, item->PurchaseLimiter);
    return item;
}

Shared<const IShopItem> MakeItem(const ShopItemInfoSource& row) {
    // The limit and price columns are not looked at for this kind, so they may stay empty or hold
    // unknown names.
    if (row.Type == "RealMoney") {
        auto item = MakeShared<RealMoneyItem>();
        item->ProductRef = row.InAppProduct;
        return item;
    }
    if (row.Type == "EnergyItem") {
        auto item = MakePricedItem<EnergyItem>(row);
        item->EnergyAmount = row.Quantity;
        return item;
    }
    if (row.Type == "BoardShopItem") {
        auto item = MakePricedItem<BoardShopItem>(row);
        item->Item = row.Item;
        item->BoardId = row.BoardId;
        return item;
    }
    ThrowUnknownKind("Type", row.Type);
}

} // namespace

VANT_CLASS(ShopItemInfo, "GameLogic.Shop",
    Member(1, ConfigKey),
    Member(2, ShopCategory),
    Member(3, ActualItem),
    Member(4, Requirements));

VANT_RECORD(ShopItemInfoSource, "GameLogic.Shop",
    Field(ShopItemId, Attribute(RequiredColumn())),
    Field(ShopCategory),
    Field(Type, Attribute(RequiredColumn())),
    Field(InAppProduct),
    Field(Item),
    Field(Quantity),
    Field(BoardId),
    Field(PurchaseLimitType),
    Field(MaxPurchases),
    Field(PriceCurveType),
    Field(PriceCurveCurrency),
    Field(PriceCurveMax),
    Field(PriceCurveBase),
    Field(PriceCurveIncrement),
    Field(RequirementType),
    Field(RequirementId),
    Field(RequirementAmount),
    Field(RequirementAux0));

bool ShopItemInfo::IsOfferedTo(const PlayerModel& player) const {
    return PassesRequirements(Requirements, player);
}

ShopItemInfo ShopItemInfoSource::ToConfigData(IConfigurationResolver& resolver) const {
    ShopItemInfo info;
    info.ConfigKey = ShopItemId;
    info.ShopCategory = ShopCategory;
    info.Requirements =
        ConfigExtensions::ResolveRequirements(RequirementType, RequirementId, RequirementAmount, RequirementAux0);
    // An unknown kind throws from here, so no half-built row is returned.
    info.ActualItem = MakeItem(*this);
    return info;
}

} // namespace GameLogic
