// A seeded player does whatever comes to mind on two boards, of which one is saved and read back all the time.
#include <set>

#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/charges.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/consumable.h"
#include "logic/board/behaviours/consumption_context.h"
#include "logic/board/behaviours/sink.h"
#include "logic/board/behaviours/time_container.h"
#include "logic/board/drop_resolution.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/logic/board/board_test.h"

namespace GameLogic {
namespace {

/// A board with all that it draws from.
struct Game {
    // Both Bytes and SaveAndLoad go through this list, so a member added to Game must be visited
    // here too, or it is neither reloaded nor compared.
    template <class Visitor>
    void ForEachPart(Visitor visit) {
        visit(Board);
        visit(Statistics);
        visit(Distributions);
        visit(Sequences);
        visit(Random);
    }

    template <class Part>
    static std::vector<uint8_t> Write(const Part& part) {
        return VantSerialization::SerializeTagged(part, VantSerializationFlags::Persisted);
    }

    std::vector<std::vector<uint8_t>> Bytes() {
        std::vector<std::vector<uint8_t>> bytes;
        ForEachPart([&](const auto& part) { bytes.push_back(Write(part)); });
        return bytes;
    }

    // Replaces each part by what its own saved form reads back to. The parts are assigned in
    // place, so whatever is not saved ends up at the value that reading gives it.
    void SaveAndLoad(const SharedGameConfig& config) {
        ForEachPart([&]<class Part>(Part& part) {
            auto read =
                VantSerialization::DeserializeTagged<Part>(Write(part), VantSerializationFlags::Persisted, &config);
            // Reading a polymorphic part yields a pointer to it, and reading another yields the
            // value itself, hence the two ways to move it in.
            if constexpr (std::is_polymorphic_v<Part>) {
                part = std::move(*read);
            } else {
                part = std::move(read);
            }
        });
    }

    MergeBoard Board;
    GameLogic::Statistics Statistics;
    WeightedDistributionStates Distributions;
    SpawnFactoryState Sequences;
    RandomPCG Random;
};

// Plays the same random turns on two games and expects them to stay equal. The constructor defines
// a small set of items that feed each other, so that the board keeps changing; UpdateAndPlay runs
// one turn on either game, and the test compares the two after it.
class RandomPlayTest : public MergeBoardTest, public testing::WithParamInterface<uint64_t> {
protected:
    static constexpr int32_t Size = 5;
    static constexpr int32_t NumTurns = 1500;
    static constexpr std::array Supplies{Bottle_04,
                                         Bottle_04,
                                         Bottle_05,
                                         Drawer_01,
                                         Drawer_01,
                                         Tree_01,
                                         Flower_01,
                                         RedBox_01,
                                         BrownChest_01,
                                         Booster_01,
                                         Cow_01,
                                         Wood_03,
                                         PrototypeScissors_01,
                                         PrototypeRecharger_01,
                                         LevelUpBooster_01,
                                         DustRemover_01};

