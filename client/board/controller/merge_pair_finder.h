// Chooses two items of a board that can be merged. It only reads, and never draws from the rules' generators.
#pragma once

#include <array>
#include <optional>
#include <set>

#include "logic/board/board_grid.h"

namespace Client {

enum class SearchType { Random, MatchPartiallyVisible, FindCertainItem };
enum class PartialLevel { BothMustBeVisible, OneMustBePartial, PrioritizePartials };

struct SearchOptions {
    using ItemTypes = std::set<GameLogic::ItemType>;

    SearchType Type = SearchType::Random;
    /// What the modes other than `Random` seek.
    GameLogic::ItemType ItemType = GameLogic::ItemType::None;

    /// The items that the game's hints leave alone, such as those that a goal wants as they are.
    static const ItemTypes& GetBannedSearchItems();
    static void SetBannedSearchItems(ItemTypes itemTypes);
};

namespace MergePairFinder {

/// A locked item comes first. An entry that was not found is `Coordinate::Invalid`.
using Pair = std::array<GameLogic::Coordinate, 2>;

/// `Random` gives a whole pair or none, and prefers one that frees a locked item.
std::optional<Pair> FindSuggestion(const GameLogic::BoardGrid& boardItems, SearchOptions options,
                                   const SearchOptions::ItemTypes& bannedSearchItems);
Pair FindCoordinatesOfMatchingItems(const GameLogic::BoardGrid& boardItems, GameLogic::ItemType itemTypeToSeek,
                                    PartialLevel partialLevel);

} // namespace MergePairFinder
} // namespace Client
