// Marks the items that a player has seen on a board as discovered.
#pragma once

#include <span>

#include "logic/vocabulary.h"

namespace GameLogic::MasterFunctions {

void SetItemsDiscoveredBasedOnBoardActs(std::span<const MergeBoardAct> acts, const MergeBoard& board,
                                        ProgressState& progress);
/// Goes by what lies in the act's cell now, which a later act may have replaced.
void SetItemsDiscoveredBasedOnBoardAct(const MergeBoardAct& act, const MergeBoard& board, ProgressState& progress);
/// An item in a bubble counts; one in a box or under a cobweb does not.
void SetRelevantItemsDiscoveredForItemOnBoard(const MergeItem& item, ProgressState& progress);
bool HasPlayerSeenItem(ItemType type, const ProgressState& progress);

} // namespace GameLogic::MasterFunctions
