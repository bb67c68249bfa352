/*
 * Builds two boards by shuffling the fixed items of each group and dealing them onto that group's
 * cells. `FillGroups` does this from group 0 outward, and each `MakeLayout` then fills the cells
 * that the map marks with a dot. QuessaVintha finally moves fish away from two cells. The shuffles
 * are the only random steps, so everything after them follows from the dealt board.
 */
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "logic/events/story_event/story_event_layout.h"

namespace GameLogic {
namespace {

using enum ItemType;

struct Run {
    ItemType Type;
    int32_t Count = 1;
};

/// Each cell of `Map` names its group by a digit; a dot is in none. A group's cells are taken row by row, and get its
/// items, shuffled from the order given here.
struct GroupTable {
    std::array<std::string_view, MergeBoardConstants::MergeBoardHeight> Map;
    std::vector<std::vector<Run>> Items;

    // Filters the full list, which `erase_if` leaves in order. A group is written as one digit, so
    // a table can have at most ten.
    std::vector<Coordinate> CellsOf(size_t group) const {
        std::vector<Coordinate> cells = StoryEventLayout::AllCells();
        std::erase_if(cells,
                      [&](Coordinate cell) { return Map.at(cell.Y).at(cell.X) != static_cast<char>('0' + group); });
        return cells;
    }

