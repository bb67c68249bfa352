#include "logic/actions/operations/counting_operations.h"

#include <algorithm>

#include "logic/board/behaviours/bubble.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"

namespace GameLogic::MasterFunctions {
namespace {

constexpr bool WithoutBubbles = false;

std::vector<PlacedItem> FindInOrder(const MergeBoard& board, ItemType type, ItemOrder order) {
    const auto counts = [type](const MergeItem& item) {
        return item.ItemType() == type && item.IsItemVisible() && !item.Bubble().IsInsideBubble();
    };
    std::vector<PlacedItem> found = board.FindItems(counts).ToVector();
    std::stable_sort(found.begin(), found.end(),
                     [&](const PlacedItem& a, const PlacedItem& b) { return order(*a.Item, *b.Item); });
    return found;
}

} // namespace

int32_t CountVisibleItemTypes(Boards boards, ItemType type) {
    int32_t count = 0;
    for (const Ptr<MergeBoard> board : boards) {
        if (board) count += board->CountVisibleItemsOfType(type, WithoutBubbles);
    }
    return count;
}

std::vector<int32_t> CountItemsInBoards(Boards boards, const std::vector<ItemType>& types) {
    std::vector<int32_t> counts;
    for (const ItemType type : types) counts.push_back(CountVisibleItemTypes(boards, type));
    return counts;
}

bool HasVisibleItemTypes(Boards boards, ItemType type, int32_t amount) {
    return CountVisibleItemTypes(boards, type) >= amount;
}

bool AllItemsCanBeFoundFromBoards(Boards boards, const std::vector<ItemType>& types,
                                  const std::vector<int32_t>& amounts) {
    for (size_t i = 0; i < types.size(); ++i) {
        if (!HasVisibleItemTypes(boards, types[i], amounts.at(i))) return false;
    }
    return true;
}

bool AllItemsCanBeFoundFromBoards(Boards boards, ItemAmounts items) {
    return std::ranges::all_of(
        items, [&](const auto& wanted) { return HasVisibleItemTypes(boards, wanted.first->ConfigKey, wanted.second); });
}

void RemoveItemsFromBoards(Boards boards, const std::vector<ItemType>& types, const std::vector<int32_t>& amounts,
                           VantTime now) {
    for (size_t i = 0; i < types.size(); ++i) {
        int32_t remaining = amounts.at(i);
        for (const Ptr<MergeBoard> board : boards) {
            if (!board) continue;
            while (remaining > 0 && board->FindAndRemoveFirstVisibleItemOfCertainType(types[i], now, WithoutBubbles)) {
                --remaining;
            }
        }
    }
}

void RemoveItemsFromBoards(Boards boards, ItemAmounts items, ItemOrder order, VantTime now) {
    for (auto [definition, remaining] : items) {
        for (const Ptr<MergeBoard> board : boards) {
            if (!board) continue;
            for (const PlacedItem& placed : FindInOrder(*board, definition->ConfigKey, order)) {
                if (remaining <= 0) break;
                board->RemoveItem(placed.Cell, now);
                --remaining;
            }
        }
    }
}

bool TryToUseRequirements(const std::vector<ItemType>& types, const std::vector<int32_t>& amounts, VantTime now,
                          Boards boards) {
    if (!AllItemsCanBeFoundFromBoards(boards, types, amounts)) return false;

    RemoveItemsFromBoards(boards, types, amounts, now);
    return true;
}

bool TryToUseRequirements(Boards boards, ItemAmounts items, ItemOrder order, VantTime now) {
    if (!AllItemsCanBeFoundFromBoards(boards, items)) return false;

    RemoveItemsFromBoards(boards, items, order, now);
    return true;
}

} // namespace GameLogic::MasterFunctions
