/*
 * Picks a seed with the caller's generator, then lays out the whole board with a second generator
 * made from it. Ten treasures are drawn one after another, and each lowers the chances near it and
 * raises the numbers around it. The cells of the clearing are finished last, over the numbers
 * already there.
 */
#include <array>

#include "logic/events/story_event/story_event_layout.h"

namespace GameLogic::TinCanEvent {
namespace {

using enum ItemType;
using namespace MergeBoardConstants;

// `Choice` picks from this list, so its order and length matter as much as its values.
constexpr std::array<uint64_t, 10> Seeds{12544, 18754, 13841, 14766, 29563, 48742, 82626, 30375, 90958, 20434};
constexpr int32_t TreasureCount = 8;
constexpr float InitialChance = 1.0F;
constexpr float MatchMultiplier = 0.5F;

/// Where the player starts. It has no treasures.
std::vector<Coordinate> Clearing() {
    return StoryEventLayout::CellsBetween({2, 2}, {4, 6});
}

/// Draws cells for treasures so that they tend to keep apart. The precision of each step decides where they land.
class TreasureChances {
public:
    TreasureChances() {
        _chances.fill(InitialChance);
        for (const Coordinate cell : Clearing()) At(cell) = 0;
    }

    Coordinate Take(RandomPCG& random) {
        const Coordinate cell = Draw(random);
        At(cell) = 0;
        for (const Coordinate neighbour : cell.CrossNeighbours()) {
            // The first row and column keep their chances; the ten layouts were made that way.
            if (StoryEventLayout::Contains(neighbour) && neighbour.X > 0 && neighbour.Y > 0)
                At(neighbour) *= MatchMultiplier;
        }
        return cell;
    }

private:
    // Callers must check the cell first, as a bad one can land in another column: (2, 9) gives
    // index 27, which is (3, 0).
    float& At(Coordinate cell) { return _chances.at(cell.X * MergeBoardHeight + cell.Y); }

    Coordinate Draw(RandomPCG& random) const {
        double total = 0;
        for (const float chance : _chances) total += chance;

        float remaining = static_cast<float>(total) * random.NextFloat();
        for (int32_t index = 0; index < MergeBoardTotalSize; ++index) {
            // The strict comparison passes over cells with no chance. At first 48 cells have
            // chance 1, so a draw of 0.5 leaves 24 to count down. It reaches 0 at (3, 2), skips
            // the clearing, and stops at index 34, which is (3, 7).
            if (remaining < _chances[index]) return {index / MergeBoardHeight, index % MergeBoardHeight};
            remaining -= _chances[index];
        }
        throw InvalidOperationException("The draw found no cell for a treasure");
    }

    std::array<float, MergeBoardTotalSize> _chances; // column by column
};

void RaiseNumbersAround(StoryEventLayout& layout, Coordinate treasure) {
    for (const Coordinate cell : treasure.Clockwise3x3()) {
        if (!StoryEventLayout::Contains(cell)) continue;
        ItemType& type = layout[cell].ItemType;
        // Treasures laid earlier are outside this range and stay as they are. The cast relies on
        // the Numbers types having consecutive values.
        if (type >= Numbers_01 && type < Numbers_09) type = static_cast<ItemType>(static_cast<int32_t>(type) + 1);
    }
}

} // namespace

StoryEventLayout MakeLayout(RandomPCG& random) {
    RandomPCG layoutRandom = RandomPCG::CreateFromSeed(random.Choice(Seeds));
    std::vector<ItemType> treasures(TreasureCount, RotaryPhone_01);
    treasures.insert(treasures.end(), {BoxPallet_01, GrandfatherClock_01});

    StoryEventLayout layout({Numbers_01, ItemVisibility::HiddenWithPartiallyVisibleInside});
    TreasureChances chances;
    for (const ItemType treasure : treasures) {
        const Coordinate cell = chances.Take(layoutRandom);
        layout[cell] = {treasure, ItemVisibility::HiddenWithVisibleInside};
        RaiseNumbersAround(layout, cell);
    }

    // No treasure can be here, because the clearing starts with a chance of 0, and halving keeps
    // it there.
    for (const Coordinate cell : Clearing()) layout[cell].ItemVisibility = ItemVisibility::PartiallyVisible;
    layout[{3, 3}] = {CashRegister_03, ItemVisibility::Visible};
    layout[{3, 4}] = {None, ItemVisibility::Visible};
    layout[{3, 5}] = {WoodChipper_01, ItemVisibility::Visible};
    return layout;
}

} // namespace GameLogic::TinCanEvent
