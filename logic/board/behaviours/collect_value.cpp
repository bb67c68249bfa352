/*
 * Works out what a collected item pays from its level, either in proportion to it or through a
 * steep table. ConstructCalculator reads the kind, currency and number from config text and builds
 * the matching calculator. The table also serves event progress, which has no currency or
 * multiplier.
 */
#include "logic/board/behaviours/collect_value.h"

#include <algorithm>
#include <array>

#include "logic/board/items/item_definition.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/config/cells/csv_reader.h"
#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(ICalculateCollectValue, "GameLogic.Player.Items");

VANT_CLASS(LevelBasedCollectValue, "GameLogic.Player.Items",
    Base(ICalculateCollectValue),
    TypeCode(1),
    Member(1, Factor),
    Member(2, Currency));

VANT_CLASS(MergeMathBasedCollectValue, "GameLogic.Player.Items",
    Base(ICalculateCollectValue),
    TypeCode(2),
    Member(1, Currency),
    Member(2, Multiplier));

namespace {

int32_t ValueOfLevel(int32_t level) {
    static constexpr std::array LevelToValueConversion{1, 3, 8, 20, 50, 120, 280, 650, 1500, 3500};
    // Levels above the tenth are worth as much as the tenth: level 3 gives 8, and both 10 and 12
    // give 3500. Level 0 becomes index -1, which turns into a huge unsigned number, and `at`
    // throws.
    return LevelToValueConversion.at(std::min<int64_t>(level, LevelToValueConversion.size()) - 1);
}

} // namespace

std::pair<Currencies, int32_t> LevelBasedCollectValue::CalculateCollectValue(
    const ItemDefinition& itemDefinition) const {
    return {Currency, Factor * itemDefinition.LevelNumber};
}

bool LevelBasedCollectValue::Equals(const ICalculateCollectValue& other) const {
    // The cast gives null for another kind of calculator, which then counts as unequal.
    const auto* same = dynamic_cast<const LevelBasedCollectValue*>(&other);
    return same && same->Factor == Factor && same->Currency == Currency;
}

std::pair<Currencies, int32_t> MergeMathBasedCollectValue::CalculateCollectValue(
    const ItemDefinition& itemDefinition) const {
    // With a multiplier of 2, an item of level 4 pays 2 * 20 = 40.
    return {Currency, Multiplier * ValueOfLevel(itemDefinition.LevelNumber)};
}

bool MergeMathBasedCollectValue::Equals(const ICalculateCollectValue& other) const {
    const auto* same = dynamic_cast<const MergeMathBasedCollectValue*>(&other);
    return same && same->Currency == Currency && same->Multiplier == Multiplier;
}

int32_t EventProgressCollectValue::CalculateCollectValue(const ItemDefinition& itemDefinition) {
    return ValueOfLevel(itemDefinition.LevelNumber);
}

Shared<const ICalculateCollectValue> ItemsConfigExtensions::ConstructCalculator(const std::vector<std::string>& parts) {
    // An empty list becomes an empty type, so it ends in the exception below instead of a read
    // past the end.
    const std::string type = parts.empty() ? "" : parts[0];
    if (type != "Merge" && type != "Level") {
        throw InvalidOperationException("Don't know how to parse [calculator=" + type + "]");
    }
    // Must come before the reads of parts[1] and parts[2]. Parts after the third are ignored.
    if (parts.size() < 3) throw InvalidOperationException("The calculator " + type + " needs a currency and a number");

    const auto currency = CsvReader::ParseCell<Currencies>(parts[1]);
    const auto number = CsvReader::ParseCell<int32_t>(parts[2]);
    if (type == "Merge") return MakeShared<MergeMathBasedCollectValue>(currency, number);
    return MakeShared<LevelBasedCollectValue>(currency, number);
}

} // namespace GameLogic
