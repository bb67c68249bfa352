/*
 * Drops tools on items and checks which targets they refuse, what they do to the board and what
 * they use up. The tool stands at ToolCell and its target, when one is placed, at TargetCell of a
 * board of three by two. Refusal only asks the tool about an item, while Drop carries out the use
 * and returns the steps in order. Charges and contained time live on the tool, which leaves the
 * board when they run out. Items have to be defined before PlaceTool is called.
 */
#include "logic/board/behaviours/consumable.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/charges.h"
#include "logic/board/behaviours/consumption_context.h"
#include "logic/board/behaviours/time_container.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/merge_board.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/exceptions.h"
#include "tests/logic/board/items/item_test.h"

namespace GameLogic {
namespace {

class ConsumableTest : public ItemTest {
protected:
    static constexpr Coordinate ToolCell{0, 0};
    static constexpr Coordinate TargetCell{2, 0};
    static constexpr Coordinate BelowTarget{2, 1};

    ConsumableTest() {
        AddChain(Config(), "Wood", {Wood_01, Wood_02, Wood_03});
        // Its first charge is due four minutes after it is made, which is the waiting time that
        // the recharger test shortens.
        Define(Toolbox_01,
               {.Activation = From(ActivationFeaturesSource{.ProducerType = "Constant",
                                                            .Item = {Wood_01},
                                                            .Weight = {1},
                                                            .PlacementStyle = ActivationPlacementStyle::Near3x3,
                                                            .FirstCycleStartDelay = Minutes(4),
                                                            .HowManyCycles = 1,
                                                            .StorageMax = 1})});
    }

    /// Puts a tool on the board, which ends the definitions.
    MergeItem& PlaceTool(std::string logic, ItemFeatures features = {}, std::vector<std::string> arguments = {}) {
        // The features come by value, so the tool's logic is added to a copy that may already hold
        // charges or a time container.
        features.Consumable = From(ConsumableFeaturesSource{None, std::move(logic), std::move(arguments)});
        Define(DustRemover_01, features);
        return Place(ToolCell, DustRemover_01);
    }

    MergeItem& Place(Coordinate cell, ItemType type, ItemVisibility visibility = Visible) {
        return *Board.AddItem(cell, Definition(type), Context, Start, visibility);
    }

    std::string Refusal(const MergeItem& target) {
        // Reads the tool from the board, so PlaceTool must come first. The target itself needn't
        // be on the board.
        return Board[ToolCell]->Consumable().DoesConsumeWorkWithItem(target, Use).ErrorLocKey;
    }

    std::vector<BoardStepResult> Drop(VantTime time = Start) {
        std::vector<BoardStepResult> steps;
        // Only the kind of each step is kept; cells, items and times are dropped to make the
        // comparison short.
        for (const MergeBoardAct& act : Board.ProcessConsumeIn(ToolCell, TargetCell, time, Use)) {
            steps.push_back(act.BoardStepResult);
        }
        return steps;
    }