    RandomPlayTest() {
        const auto into = [](ItemType type) { return MakeShared<MergeFeatures>(false, false, Always(type)); };
        // Both drawers draw from this one distribution, Drawer_01 after the two scripted
        // Bottle_05, so a tap on one affects what the other gives next.
        const auto controlled = MakeShared<ControlledRandomProducer>(
            RollHistoryType::Activation, Drawer_01, Odds{{Bottle_04, 6}, {Flower_01, 2}, {None, 1}, {RedBox_01, 1}});
        const auto scripted = MakeShared<PrefixProducer>("intro", std::vector{Bottle_05, Bottle_05}, controlled);
        // Drawer_02 wears out after 3 cycles and then leaves Tree_01 or nothing, at even odds.
        ActivationFeatures wearsOut = Tappable(controlled, /*cycles=*/3);
        wearsOut.DecayAfterLastCycleProducer = OneOf({{Tree_01, 1}, {None, 1}});

        // The bottle chain ends at Bottle_06, which has no merge. Trees, red boxes, drawers and
        // decaying flowers bring new Bottle_04, so the chain is fed from inside the board as well.
        Define(Bottle_04, {.Merge = into(Bottle_05)});
        Define(Bottle_05, {.Merge = into(Bottle_06), .Bubble = Bubbling(60, Flower_01)});
        Define(Bottle_06, {.Bubble = Bubbling(60, None)});
        Define(Drawer_01, {.Merge = into(Drawer_02), .Activation = MakeShared<ActivationFeatures>(Tappable(scripted))});
        Define(Drawer_02, {.Activation = MakeShared<ActivationFeatures>(wearsOut)});
        Define(Tree_01, {.Spawn = Spawning(OneOf({{Bottle_04, 3}, {None, 1}}), 2), .Decay = Decaying(90, None)});
        Define(Flower_01, {.Decay = Decaying(20, Bottle_04)});
        Define(RedBox_01, {.Merge = into(BrownChest_01), .Chest = Holding({Bottle_04, None, Flower_01})});
        Define(BrownChest_01, {.Chest = Holding({Bottle_05}, /*openSeconds=*/30)});
        Define(Booster_01, {.Decay = Decaying(120, None), .Booster = Boosting(0.5F)});
        // At 1 point for each Bottle_04, two of them reach the final score of 2 and earn a
        // Drawer_02.
        Define(Cow_01,
               {.Sink = From(SinkFeaturesSource{
                    .FactoryType = "Simple", .Scores = {"Bottle_04;1"}, .Reward = Drawer_02, .FinalScore = 2})});

        const auto tool = [](std::string logic) {
            return From(ConsumableFeaturesSource{.LogicType = std::move(logic)});
        };
        AddChain(Config(), "Wood", {Wood_01, Wood_02, Wood_03});
        Define(PrototypeScissors_01,
               {.Consumable = tool("Scissors"), .Charges = From(ChargesFeaturesSource{.InitialCharges = 2})});
        Define(PrototypeRecharger_01, {.Consumable = tool("Recharger"),
                                       .TimeContainer = From(TimeContainerFeaturesSource{.InitialTime = Seconds(15)})});
        Define(LevelUpBooster_01, {.Consumable = tool("LevelUp")});
        Define(DustRemover_01, {.Consumable = tool("DustRemoval")});
    }

    /// `dice` is a copy, so that both games make the same choices.
    MergeBoardActs PlayTurn(Game& game, RandomPCG dice, VantTime now) {
        // What the board draws comes from the game's own Random, while the dice decide only what
        // the player does. The two streams stay separate, and the game's one is part of the
        // comparison.
        GenerationContext context(game.Statistics, game.Distributions, game.Sequences, game.Random, Config());
        MergeBoard& board = game.Board;
        const Coordinate cell = board.GetCoord(dice.NextInt(Size * Size));
        const Shared<MergeItem> item = board[cell];

        // Out of 13: 2 place a supply, 3 tap, 4 drag, and selling, speeding up, levelling up and
        // disturbing timers get 1 each. The cell is picked without a look at what it holds, so
        // pointless moves are part of the play.
        switch (dice.NextInt(13)) {
            case 0:
            case 1: {
                const ItemDefinition& supply = Definition(dice.Choice(Supplies));
                const ItemVisibility visibility = dice.NextBool() ? Visible : dice.Choice(EnumValues<ItemVisibility>());
                board.TryToPlaceRewardOrBoughtItemToBoard(cell, supply, context, now, visibility, false);
                return {};
            }
            case 2: return board.ProcessSellForCoordinate(Config(), cell, now);
            case 3: return board.ProcessSpeedUpForCoordinate(dice.Choice(board.FindAllActivableAndVisibleItems()), now);
            case 4: return board.ProcessLevelUpItem(cell, now, context);
            case 5:
            case 6:
            case 7: return item ? Tap(board, cell, now, context) : MergeBoardActs();
            case 8: DisturbTimers(board, dice, now); return {};
            default: {
                // The NextBool call is skipped on an empty cell, so the later choices depend on
                // the board. Half of the drags from an item aim at its own type, since a random
                // cell would rarely give a merge.
                const bool seeksATwin = item && dice.NextBool();
                const Coordinate target = seeksATwin
                                              ? dice.Choice(board.FindAllCoordinatesOfCertainItemType(item->ItemType()))
                                              : board.GetCoord(dice.NextInt(Size * Size));
                return Drag(board, cell, target, now, context);
            }
        }
    }

    static void DisturbTimers(MergeBoard& board, RandomPCG dice, VantTime now) {
        // Unpausing has 4 chances in 6 against 1 for pausing, so timers do not stand still for
        // long.
        switch (dice.NextInt(6)) {
            case 0: return board.PauseBoardItems();
            case 1: return board.SkipGameTime(Seconds(dice.NextInt(30)), now);
            default: return board.UnpauseBoardItems();
        }
    }

