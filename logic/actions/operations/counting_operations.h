// Counts and takes items across several boards. Only visible items outside bubbles count, and the order of the boards
// decides whose items are taken first.
#pragma once

#include <span>
#include <utility>

#include "logic/vocabulary.h"
#include "sdk/core/function_ref.h"

namespace GameLogic::MasterFunctions {

using Boards = std::span<const Ptr<MergeBoard>>;
using ItemAmounts = std::span<const std::pair<Ptr<const ItemDefinition>, int32_t>>;
/// Whether the first item is to be taken before the second.
using ItemOrder = FunctionRef<bool(const MergeItem&, const MergeItem&)>;

/// A null board holds nothing.
int32_t CountVisibleItemTypes(Boards boards, ItemType type);
std::vector<int32_t> CountItemsInBoards(Boards boards, const std::vector<ItemType>& types);
bool HasVisibleItemTypes(Boards boards, ItemType type, int32_t amount);

// Each requirement is tested on its own, so two of one type count the same items.
bool AllItemsCanBeFoundFromBoards(Boards boards, const std::vector<ItemType>& types,
                                  const std::vector<int32_t>& amounts);
bool AllItemsCanBeFoundFromBoards(Boards boards, ItemAmounts items);

/// Column by column, and as many as there are.
void RemoveItemsFromBoards(Boards boards, const std::vector<ItemType>& types, const std::vector<int32_t>& amounts,
                           VantTime now);
/// The order applies within each board.
void RemoveItemsFromBoards(Boards boards, ItemAmounts items, ItemOrder order, VantTime now);

// These take nothing unless all can be found.
bool TryToUseRequirements(const std::vector<ItemType>& types, const std::vector<int32_t>& amounts, VantTime now,
                          Boards boards);
bool TryToUseRequirements(Boards boards, ItemAmounts items, ItemOrder order, VantTime now);

} // namespace GameLogic::MasterFunctions
