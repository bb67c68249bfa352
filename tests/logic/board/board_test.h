// The setting of the board tests: a board to put items on, and acts as texts that are easy to compare.
#pragma once

#include <gmock/gmock.h>

#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/booster.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/chains/merge_features.h"
#include "logic/board/merge_board.h"
#include "logic/board/placements/placement.h"
#include "logic/board/producers/producers.h"
#include "sdk/core/text/format.h"
#include "tests/logic/board/items/item_test.h"

namespace GameLogic {

// Gives board tests a garage board of seven by nine, short builders for item features, and a
// textual form of what the board did. A test defines its items with these features, puts them on
// cells and calls UpdateTo, then compares the returned texts. Everything is placed at Start, so
// all times in the texts and arguments count from there.
class MergeBoardTest : public ItemTest {
protected:
    using Cells = std::vector<Coordinate>;
    using Texts = std::vector<std::string>;
    using Odds = std::vector<WeightedItem>;

    static constexpr auto AllSeen = [](ItemType) { return true; };
    static constexpr int32_t FullChance = 100;

    static std::string Describe(Coordinate cell) { return Format("{0},{1}", cell.X, cell.Y); }

    /// "Merge 0,0>1,0 @5000": the step, its cells, its item if any, and the milliseconds since `Start`.
    static Texts Describe(const MergeBoardActs& acts) {
        Texts texts;
        for (const MergeBoardAct& act : acts) {
            std::string text = ToString(act.BoardStepResult) + " " + Describe(act.FromCoordinate);
            // A step that stays in one cell names it once.
            if (act.ToCoordinate != act.FromCoordinate) text += ">" + Describe(act.ToCoordinate);
            if (act.Item) text += " " + ToString(act.Item->ConfigKey);
            // The epoch is written as a word, since as a distance from Start it would be a long
            // number that says nothing.
            const bool isEpoch = act.Timestamp == VantTime::Epoch;
            texts.push_back(text + (isEpoch ? " @epoch" : Format(" @{0}", (act.Timestamp - Start).Milliseconds)));
        }
        return texts;
    }

    // A producer with a single product, for tests where chance should play no part; OneOf is its
    // weighted counterpart.
    static Shared<const IItemSpawner> Always(ItemType type) { return MakeShared<ConstantProducer>(type, 1); }
    static Shared<const IItemSpawner> OneOf(const Odds& odds) { return MakeShared<RandomProducer>(odds); }

    /// Gets one charge every ten seconds, and puts its products beside it.
    static ActivationFeatures Tappable(Shared<const IItemSpawner> producer, int32_t cycles = CycleTiming::Unlimited) {
        return {.ActivationSpawn = std::move(producer),
                .Placement = MakeShared<Clockwise3x3Placement>(),
                .ActivationCycle = MakeShared<ActivationCycle>(10'000, 1, 1, 10'000, 10'000, cycles),
                .StorageMax = 1};
    }

    /// Spawns every ten seconds.
    static Shared<const SpawnFeatures> Spawning(Shared<const IItemSpawner> producer, int32_t storageMax) {
        return MakeShared<SpawnFeatures>(
            SpawnFeatures{.Spawn = std::move(producer),
                          .Placement = MakeShared<CrossShapePlacement>(),
                          .SpawnCycle = MakeShared<SpawnCycle>(10'000, 1, 1, 10'000, 10'000, -1),
                          .StorageMax = storageMax});
    }

    // With Reset, merging into such an item gives it a full new life, whatever its sources had
    // left.
    static Shared<const DecayFeatures> Decaying(int64_t seconds, ItemType into) {
        return MakeShared<DecayFeatures>(
            DecayFeatures::Decaying(Seconds(seconds), Always(into), DecayMergeMode::Reset, true));
    }

    /// Lasts a minute.
    static Shared<const BubbleFeatures> Bubbling(int32_t odds, ItemType burstsInto) {
        return From(
            BubbleFeaturesSource{.BubbleDuration = Minutes(1), .SpawnOdds = odds, .ReplacementItem = burstsInto});
    }

    // Loot comes out in the order of the list, so tests can name the next item. Opening takes no
    // time unless openSeconds is given.
    static Shared<const ChestFeatures> Holding(const std::vector<ItemType>& loot, int64_t openSeconds = 0) {
        return MakeShared<ChestFeatures>(
            ChestFeatures::WithConstantLoot(Seconds(openSeconds), MakeShared<ConstantProducer>(loot)));
    }

    static Shared<const BoosterFeatures> Boosting(float factor, std::vector<ItemType> only = {}) {
        return MakeShared<BoosterFeatures>(
            BoosterFeatures::Boosting(BoostAreaStyle::NearHorizontalAndVertical, factor, std::move(only)));
    }

    // Replaces the board with a new, empty one, so call it before anything is put down.
    void Resize(int32_t width, int32_t height) { Board = MergeBoard(MergeBoardId::Garage, width, height, Start); }

    // Returns the item itself, so a test can go on to change its state, for instance to start a
    // chest.
    Shared<MergeItem> Put(Coordinate cell, ItemType type, ItemVisibility visibility = Visible, bool inBubble = false) {
        return Board.AddItem(cell, Definition(type), Context, Start, visibility, inBubble);
    }

    void FillWith(ItemType type) {
        // The range is asked for once, before the first item goes down.
        for (const Coordinate cell : Board.GetAllEmptySlots()) Put(cell, type);
    }

    // An empty cell holds null and is reported as None, so tests can compare it like any other
    // type.
    ItemType TypeAt(Coordinate cell) const { return Board[cell] ? Board[cell]->ItemType() : None; }
    // The seconds count from Start, not from the previous update, so successive calls need growing
    // numbers to move time forward.
    Texts UpdateTo(int64_t seconds) { return Describe(Board.Update(After(seconds), Context)); }

    MergeBoard Board{MergeBoardId::Garage, 7, 9, Start};
};

} // namespace GameLogic