    // Writes the runs out in table order, which is the input of the shuffle. Joining the two
    // HotelStay_02 runs of Orrith's group 2 would keep the same items but deal them differently
    // for the same draws.
    std::vector<ItemType> ItemsOf(size_t group) const {
        std::vector<ItemType> items;
        for (const Run run : Items.at(group)) items.insert(items.end(), run.Count, run.Type);
        return items;
    }
};

// clang-format off
const GroupTable OrrithGroups{
    .Map = {"3333333",
            "2222222",
            "2111112",
            "2100012",
            "210.012",
            "2100012",
            "2111112",
            "2222222",
            "3333333"},
    .Items = {
        {{Skyscraper_01}, {Skyscraper_02}, {OrrithBag_01, 2}, {OrrithBag_02}, {BoosterShard_01, 2}, {BoosterShard_02}},
        {{OrrithBag_01, 4}, {OrrithBag_02, 2}, {OrrithBag_03, 2}, {OrrithBag_04}, {BoosterShard_01, 3},
         {BoosterShard_02}, {BoosterShard_03}, {ClothingBox_01}, {ClothingBox_02}},
        {{OrrithBag_01, 4}, {OrrithBag_02, 2}, {OrrithBag_03, 2}, {OrrithBag_04, 2}, {BoosterShard_01, 2},
         {BoosterShard_02, 2}, {BoosterShard_03}, {BoosterShard_04}, {ClothingBox_01}, {ClothingBox_02},
         {HotelStay_02}, {HotelStay_01, 3}, {HotelStay_02, 2}},
        {{OrrithBag_01}, {OrrithBag_03, 3}, {BoosterShard_01}, {ClothingBox_02}, {HotelStay_01, 7}, {HotelStay_02}}}};

const GroupTable QuessaVinthaGroups{
    .Map = {"4444444",
            "3333333",
            "1222221",
            "1000001",
            "10...01",
            "1000001",
            "1222221",
            "3333333",
            "4444444"},
    .Items = {
        {{BeachFurniture_01}, {BeachFurniture_02}, {BeachToys_01, 6}, {TropicalFish_01, 3}, {WatermelonPlant_01}},
        {{BeachToys_01, 4}, {WatermelonPlant_01, 2}, {WatermelonPlant_03}, {TropicalFish_01, 3}},
        {{BeachFurniture_03}, {BeachToys_01, 5}, {TropicalFish_01, 3}, {WatermelonPlant_02}},
        {{BeachFurniture_02, 2}, {Shell_01}, {Shell_02}, {Shell_03}, {BeachToys_01, 3}, {TropicalFish_01, 3},
         {WatermelonPlant_01, 3}},
        {{BeachFurniture_02, 2}, {Shell_04}, {Shell_05}, {BeachToys_01, 3}, {WatermelonPlant_01, 3},
         {TropicalFish_01, 4}}}};
// clang-format on

constexpr Coordinate Centre{3, 4};

/// Only the innermost group shows through.
StoryEventLayout FillGroups(const GroupTable& table, RandomPCG& random) {
    // The dotted cells keep this empty, visible content until the caller fills them.
    StoryEventLayout layout({None, ItemVisibility::Visible});
    for (size_t group = 0; group < table.Items.size(); ++group) {
        std::vector<ItemType> items = table.ItemsOf(group);
        random.ShuffleInPlace(items);

        const auto visibility =
            group == 0 ? ItemVisibility::PartiallyVisible : ItemVisibility::HiddenWithPartiallyVisibleInside;
        const std::vector<Coordinate> cells = table.CellsOf(group);
        // A group needs as many items as it has cells: with fewer, `at` throws, and surplus ones
        // would be left out. Orrith's groups have 8, 16, 24 and 14, which with the centre make the
        // 63 cells of the board.
        for (size_t i = 0; i < cells.size(); ++i) layout[cells[i]] = {items.at(i), visibility};
    }
    return layout;
}

Coordinate FindFirst(StoryEventLayout& layout, const std::vector<Coordinate>& cells, ItemType type) {
    const auto found = std::ranges::find_if(cells, [&](Coordinate cell) { return layout[cell].ItemType == type; });
    // When nothing matches, the index equals the size, and `at` throws instead of returning a
    // wrong cell.
    return cells.at(found - cells.begin());
}

/// A fish in the cell changes places with the first toy of a group.
void KeepFishOut(StoryEventLayout& layout, Coordinate cell, size_t toyGroup) {
    if (layout[cell].ItemType != TropicalFish_01) return;
    const Coordinate toy = FindFirst(layout, QuessaVinthaGroups.CellsOf(toyGroup), BeachToys_01);
    // Swaps the items alone, so both cells keep the visibility of their own group, and the item
    // counts of the board stay the same.
    std::swap(layout[cell].ItemType, layout[toy].ItemType);
}

} // namespace

StoryEventLayout FirstActualEvent::MakeLayout(RandomPCG& random) {
    StoryEventLayout layout = FillGroups(OrrithGroups, random);
    layout[Centre] = {Skyscraper_01, ItemVisibility::Visible};
    return layout;
}

StoryEventLayout QuessaVinthaEvent::MakeLayout(RandomPCG& random) {
    StoryEventLayout layout = FillGroups(QuessaVinthaGroups, random);
    layout[Centre + Offset::Left] = {WatermelonPlant_01, ItemVisibility::Visible};
    layout[Centre] = {BeachFurniture_01, ItemVisibility::Visible};
    layout[Centre + Offset::Right] = {FoodMixer_01, ItemVisibility::Visible};

    // No fish may stand between the centre and either of the grown plants.
    const Coordinate secondPlant = FindFirst(layout, StoryEventLayout::AllCells(), WatermelonPlant_02);
    // WatermelonPlant_02 comes from group 2, so it stands in row 2 or 6, and the cell towards the
    // centre is in group 0. A plant at (2, 6) has the cell (2, 5) checked.
    KeepFishOut(layout, secondPlant + (secondPlant.Y <= Centre.Y ? Offset::Bot : Offset::Top), /*toyGroup=*/1);
    const Coordinate thirdPlant = FindFirst(layout, StoryEventLayout::AllCells(), WatermelonPlant_03);
    // WatermelonPlant_03 comes from group 1, so it stands in column 0 or 6. This swap cannot undo
    // the first one: it puts its fish in a group 2 cell, while the cell checked before is in group
    // 0.
    KeepFishOut(layout, thirdPlant + (thirdPlant.X < Centre.X ? Offset::Right : Offset::Left), /*toyGroup=*/2);
    return layout;
}

} // namespace GameLogic
