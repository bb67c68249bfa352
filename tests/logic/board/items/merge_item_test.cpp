/*
 * Checks merge items on their own, without a board: prices, the conditions for selling, which drag
 * results ask for confirmation, and the persisted bytes. Each test first sets up definitions
 * through the fixture and then makes items from them, so a changed definition shows in the item's
 * answers.
 */
#include "logic/board/behaviours/portal.h"
#include "logic/board/merge_result.h"
#include "logic/config/shared_globals.h"
#include "sdk/core/exceptions.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/logic/board/items/item_test.h"

namespace GameLogic {
namespace {

using MergeItemTest = ItemTest;

TEST_F(MergeItemTest, PricesFollowLevelAndGemValue) {
    Define(Lamp_05).CostInDiamonds = F64::Ratio(21, 10);
    Define(Lamp_06).LevelNumber = 25;
    Define(Lamp_01).LevelNumber = 0;

    EXPECT_EQ(Make(Lamp_05).GetSellProfit(), MergeItem::Price(Currencies::Coins, 12));
    EXPECT_EQ(Make(Lamp_05).GetUnlockValue(), MergeItem::Price(Currencies::Diamonds, 9));
    EXPECT_EQ(Make(Lamp_06).SellValue(), 419000);
    // Level 0 still sells for 1, not for nothing.
    EXPECT_EQ(Make(Lamp_01).SellValue(), 1);
}

TEST_F(MergeItemTest, LockedItemsPortalsAndListedItemsCannotBeSold) {
    Define(Lamp_01);
    Define(Lamp_02);
    Define(SpringDoor_01, {.Portal = From(PortalFeaturesSource{None, MergeBoardId::Test})});
    Config().SharedGlobals.Edit().ItemsThatCannotBeSold = std::vector{Lamp_02};

    EXPECT_TRUE(Make(Lamp_01).CanBeSold(Config()));
    EXPECT_FALSE(Make(Lamp_01, PartiallyVisible).CanBeSold(Config()));
    EXPECT_FALSE(Make(Lamp_02).CanBeSold(Config()));
    EXPECT_FALSE(Make(SpringDoor_01).CanBeSold(Config()));
    // A portal source left at its defaults is refused when it is converted, before there is an
    // item.
    EXPECT_THROW(From(PortalFeaturesSource()), ArgumentException);
}

TEST_F(MergeItemTest, OnlyListedDragsNeedConfirmingAndNeverASwap) {
    // Only "Move" takes effect. "Swap" is listed but never confirmable, and "mergehappens" does
    // not match because its case differs from the result's name.
    Define(Lamp_01).ConfirmableMergeResults = std::vector<std::string>{"Swap", "Move", "mergehappens"};
    const MergeItem item = Make(Lamp_01);
    for (const MergeResult result : EnumValues<MergeResult>()) {
        EXPECT_EQ(item.IsConfirmableMergeResult(result), result == MergeResult::Move) << ToString(result);
    }
}

TEST_F(MergeItemTest, APlainItemIsWrittenWithItsEmptyStates) {
    Define(Bottle_01);
    // The whole output is compared, so a state that is left out, added or reordered fails here.
    const std::vector<uint8_t> expected{
        0x0F, 0x02, 0x02, 0x02, 0x3C, 0x02, 0x06, 0x04, 0x0F, 0x08, 0x02, // up to the states
        0x0F, 0x02, 0x00, 0x0F, 0x04, 0x00, 0x0F, 0x06, 0x00, 0x0F, 0x08, 0x00, 0x0F,
        0x0A, 0x00, 0x0F, 0x0C, 0x00, 0x0F, 0x0E, 0x00, 0x0F, 0x10, 0x00, 0x02, 0x12,
        0x00, 0x0E, 0x14, 0x00, 0x0F, 0x18, 0x00, 0x0F, 0x1A, 0x00, 0x11, 0x11};
    EXPECT_EQ(VantSerialization::SerializeTagged(Make(Bottle_01), VantSerializationFlags::Persisted), expected);
}

} // namespace
} // namespace GameLogic
