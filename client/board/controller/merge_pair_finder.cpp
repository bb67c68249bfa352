/*
 * Picks a pair in two passes over the grid. The first counts the visible and locked items of each
 * type, and the search options then narrow these types down to one. The second pass collects the
 * cells of that type and builds the pair. The banned types are kept apart in an application
 * service and reach the search only as an argument.
 */
#include "client/board/controller/merge_pair_finder.h"

#include <algorithm>
#include <map>

#include "engine/app/service.h"
#include "engine/platform/random.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/items/merge_item.h"

namespace Client {

using namespace GameLogic;

namespace {

struct BannedItems {
    SearchOptions::ItemTypes Types;
};

/// Column by column.
template <class Visit>
void ForEachItem(const BoardGrid& boardItems, Visit visit) {
    // The order matters: the first cells met are the ones chosen, so a match at x = 0 wins over
    // any at x = 1.
    for (int32_t x = 0; x < boardItems.Width(); ++x) {
        for (int32_t y = 0; y < boardItems.Height(); ++y) {
            if (const Shared<MergeItem>& item = boardItems[{x, y}]) visit(*item, Coordinate{x, y});
        }
    }
}

/// The mergeable items that can be seen.
struct Census {
    /// In the order in which a visible item of each was met.
    std::vector<ItemType> VisibleTypes;
    std::map<ItemType, int> Visible;
    std::map<ItemType, int> Locked;
};

Census Count(const BoardGrid& boardItems, const SearchOptions::ItemTypes& banned) {
    Census census;
    ForEachItem(boardItems, [&](const MergeItem& item, Coordinate) {
        const ItemType type = item.ItemType();
        if (banned.contains(type) || !item.SupportsMerge()) return;

        if (item.IsItemLocked()) ++census.Locked[type];
        // Only the step from 0 to 1 adds the type, so each is listed once however many of its
        // items are visible.
        if (item.IsItemVisible() && ++census.Visible[type] == 1) census.VisibleTypes.push_back(type);
    });
    return census;
}

// The list must not be empty; both callers test for that first.
ItemType AnyOf(const std::vector<ItemType>& types) {
    return types[Engine::Random::Range(0, static_cast<int>(types.size()))];
}

} // namespace

const SearchOptions::ItemTypes& SearchOptions::GetBannedSearchItems() {
    return Engine::Service<BannedItems>().Types;
}

void SearchOptions::SetBannedSearchItems(ItemTypes itemTypes) {
    Engine::Service<BannedItems>().Types = std::move(itemTypes);
}

namespace MergePairFinder {

std::optional<Pair> FindSuggestion(const BoardGrid& boardItems, SearchOptions options,
                                   const SearchOptions::ItemTypes& bannedSearchItems) {
    Census census = Count(boardItems, bannedSearchItems);
    std::vector<ItemType>& types = census.VisibleTypes;
    if (types.empty()) return std::nullopt;
    // This mode leaves before the types are filtered, so its pair may hold an invalid entry.
    if (options.Type == SearchType::MatchPartiallyVisible) {
        return FindCoordinatesOfMatchingItems(boardItems, options.ItemType, PartialLevel::OneMustBePartial);
    }

    // One visible and one locked item make 2 and the type stays; a lone visible item makes 1 and
    // the type goes. Looking up a type without locked items adds a zero entry to the map.
    std::erase_if(types, [&](ItemType type) { return census.Visible[type] + census.Locked[type] < 2; });
    if (types.empty()) return std::nullopt;
    if (options.Type == SearchType::FindCertainItem) {
        // If the sought type cannot be paired, the first remaining type takes its place.
        const ItemType sought = std::ranges::count(types, options.ItemType) > 0 ? options.ItemType : types.front();
        return FindCoordinatesOfMatchingItems(boardItems, sought, PartialLevel::PrioritizePartials);
    }

    std::vector<ItemType> unlocking = types;
    std::erase_if(unlocking, [&](ItemType type) { return census.Locked[type] == 0; });
    if (unlocking.empty())
        return FindCoordinatesOfMatchingItems(boardItems, AnyOf(types), PartialLevel::BothMustBeVisible);
    return FindCoordinatesOfMatchingItems(boardItems, AnyOf(unlocking), PartialLevel::OneMustBePartial);
}

Pair FindCoordinatesOfMatchingItems(const BoardGrid& boardItems, ItemType itemTypeToSeek, PartialLevel partialLevel) {
    std::vector<Coordinate> visible;
    std::vector<Coordinate> locked;
    ForEachItem(boardItems, [&](const MergeItem& item, Coordinate cell) {
        if (item.ItemType() != itemTypeToSeek || item.Bubble().IsInsideBubble()) return;

        if (item.IsItemVisible()) visible.push_back(cell);
        if (item.IsItemLocked()) locked.push_back(cell);
    });

    // This must be worked out before the resizing, after which neither list is empty.
    const bool hasBothKinds = !visible.empty() && !locked.empty();
    // Resizing cuts the list to its first two cells or pads it, so the indices below always exist.
    // A single visible cell (1, 2) with no locked one gives (1, 2) and Invalid under
    // PrioritizePartials.
    visible.resize(2, Coordinate::Invalid);
    locked.resize(1, Coordinate::Invalid);
    const bool usesLocked = partialLevel == PartialLevel::OneMustBePartial ||
                            (partialLevel == PartialLevel::PrioritizePartials && hasBothKinds);
    return usesLocked ? Pair{locked[0], visible[0]} : Pair{visible[0], visible[1]};
}

} // namespace MergePairFinder
} // namespace Client
