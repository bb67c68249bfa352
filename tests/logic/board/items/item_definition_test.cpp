/*
 * The tests follow item definitions from sheet text to working items and through the wire form.
 * Parse turns CSV into a source row, ToConfigData turns that into features or a definition, and
 * the serializer writes and reads it. A MergeItem is then made from the result and asked about its
 * behaviours. Other tests compare literal bytes, so they fix the order of members and the
 * difference between an absent member and a null one.
 */
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/booster.h"
#include "logic/board/behaviours/consumable.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/behaviours/sink.h"
#include "logic/board/placements/placement.h"
#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/config/sheets/spreadsheet_library_parser.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/logic/board/items/item_test.h"

namespace GameLogic {
namespace {

using namespace VantSerialization;

class ItemDefinitionTest : public ItemTest {
protected:
    // Writing and reading use the same flags, so that both sides agree on which members are
    // included.
    static constexpr VantSerializationFlags Flags = VantSerializationFlags::IncludeAll;

    // Expects a header line and at least one row, and returns the first. If the sheet yields no
    // row, at(0) throws and the test fails there.
    template <class Row>
    static Row Parse(std::string_view csv) {
        const auto sheet = GameConfigHelper::ParseCsvToSpreadsheet("Items", csv);
        return SpreadsheetLibraryParser::ParseSheet<ItemType, Row>(sheet).at(0).Item;
    }
};

TEST_F(ItemDefinitionTest, ItemTypesKeepTheirNumbers) {
    // The count catches a type that was added or dropped, and the pairs below catch renumbering.
    // Numbers are not consecutive, so a type's position in the enum says nothing about its value.
    EXPECT_EQ(EnumValues<ItemType>().size(), 1550u);
    const std::pair<const char*, int32_t> numbers[] = {{"Bottle_01", 30},
                                                       {"BronzeCoin_03", 1472},
                                                       {"TestPlantSpawner_06", 2499},
                                                       {"GarageCleanupEventSpawner_01", 12091},
                                                       {"PrototypeInfiniteEnergy_01", 251658272}};
    // Goes from name to number, so a renamed type fails in ParseEnum and a renumbered one in the
    // comparison.
    for (const auto& [name, number] : numbers) EXPECT_EQ(static_cast<int32_t>(ParseEnum<ItemType>(name)), number);
}

TEST_F(ItemDefinitionTest, AnItemWithOnlyACommonRowHasNoBehaviour) {
    // The quotes keep the comma inside the Tags cell, which is then split into two tags without
    // the space. The trailing comma leaves MergeChain empty. The row must be added before Make,
    // which finishes the config.
    Config().Items.Add(
        Parse<ItemDefinitionSource>("ConfigKey,LevelNumber,Tags,MergeChain\nLamp_02,2,\"a, b\",").ToConfigData());
    const MergeItem item = Make(Lamp_02);

    EXPECT_TRUE(item.Definition().HasTag("b"));
    EXPECT_EQ(item.MergeChain(), nullptr);
    // Joined into one expectation, so a failure tells that some behaviour is present but not which
    // one.
    EXPECT_FALSE(item.SupportsMerge() || item.IsAffectedByBooster() || item.Decay().IsItemDecayable() ||
                 item.Sink().IsSink() || item.Consumable().IsConsumable() || item.IsCollectable() ||
                 item.Booster().IsBooster() || item.IsPortal() || item.IsItemTimeStorage() ||
                 item.IsItemSupportingCharges());
    // Without consumable features the answer is true. A consumable whose row leaves the setting
    // out behaves differently: in the drop tests such a tool keeps to the pointed cell.
    EXPECT_TRUE(item.Consumable().AllowNearMatching());
    // Even with room for any placement, nothing is scheduled for such an item.
    EXPECT_EQ(item.NextEvent(HasRoom).Type, ItemActionType::None);
}

TEST_F(ItemDefinitionTest, FeaturesFromSheetsWorkAfterTheWire) {
    // Each behaviour comes from a sheet of its own. The key column is needed to parse the row, but
    // the definition takes its key from the ItemDefinitionSource below.
    const ItemFeatures features{
        .Activation = From(Parse<ActivationFeaturesSource>(
            "ConfigKey,ProducerType,[Item],[Weight],PlacementStyle,FirstCycleStartDelay,HowManyCycles,StorageMax\n"
            "Lamp_01,Constant,BronzeCoin_03,2,NearRandomSpot,1m,-1,4")),
        .Sink = From(Parse<SinkFeaturesSource>(
            "ConfigKey,FactoryType,[Scores],Reward\nLamp_01,Multiple,Egg_01;2,BronzeCoin_03")),
        .Consumable = From(Parse<ConsumableFeaturesSource>("ConfigKey,LogicType,[LogicArgs]\nLamp_01,LevelUp,Gold"))};
    const auto bytes = SerializeTagged(ItemDefinitionSource{.ConfigKey = Lamp_01}.ToConfigData(features), Flags);
    // The config is passed along so that references to other items, such as the sink's reward, can
    // be resolved while reading.
    const auto definition = DeserializeTagged<ItemDefinition>(bytes, Flags, &FinishedConfig());

    // Built straight from the definition that was read. Make would look the type up in the config
    // and bypass the bytes.
    const MergeItem item(*definition, Start);
    // The row's first delay of 1m puts the first fill step 60 seconds after the start. Below, the
    // weight of 2 comes back as two items per activation.
    EXPECT_EQ(item.Activation().GetNextEstimatedActivationStorageFillStep(), After(60));
    EXPECT_EQ(item.Activation().ItemsPerActivation(), 2);
    EXPECT_NE(definition->ActivationFeatures->Placement.As<SpiralPlacement>(), nullptr);
    EXPECT_FALSE(definition->ActivationFeatures->DecayAfterLastCycleAndActivation());
    // Nothing has been fed yet, and Egg_01;2 asks for two, hence 0 of 2.
    EXPECT_EQ(item.Sink().GetSinkState()->GetProgress(), std::pair(0, 2));
    EXPECT_EQ(item.Sink().SinkCompletionItem().ConfigKey, BronzeCoin_03);
    EXPECT_EQ(definition->ConsumableFeatures->Logic.As<LevelUpConsumptionLogic>()->ApplicableTags().at(0), "Gold");
}

TEST_F(ItemDefinitionTest, ARowWritesEveryMemberInTagOrder) {
    // Only the key and Movable are set. The remaining bytes show what a default definition writes,
    // where an empty text, an empty list and a null each look different.
    ItemDefinition row;
    row.ConfigKey = Bottle_01;
    row.Movable = true;
    std::vector<uint8_t> expected{0x0F, 0x02,                                                  // present
                                  0x02, 0x02, 0x3C,                                            // key
                                  0x0C, 0x04, 0x00, 0x0C, 0x06, 0x01,                          // "" and no skin
                                  0x02, 0x08, 0x00, 0x02, 0x0A, 0x01,                          // level 0, movable
                                  0x07, 0x0C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}; // no cost
    // The thirteen behaviours, none of them present.
    for (uint8_t tag = 7; tag <= 19; ++tag) expected.insert(expected.end(), {0x0F, uint8_t(2 * tag), 0x00});
    // The loop above writes each tag doubled, from 7 as 0x0E to 19 as 0x26. The row goes on from
    // there with 20 as 0x28. A new member would shift or extend this tail.
    expected.insert(expected.end(), {0x12, 0x28, 0x00, 0x0C,         // no tags
                                     0x0C, 0x2A, 0x01,               // no chain
                                     0x12, 0x2C, 0x00, 0x0C, 0x11}); // nothing to confirm
    EXPECT_EQ(SerializeTagged(row, Flags), expected);

    // A tag that the reader does not know is passed over, and any byte but 0 is true.
    const std::vector<uint8_t> unusual{0x0F, 0x02, 0x0C, 0x2E, 0x02, 'x', 0x02, 0x0A, 0x05, 0x11};
    // The unknown tag 0x2E is 2 * 23, one past the last tag of the row above. The bytes also lack
    // a key, which reading accepts.
    EXPECT_TRUE(DeserializeTagged<ItemDefinition>(unusual, Flags)->Movable);
}

TEST_F(ItemDefinitionTest, AbsentMembersKeepTheirDefaults) {
    const std::vector<uint8_t> keyOnly{0x0F, 0x02, 0x02, 0x02, 0x3C, 0x11};
    // Members that the bytes do not mention keep what the default constructor gave them: an empty
    // list for Tags, but null for the features.
    auto definition = DeserializeTagged<ItemDefinition>(keyOnly, Flags);
    EXPECT_EQ(definition->ConfigKey, Bottle_01);
    EXPECT_EQ(definition->Tags, std::vector<std::string>());
    EXPECT_EQ(definition->ChestFeatures, nullptr);

    // A null that is written out overrides the default on reading. If the writer left the member
    // out instead, Tags would come back as an empty list.
    definition->Tags = nullptr;
    const auto reread = DeserializeTagged<ItemDefinition>(SerializeTagged(*definition, Flags), Flags);
    EXPECT_EQ(reread->Tags, nullptr);
    EXPECT_EQ(reread->ChestFeatures, nullptr);
    EXPECT_EQ(reread->MergeChainRef, nullptr);
}

} // namespace
} // namespace GameLogic