    static MergeBoardActs Tap(MergeBoard& board, Coordinate cell, VantTime now, IGenerationContext& context) {
        const Shared<MergeItem> item = board[cell];
        // The order matters: a boxed, locked or bubbled item is dealt with as such first, and its
        // chest or activation gets the tap only when none of these applies.
        if (item->IsItemInBox()) return board.ProcessUnboxItemForCoordinate(cell, now);
        if (item->IsItemLocked()) return board.ProcessUnlockItemForCoordinate(cell, now);
        if (item->Bubble().IsInsideBubble()) return board.ProcessBubbleClickForCoordinate(cell, now);
        if (!item->Chest().IsChest()) return board.ProcessActivationForCoordinate(cell, now, context);
        if (item->Chest().CanBeOpened()) item->Chest().StartChestOpen(now);
        return board.ProcessChestClickForCoordinate(cell, now, context);
    }

    static MergeBoardActs Drag(MergeBoard& board, Coordinate from, Coordinate to, VantTime now,
                               IGenerationContext& context) {
        // Progress is new for each drag and not part of Game, so nothing it records carries over
        // to the next turn.
        ProgressState progress;
        ConsumptionContext use(board, progress, context);
        const size_t numItems = board.GetAllMergeItems().size();
        // ResolveDrop decides what the drop means, and the branches carry it out. Those that may
        // use up or create items return early; the rest must leave the number of items as it was.
        switch (ResolveDrop(board, from, to, Coordinate::Invalid, use).Result) {
            case MergeResult::Consumed: return board.ProcessConsumeIn(from, to, now, use);
            case MergeResult::SinkEats: return board.ProcessSinkIn(from, to, now, context);
            case MergeResult::MergeHappens:
                return board.ProcessMerge(from, to, now, AllSeen, true, FullChance, context);
            case MergeResult::Move: board.ProcessMove(from, to, now); break;
            case MergeResult::Swap: board.ProcessSwap(from, to, now); break;
            case MergeResult::Nothing:
            case MergeResult::InvalidPosition: break;
        }
        // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and this
        // method returns acts.
        EXPECT_EQ(board.GetAllMergeItems().size(), numItems);
        return {};
    }

    MergeBoardActs UpdateAndPlay(Game& game, RandomPCG dice, VantTime now) {
        GenerationContext context(game.Statistics, game.Distributions, game.Sequences, game.Random, Config());
        MergeBoardActs acts = game.Board.Update(now, context);
        return AddAll(acts, PlayTurn(game, dice, now));
    }
};

TEST_P(RandomPlayTest, ABoardThatIsReadBackGoesOnLikeTheOriginal) {
    Definition(Bottle_04);
    Game original{.Board = {MergeBoardId::Garage, Size, Size, Start}};
    Game reloaded{.Board = {MergeBoardId::Garage, Size, Size, Start}};
    RandomPCG player(GetParam());
    VantTime now = Start;
    std::set<BoardStepResult> steps;

    for (int32_t turn = 0; turn < NumTurns; ++turn) {
        SCOPED_TRACE(turn);
        // Steps of 0 to 3999 ms average about 2 s, so 1500 turns cover some 50 minutes of game
        // time.
        now += Millis(player.NextInt(4000));
        const RandomPCG dice(player.NextULong());
        // Reloading before each turn makes a loss in saving show up close to where it happens, in
        // the acts or bytes of that turn.
        reloaded.SaveAndLoad(Config());

        const MergeBoardActs acts = UpdateAndPlay(original, dice, now);
        ASSERT_EQ(Describe(UpdateAndPlay(reloaded, dice, now)), Describe(acts));
        // Catches what no act reports, such as a generator that made one draw more.
        ASSERT_EQ(reloaded.Bytes(), original.Bytes());

        std::set<const MergeItem*> seen;
        // No item may sit in two cells: inserting the same pointer again gives false.
        for (const auto& item : original.Board.GetAllMergeItems()) ASSERT_TRUE(seen.insert(item.Get()).second);
        for (const MergeBoardAct& act : acts) steps.insert(act.BoardStepResult);
    }

    using enum BoardStepResult;
    // Guards the play itself: each seed must reach all 12 kinds of step, or equality would say
    // little about the missing one. A change to the items or the chances above can fail here.
    EXPECT_THAT(steps, testing::IsSupersetOf({AutoSpawned, AutoDecayed, ManualSpawned, ManualDecay,
                                              BoardStepResult::Merge, Transform, BubbleDecay, Sold, BecameVisible,
                                              SpeedUpItem, LevelUpItem, Consumed}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Values(1, 2, 3));

} // namespace
} // namespace GameLogic
