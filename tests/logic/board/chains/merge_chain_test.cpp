/*
 * These tests pin how merge chains, merge mechanics and timed boards come out of sheet rows and
 * behave afterwards. Rows are written as Source structs, turned into config data by ToConfigData,
 * and then queried, written to bytes or put to use on items. The fixture supplies the config, the
 * board, the context and the start time. Items have to be defined before the first one is made,
 * because making one finishes the config. Expected values are literal, so a change to the
 * catalogue or to the wire form shows up here.
 */
#include "logic/board/behaviours/activation.h"
#include "logic/board/chains/codex_info.h"
#include "logic/board/chains/merge_chain_catalogue.h"
#include "logic/board/timed_merge_board.h"
#include "logic/config/build/configuration_resolver.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/logic/board/board_test.h"

namespace GameLogic {
namespace {

using MergeChainTest = MergeBoardTest;

// Searches the whole catalogue by the text of the key and returns a copy of the first match. An
// unknown id throws, so a misspelt name ends the test instead of passing an empty chain to the
// expectations.
MergeChainDefinition Catalogued(std::string_view id) {
    for (const MergeChainDefinition& chain : MergeChainDefinitions::AllDefinition()) {
        if (chain.ConfigKey.Value() == id) return chain;
    }
    throw KeyNotFoundException(std::string(id));
}

TEST_F(MergeChainTest, LevelsAreFoundAmongAlternativesButAFallbackListHidesThem) {
    // A level is the index plus one, so Bottle_03 at index 2 has level 3. An item outside the
    // chain has index -1.
    EXPECT_EQ(Catalogued("Bottle").GetItemLevel(Bottle_03), 3);
    EXPECT_EQ(Catalogued("Bottle").GetItemIndex(Drawer_01), -1);
    // The level is the position in the chain and not the number in the item's name: PoolToys_19
    // sits at level 12.
    EXPECT_EQ(Catalogued("PoolToys").GetItemLevel(PoolToys_19), 12);
    EXPECT_EQ(Catalogued("FoodMixer").ItemTypes(), (std::vector{FoodMixer_01, FoodMixer_10}));
    // Booster has a fallback list. Its members are found by index, while Booster_02 gives -1, the
    // same answer as for a stranger to the chain.
    EXPECT_EQ(Catalogued("Booster").GetItemIndex(BoosterActivated_02), 1);
    EXPECT_EQ(Catalogued("Booster").GetItemIndex(Booster_02), -1);
    EXPECT_EQ(Catalogued("Tools").Last(), Tools_10);
    // The position has to lie inside the chain. Asking for 10 throws instead of returning None or
    // the last item.
    EXPECT_THROW(Catalogued("Tools").GetItem(10), ArgumentOutOfRangeException);
    // A chain without levels has no first item, so callers must know that a chain is filled before
    // they ask for one.
    EXPECT_THROW(MergeChainDefinition().First(), InvalidOperationException);
}

TEST_F(MergeChainTest, TheCatalogueNamesOnlyItemsThatExist) {
    // Exact sizes make an added or lost chain visible. Whoever changes the catalogue on purpose
    // has to change these numbers too.
    EXPECT_EQ(MergeChainDefinitions::GetMergeChainDefinitions().size(), 226);
    EXPECT_EQ(MergeChainDefinitions::GetTestChainDefinitions().size(), 38);
    for (const MergeChainDefinition& chain : MergeChainDefinitions::AllDefinition()) {
        // The key is printed on failure, since the loop runs over all chains and the type alone
        // would not tell which one is at fault.
        for (const ItemType type : chain.ItemTypes()) EXPECT_TRUE(IsDefined(type)) << chain.ConfigKey.Value();
    }
}

TEST_F(MergeChainTest, ASheetRowLeavesWhatItLacksNull) {
    // A semicolon inside an entry separates alternatives of one level. The two entries therefore
    // give two levels, the first with one item and the second with a list of two, although three
    // items are named.
    const MergeChainDefinition chain =
        MergeChainSource{.ConfigKey = MergeChainId::FromString("B"), .Item = {"Bottle_01", "Bottle_02;Bottle_03"}}
            .ToConfigData();
    // The whole buffer is compared, so a changed order of members, or an absent value written as
    // an empty one, fails the test.
    const std::vector<uint8_t> expected{0x0F, 0x02,                                     // present
                                        0x0C, 0x02, 0x02, 'B',                          // key
                                        0x12, 0x04, 0x04, 0x0E,                         // two levels:
                                        0x02, 0x02, 0x02, 0x3C, 0x11,                   //   one item
                                        0x04, 0x12, 0x02, 0x04, 0x02, 0x3E, 0x40, 0x11, //   a list of two
                                        0x12, 0x06, 0x01, 0x0C, 0x08, 0x01, 0x0C, 0x0A,
                                        0x01, // no fallback list, category or rewards
                                        0x11};
    EXPECT_EQ(VantSerialization::SerializeTagged<MergeChainDefinition>(chain, VantSerializationFlags::IncludeAll),
              expected);
}

TEST_F(MergeChainTest, APositionWithoutADiscoveryRewardGivesAnEmptyOne) {
    DefaultConfigurationResolver resolver(Config());
    const CodexDiscoveryRewardInfo rewards =
        CodexDiscoveryRewardSource{.ConfigKey = CodexDiscoveryRewardId::FromString("R"),
                                   .CompletionRewardType = "Currency",
                                   .CompletionRewardId = "Coins",
                                   .CompletionRewardAmount = 9,
                                   .RewardType = {"Currency"},
                                   .RewardId = {"Coins"},
                                   .RewardAmount = {5}}
            .ToConfigData(resolver);
    // A default chain refers to no reward row. Both getters then answer with an EmptyReward, so
    // the caller gets a reward object in either case.
    MergeChainDefinition chain;
    EXPECT_TRUE(chain.GetDiscoveryCompletionReward().As<EmptyReward>());
    EXPECT_TRUE(chain.GetDiscoveryReward(0).As<EmptyReward>());

    // From here on the chain refers to a row with one reward per position and a completion reward.
    // The row is declared before the chain and so outlives it.
    chain.DiscoveryRewardRef = VantRef<CodexDiscoveryRewardInfo>::FromItem(rewards);
    EXPECT_FALSE(chain.GetDiscoveryCompletionReward().As<EmptyReward>());
    EXPECT_FALSE(chain.GetDiscoveryReward(0).As<EmptyReward>());
    // The row holds a single reward, at position 0. Positions -1 and 1 lie just outside on either
    // side and give an EmptyReward instead of throwing.
    EXPECT_TRUE(chain.GetDiscoveryReward(-1).As<EmptyReward>());
    EXPECT_TRUE(chain.GetDiscoveryReward(1).As<EmptyReward>());
}

TEST_F(MergeChainTest, ACollectionMatchesBothWaysAndPrefersTheDraggedOrder) {
    // The three lists are read as columns: dragged item, target, product. Row one is Bottle_01 on
    // Bottle_02 for Vase_01. Rows two and three hold the same pair in both orders, with Vase_02
    // and Vase_03 as products.
    const auto features =
        From(MergeFeaturesCollectionSource{{.ResultVisibility = Visible},
                                           {Bottle_01, Bottle_01, Bottle_03},
                                           {Bottle_02, Bottle_03, Bottle_01},
                                           {"Constant;;Vase_01;1", "Constant;;Vase_02;1", "Constant;;Vase_03;1"}});
    // Each bottle gets the mechanic, because productOf takes it from the dragged item, and each
    // bottle is dragged at least once. The vases need definitions as well, since they are made as
    // products.
    for (const ItemType type : {Bottle_01, Bottle_02, Bottle_03}) Define(type, {.Merge = features});
    for (const ItemType type : {Vase_01, Vase_02, Vase_03}) Define(type);
    // Merge is called only after CanMerge has agreed. None stands for a refused pair.
    const auto productOf = [&](ItemType source, ItemType target) {
        const MergeItem a = Make(source);
        const MergeItem b = Make(target);
        const IMergeMechanic& mechanic = *a.Definition().MergeFeatures->Mechanic;
        return mechanic.CanMerge(a, b) ? mechanic.Merge(a, b, Start, Context)->ItemType() : None;
    };

    EXPECT_EQ(productOf(Bottle_01, Bottle_02), Vase_01);
    // No row has Bottle_02 dragged onto Bottle_01, so the row with the reversed order answers.
    EXPECT_EQ(productOf(Bottle_02, Bottle_01), Vase_01);
    EXPECT_EQ(productOf(Bottle_01, Bottle_03), Vase_02);
    // Here both orders have a row. The exact one wins, so this gives Vase_03, while the opposite
    // drag above gives Vase_02.
    EXPECT_EQ(productOf(Bottle_03, Bottle_01), Vase_03);
    EXPECT_EQ(productOf(Bottle_01, Bottle_01), None);
    // The same ordered pair may appear once only. A reversed pair is a different key, which is why
    // the collection above is accepted.
    EXPECT_THROW(MergeCollection({{Vase_01, Vase_02, nullptr}, {Vase_01, Vase_02, nullptr}}), DuplicateKeyException);
}

TEST_F(MergeChainTest, TheFlagsOfTheCollectionSheetLandCrosswise) {
    const auto same = From(MergeFeaturesSameSource{{.FlushStorage = true}});
    const auto collection = From(MergeFeaturesCollectionSource{{.FlushStorage = true}});
    // Both kinds of mechanic share a base that holds these settings, so one cast serves for both.
    // The tuple order is FlushStorage, ResetTimers, ResultVisibility.
    const auto settingsOf = [](const MergeFeatures& features) {
        const auto& mechanic = Cast<BaseMergeMechanic>(*features.Mechanic);
        return std::tuple(mechanic.FlushStorage, mechanic.ResetTimers, mechanic.ResultVisibility);
    };
    // Neither row names a visibility, so the last element is the default that a row gets from
    // leaving it out.
    EXPECT_EQ(settingsOf(*same), std::tuple(true, false, HiddenWithPartiallyVisibleInside));
    EXPECT_EQ(settingsOf(*collection), std::tuple(false, true, HiddenWithPartiallyVisibleInside));
    EXPECT_FALSE(same->AdditionalSpawnProducer);
}

TEST_F(MergeChainTest, AMechanicMayRestartTheTimersAndEmptyTheStorages) {
    // The drawers share the same activation rules, so any difference between the results comes
    // from the merge features of the item that was upgraded.
    const auto tappable = MakeShared<ActivationFeatures>(Tappable(Always(None)));
    Define(Drawer_01, {.Merge = MakeShared<MergeFeatures>(false, false, Always(Drawer_03)), .Activation = tappable});
    Define(Drawer_02, {.Merge = MakeShared<MergeFeatures>(true, true, Always(Drawer_03)), .Activation = tappable});
    Define(Drawer_03, {.Activation = tappable});
    // The item lives from the start to second 10 and is upgraded at second 15. The two times
    // differ so that a kept fill start can be told from a restarted one. The product is read back
    // from the same cell.
    const auto upgrade = [&](ItemType type) {
        Put({0, 0}, type);
        UpdateTo(10);
        Board.UpgradeItem({0, 0}, After(15), Context);
        const Shared<MergeItem> result = Board[{0, 0}];
        return std::pair(result->Activation().GetCurrentAmountInActivationStorage(),
                         result->Activation().GetStartTimeOfActivationStorageFill());
    };
    // Drawer_01 has both flags off: the 2 stored uses and the fill start at second 10 pass to the
    // product. Drawer_02 has both on: the storage is empty and filling starts at the moment of the
    // upgrade, second 15.
    EXPECT_EQ(upgrade(Drawer_01), std::pair(2, After(10)));
    EXPECT_EQ(upgrade(Drawer_02), std::pair(0, After(15)));
}

TEST_F(MergeChainTest, ATimedBoardRowTellsANullListFromAnEmptyOne) {
    TimedMergeBoard board;
    board.Id = MergeBoardId::FromString("X");
    board.Duration = VantDuration::FromHours(1);
    // This list is set but empty, while PlayerRequirements is left unset. The two must stay
    // distinct in the bytes and after reading.
    board.CompletesRequirements = RequirementList();
    const std::vector<uint8_t> expected{0x0F, 0x02,                                           // present
                                        0x0C, 0x02, 0x02, 'X',                                // id
                                        0x10, 0x04, 0x02, 0x02, 0x80, 0xBA, 0xB7, 0x03, 0x11, // an hour
                                        0x0C, 0x06, 0x01, 0x12, 0x08, 0x01, 0x02, 0x0A, 0x01, // nulls
                                        0x12, 0x0C, 0x00, 0x0E,                               // an empty list
                                        0x11};
    EXPECT_EQ(VantSerialization::SerializeTagged(board, VantSerializationFlags::IncludeAll), expected);

    // Reads the literal bytes and not the writer's output, so that a matching mistake in writer
    // and reader could not cancel out.
    const auto read =
        VantSerialization::DeserializeTagged<TimedMergeBoard>(expected, VantSerializationFlags::IncludeAll);
    EXPECT_EQ(read->PlayerRequirements, nullptr);
    EXPECT_EQ(read->CompletesRequirements, RequirementList());
    EXPECT_EQ(read->Duration, VantDuration::FromHours(1));
}

TEST_F(MergeChainTest, ATimedBoardMustNameAGenerator) {
    TimedMergeBoard board = TimedMergeBoardSource{.Id = MergeBoardId::LegacyEventOrrith,
                                                  .GeneratorId = MergeBoardGeneratorId::FromString("OrrithType")}
                                .ToConfigData();
    EXPECT_NO_THROW(board.Validate(Config()));
    // The row has no requirement columns, yet the getter gives an empty list that can be walked
    // without a null check.
    EXPECT_EQ(board.Requirements(), RequirementList());

    // The id is changed after validation, so the lookup inside GenerateBoard has to notice the
    // unknown generator itself. The message names both the board and the generator.
    board.GeneratorId = MergeBoardGeneratorId::FromString("Maze");
    EXPECT_THAT([&] { board.GenerateBoard(Context, Config(), Start); },
                testing::ThrowsMessage<InvalidOperationException>(
                    "Timed merge board [id=OrrithEvent] references non-existing generator [id=Maze]"));

    // The type column leads; shorter columns give empty texts and 0.
    board =
        TimedMergeBoardSource{
            .RequirementType = {"Level", "Level"}, .RequirementAmount = {3}, .CompleteRequirementType = {"IsDeveloper"}}
            .ToConfigData();
    // An assertion that stops the test, because the next lines index both elements. The two types
    // give two requirements, although just one amount is present: the first gets 3 and the second
    // 0.
    ASSERT_EQ(board.Requirements().size(), 2);
    EXPECT_EQ(board.Requirements()[0].As<PlayerLevelRequirement>()->Min, 3);
    EXPECT_EQ(board.Requirements()[1].As<PlayerLevelRequirement>()->Min, 0);
    EXPECT_TRUE(board.CompleteRequirements().at(0).As<PlayerIsDeveloperRequirement>());
}

} // namespace
} // namespace GameLogic
