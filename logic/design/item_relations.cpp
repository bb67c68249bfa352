/*
 * Estimates the hours of production behind a set of item requirements, and holds the tables used
 * for balancing. Each requirement is traced through the chain position to a base item and a level,
 * turned into a number of base items, and divided by that item's hourly rate. The hours are
 * gathered per base item and then added up.
 */
#include "logic/design/item_relations.h"

#include <algorithm>
#include <limits>

#include "logic/board/merge_math.h"
#include "sdk/core/logging/engine_log.h"
#include "sdk/core/text/format.h"

namespace GameLogic {

using namespace Vantor;

namespace {

/// Two equal items merge into one of the next level.
constexpr int64_t MergeCopies = 2;

/// The quotient of doubles, with the infinities and the undefined quotient spelt out, since a rate may be 0.
double Quotient(double need, double rate) {
    // A need above 0 at rate 0 gives infinity, which makes the whole total infinite. A need of 0
    // at rate 0 is undefined and gives NaN, which carries through the sums in the same way.
    if (rate != 0) return need / rate;
    if (need > 0) return std::numeric_limits<double>::infinity();
    if (need < 0) return -std::numeric_limits<double>::infinity();
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

ItemChainPosition ItemChainPosition::EditingHelpers() {
    return {[](ItemType item) { return QYHelperFunctions::BaseItemType(item); },
            [](ItemType item) { return QYHelperFunctions::GetLevelOfItem(item); }};
}

namespace ItemRelations {

const std::vector<std::pair<ItemType, double>>& BaseItemsPerHour() {
    static const std::vector<std::pair<ItemType, double>> rates = {
        {ItemType::GardenTools_01, 100},   {ItemType::GardenGloves_01, 5}, {ItemType::OrangeFlower_01, 40},
        {ItemType::Cleaning_01, 2.5},      {ItemType::Detergent_01, 0.5},  {ItemType::StoneCan_01, 0},
        {ItemType::Lamp_01, 37},           {ItemType::Tools_01, 19},       {ItemType::GardenBench_01, 0.8},
        {ItemType::Screws_01, 2.5},        {ItemType::PaintCan_01, 0.3},   {ItemType::Wood_01, 4.25},
        {ItemType::CarHoodOrnament_01, 0}, {ItemType::Flower_01, 10},      {ItemType::Bottle_01, 5},
        {ItemType::TotemSign_01, 0},
    };
    return rates;
}

double TotalDifficultyToFulfillRequirement(const ItemCounts& requirements, const ItemChainPosition& chain) {
    const auto& rates = BaseItemsPerHour();
    // Summed per base item first, in the order in which the base items come up.
    std::vector<std::pair<ItemType, double>> hours;
    // For example, a need of 80 base items of OrangeFlower_01, at 40 per hour, adds 2 hours. Empty
    // requirements give 0.
    for (const auto& [itemType, count] : requirements) {
        const ItemType base = chain.BaseItemType(itemType);
        const int32_t level = chain.LevelOfItem(itemType);
        // In doubles, so that a high level cannot overflow the product.
        const double need =
            static_cast<double>(count) * static_cast<double>(MergeMath::BaseItemsNeeded(level, MergeCopies));

        const auto rate = std::ranges::find(rates, base, &std::pair<ItemType, double>::first);
        // The skipped item adds nothing, so a chain position that finds no listed base item for
        // any requirement gives a total of 0. The log names the item that was asked for, not its
        // base.
        if (rate == rates.end()) {
            EngineLog::Write(EngineLogType::Log, Format("BaseItemsPerHour List does not containt: {0}", itemType));
            continue;
        }
        auto total = std::ranges::find(hours, base, &std::pair<ItemType, double>::first);
        // The insertion may move the vector's storage, so the iterator is taken anew from its
        // result before the hours are added.
        if (total == hours.end()) total = hours.insert(hours.end(), {base, 0.0});
        total->second += Quotient(need, rate->second);
    }

    double sum = 0;
    for (const auto& [base, baseHours] : hours) sum += baseHours;
    return sum;
}

} // namespace ItemRelations

namespace ItemValues {

const std::vector<std::pair<ItemType, int32_t>>& ValuesForItems() {
    static const std::vector<std::pair<ItemType, int32_t>> values = {
        {ItemType::GardenTools_01, 1},  {ItemType::Tools_01, 5},        {ItemType::Cleaning_01, 10},
        {ItemType::Detergent_01, 6},    {ItemType::GardenBench_01, 9},  {ItemType::Flower_01, 3},
        {ItemType::OrangeFlower_01, 4}, {ItemType::GardenGloves_01, 8}, {ItemType::Screws_01, 5},
        {ItemType::Lamp_01, 2},         {ItemType::PaintCan_01, 3},     {ItemType::Wood_01, 5},
    };
    return values;
}

// The result does not depend on the item: Wood_01 stands in the table with 5, yet gives 1 here.
int32_t Get(ItemType) {
    return DefaultValueForItem;
}

} // namespace ItemValues

} // namespace GameLogic
