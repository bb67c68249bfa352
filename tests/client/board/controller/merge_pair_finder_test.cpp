/*
 * Checks which two cells the search for a merge suggestion picks. Put fills a 7 by 9 board from
 * the player's config, and Find runs the search over its items with optional search options and
 * banned types.
 */
#include "client/board/controller/merge_pair_finder.h"

#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "tests/support/logic/sample_game.h"

namespace Client {
namespace {

using namespace GameLogic;
using MergePairFinder::Pair;
using enum ItemType;
using enum ItemVisibility;

class MergePairFinderTest : public SampleGameTest {
protected:
    void Put(Coordinate cell, ItemType type, ItemVisibility visibility = Visible, bool inBubble = false) {
        GenerationContext context(Player());
        _board.AddItem(cell, *Player().Config().LookupItem(type), context, {}, visibility, inBubble);
    }

    std::optional<Pair> Find(SearchOptions options = {}, const SearchOptions::ItemTypes& banned = {}) const {
        return MergePairFinder::FindSuggestion(_board.GetBoardItems(), options, banned);
    }

private:
    MergeBoard _board{MergeBoardId::Garage, 7, 9, {}};
};

TEST_F(MergePairFinderTest, LockedHiddenBubbledAndBannedItemsMakeNoPair) {
    Put({0, 0}, Wood_01);
    // Each type fails for its own reason: only one Wood_01 is free, both Tools_01 are locked, and
    // Flower_01 is banned.
    Put({1, 0}, Wood_01, HiddenWithVisibleInside);
    Put({2, 0}, Wood_01, Visible, true);
    Put({0, 1}, Tools_01, PartiallyVisible);
    Put({1, 1}, Tools_01, PartiallyVisible);
    Put({0, 2}, Flower_01);
    Put({1, 2}, Flower_01);

    EXPECT_EQ(Find({}, {Flower_01}), std::nullopt);
    EXPECT_EQ(Find({SearchType::FindCertainItem, Wood_01}, {Flower_01}), std::nullopt);
}

TEST_F(MergePairFinderTest, ScansByColumnsAndPrefersFreeingALockedItem) {
    // Column 1 is scanned before column 2, so {2, 0} loses although it has the lowest y.
    for (const Coordinate cell : {Coordinate{2, 0}, {1, 3}, {1, 5}}) Put(cell, Wood_01);
    const Pair wood{{{1, 3}, {1, 5}}};
    EXPECT_EQ(Find(), wood);

    Put({3, 3}, Tools_01);
    // Of the two locked Tools_01, {5, 8} wins over {6, 0} because its column comes first.
    Put({6, 0}, Tools_01, PartiallyVisible);
    Put({5, 8}, Tools_01, PartiallyVisible);
    const Pair tools{{{5, 8}, {3, 3}}};
    // Repeating the search shows that the choice does not vary between calls.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(Find(), tools);

    EXPECT_EQ(Find({SearchType::FindCertainItem, Tools_01}), tools);
    // No Flower_01 is on the board, and the search then falls back to the wood pair, not the
    // tools.
    EXPECT_EQ(Find({SearchType::FindCertainItem, Flower_01}), wood);
    // No Wood_01 is partially visible, so the first cell stays Invalid and the second is the first
    // free one in scan order.
    EXPECT_EQ(Find({SearchType::MatchPartiallyVisible, Wood_01}), (Pair{{Coordinate::Invalid, {1, 3}}}));
}

} // namespace
} // namespace Client