    MergeBoard Board{MergeBoardId::Test, 3, 2, Start};
    ProgressState Progress;
    // Built from Board and Progress, so it has to be declared after them: members are initialised
    // in order of declaration.
    ConsumptionContext Use{Board, Progress, Context};
};

using enum BoardStepResult;

TEST_F(ConsumableTest, ScissorsSplitAnItemForOneCharge) {
    PlaceTool("Scissors", {.Charges = From(ChargesFeaturesSource{.InitialCharges = 2})});
    Place(TargetCell, Wood_03);

    // The extra parentheses keep the comma in the braces from splitting the macro's argument.
    EXPECT_EQ(Drop(), (std::vector{Transform, Consumed}));
    EXPECT_EQ(Board[TargetCell]->ItemType(), Wood_02);
    // One Wood_03 becomes two Wood_02: one stays on the target cell and the other takes the free
    // cell between it and the tool.
    EXPECT_EQ((Board[{1, 0}]->ItemType()), Wood_02);
    EXPECT_EQ(Board[ToolCell]->RemainingCharges(), 1);
    // The second use spends the last of the two charges, and the tool disappears.
    Drop();
    EXPECT_TRUE(Board.IsEmpty(ToolCell));
}

TEST_F(ConsumableTest, ScissorsRefuseWhatHasNoLevelBelowOrNoRoom) {
    const auto chainId = MergeChainId::FromString("Booster");
    // One chain with a main list of boosters and a further list of lamps, so that splitting is
    // tried on both.
    Config().MergeChains.Add(MergeChainDefinition(chainId, {Booster_01, Booster_02}, {std::vector{Lamp_01, Lamp_02}}));
    for (const ItemType type : {Booster_01, Booster_02, Lamp_01, Lamp_02}) {
        Define(type).MergeChainRef = VantRef<MergeChainDefinition>::FromKey(chainId);
    }
    PlaceTool("Scissors");

    EXPECT_EQ(Refusal(Make(Toolbox_01)), "MissingMergeChain");
    // Wood_01 is the first of its chain. Lamp_02 and Booster_02 stand second in their lists and
    // are refused all the same, unlike Wood_02.
    for (const ItemType type : {Wood_01, Lamp_02, Booster_02}) EXPECT_EQ(Refusal(Make(type)), "CannotSplitFurther");
    EXPECT_EQ(Refusal(Make(Wood_02, PartiallyVisible)), "WrongVisibility");
    EXPECT_EQ(Refusal(Make(Wood_02, Visible, true)), "InsideBubble");
    EXPECT_EQ(Refusal(Make(Wood_02)), "");
    while (Board.HasEmptySpace()) Place(Board.FindFirstEmptySlot(), Wood_01);
    // Asked again about the same kind of item as before the board was filled, so only the lack of
    // room can explain the refusal.
    EXPECT_EQ(Refusal(Make(Wood_02)), "BoardIsFull");
}

TEST_F(ConsumableTest, ALevelUpRaisesAndDiscoversAnItemBelowTheLastLevel) {
    PlaceTool("LevelUp");
    EXPECT_EQ(Refusal(Make(Wood_03)), "ItemIsMaxLevel");
    EXPECT_EQ(Refusal(Make(Toolbox_01)), "");

    Place(TargetCell, Wood_01);
    // A tool without charges is gone after one use, and the raised item is also marked as
    // discovered.
    EXPECT_EQ(Drop(), (std::vector{LevelUpItem, Transform, Consumed}));
    EXPECT_EQ(Board[TargetCell]->ItemType(), Wood_02);
    EXPECT_TRUE(Progress.HasItemBeenDiscovered(Wood_02));
    EXPECT_TRUE(Board.IsEmpty(ToolCell));
}

TEST_F(ConsumableTest, ALevelUpWithTagsWantsOneOfThem) {
    Define(Lamp_01).Tags = std::vector<std::string>{"B"};
    PlaceTool("LevelUp", {}, {"A", "B"});
    EXPECT_EQ(Refusal(Make(Lamp_01)), "");
    // The key is made by joining all the wanted tags without a separator. Lamp_01 passed with "B"
    // alone.
    EXPECT_EQ(Refusal(Make(Wood_01)), "ExpectedTags_AB");
}

TEST_F(ConsumableTest, ARechargerSpendsOnlyTheTimeThatIsMissing) {
    PlaceTool("Recharger", {.TimeContainer = From(TimeContainerFeaturesSource{.InitialTime = Minutes(7)})});
    EXPECT_EQ(Refusal(Make(Wood_01)), "NotRechargeable");

    const MergeItem& first = Place(TargetCell, Toolbox_01);
    // The toolbox lacks four minutes, so the first drop leaves 3 of 7. By the second its charge is
    // already due and nothing more is spent.
    for (const VantTime time : {Start, After(30)}) { // overdue the second time
        Drop(time);
        EXPECT_EQ(first.Activation().GetNextEstimatedActivationStorageFillStep(), Start);
        EXPECT_EQ(Board[ToolCell]->RemainingTimeContained(), Minutes(3));
    }

    // Takes the cell of the first toolbox, so first must not be read from here on.
    const MergeItem& second = Place(TargetCell, Toolbox_01);
    Drop();
    // Three minutes are left for a wait of four: the charge comes one minute after Start, and the
    // empty tool is removed.
    EXPECT_EQ(second.Activation().GetNextEstimatedActivationStorageFillStep(), Start + Minutes(1));
    EXPECT_TRUE(Board.IsEmpty(ToolCell));
}

TEST_F(ConsumableTest, ADustRemoverAlsoOpensTheBoxesNextToItsTarget) {
    PlaceTool("DustRemoval");
    EXPECT_EQ(Refusal(Make(Wood_01)), "WrongVisibility");
    Place(TargetCell, Wood_01, PartiallyVisible);
    Place(BelowTarget, Wood_01, HiddenWithPartiallyVisibleInside);
    // The target is uncovered first, then the box below it opens by one stage, and only then is
    // the tool used up.
    EXPECT_EQ(Drop(), (std::vector{BecameVisible, BecamePartiallyVisible, Transform, Consumed}));
}

TEST_F(ConsumableTest, AWebRemoverFreesOnlyItsTarget) {
    PlaceTool("WebRemoval");
    Place(TargetCell, Wood_01, PartiallyVisible);
    Place(BelowTarget, Wood_01, HiddenWithPartiallyVisibleInside);
    EXPECT_EQ(Drop(), (std::vector{Transform, Consumed}));
    EXPECT_TRUE(Board[TargetCell]->IsItemVisible());
    // The same layout as for the dust remover, but here the neighbour stays boxed.
    EXPECT_TRUE(Board[BelowTarget]->IsItemInBox());
}

TEST_F(ConsumableTest, ToolsMergeTheirChargesAndTimeByTheProductsRule) {
    const struct {
        ItemType Type;
        // With sources of 30 and 20, rule 0 takes the smaller, 20, rule 1 the larger, 30, and rule
        // 2 the sum, 50. A plain item counts as 0.
        int32_t Rule, Initial, Merged, MergedWithPlainItem;
    } tools[] = {{Tools_01, 0, 30, 20, 0}, {Tools_02, 1, 20, 30, 30}, {Tools_03, 2, 1, 50, 30}};
    for (const auto& tool : tools) {
        Define(tool.Type, {.Charges = From(ChargesFeaturesSource{None, tool.Initial, ChargeMergeBehavior(tool.Rule)}),
                           .TimeContainer = From(TimeContainerFeaturesSource{None, Minutes(tool.Initial),
                                                                             TimeContainerMergeBehavior(tool.Rule)})});
    }
    for (const auto& tool : tools) {
        for (const auto& [target, amount] : {std::pair(Tools_02, tool.Merged), {Wood_01, tool.MergedWithPlainItem}}) {
            // The sources stay the same and only the product changes, so it is the product's rule
            // that applies. Its own initial amount is not added: rule 2 gives 50, not 51.
            const MergeItem merged = Merge(Make(Tools_01), Make(target), tool.Type, Start);
            EXPECT_EQ(merged.RemainingCharges(), amount);
            EXPECT_EQ(merged.RemainingTimeContained(), Minutes(amount));
        }
    }
}

TEST_F(ConsumableTest, AnUnknownLogicIsRefused) {
    EXPECT_THROW(From(ConsumableFeaturesSource{.LogicType = "Hammer"}), InvalidOperationException);
}

} // namespace
} // namespace GameLogic
