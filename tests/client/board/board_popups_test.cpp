/*
 * Opens the board's popups through simulated taps and clicks and checks what they show and what
 * they do to the player's model. Most tests start with Play, which fills the board and prepares
 * the player, then select a cell, push a named button and compare the scene with the model. A few
 * build a single cell with Make or call an opening function directly. The menu controller is one
 * shared instance, so a popup left open would still be there for the next step.
 */
#include "client/board/popups/board_popups.h"
#include "client/board/indicators/codex_indicators.h"
#include "client/board/indicators/reward_indicator.h"
#include "client/board/popups/confirmation_openers.h"
#include "client/board/popups/item_info_openers.h"
#include "client/board/popups/item_info_popup.h"
#include "client/board/popups/supply_openers.h"
#include "client/map/map_popups.h"
#include "client/shop/popup/shop_popups.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/producers/producers.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_extensions.h"
#include "logic/player/rewards/rewards.h"
#include "tests/client/board/board_panels_test.h"

namespace Client {
namespace {

using namespace GameLogic;
using testing::ElementsAre;

class BoardPopupsTest : public BoardPanelsTest {
protected:
    // Asks about the items on (0, 0) and (1, 0), so a test has to fill those cells first. The
    // callbacks append to the record instead of overwriting it: a popup that answers twice leaves
    // "yesno", which equals neither expected answer.
    void Ask(MergeResult result) {
        PromptMergeConfirmation(
            Menus(), result, Board().TryGetItem({0, 0}), Board().TryGetItem({1, 0}), [this] { _answers += "yes"; },
            [this] { _answers += "no"; });
    }

    // Collects the badges in tree order, which lets a test compare the odds entry by entry.
    // Inactive badges are skipped, so a box popup that hides its odds yields an empty list.
    std::vector<std::string> OddsShown() const {
        std::vector<std::string> odds;
        for (QQuickItem* badge : AllShown(Find("BoxInfoPopup"), "Odds")) {
            odds.push_back(badge->property("text").toString().toStdString());
        }
        return odds;
    }

    // Builds a change for Play. The list is captured by value because the parameter is gone by the
    // time the change runs, and a type named twice is stored as two separate items.
    static Change Storing(std::vector<ItemType> types) {
        return [types](PlayerModel& player) {
            for (const ItemType type : types) {
                const VantTime now = player.CurrentTime();
                player.GarageBoardInventory->AddItemToInventory(MakeShared<MergeItem>(player.Config().Items[type], now),
                                                                now);
            }
        };
    }

    std::string _answers;
};

TEST_F(BoardPopupsTest, EveryWayOutOfTheMergeConfirmationIsOneAnswer) {
    Play({{{0, 0}, ItemType::LevelDownBoosterScissors_01}, {{1, 0}, ItemType::Wood_03}});
    // The first two ways press both buttons in a row without waiting, so the second press meets a
    // popup that has already been answered and must add nothing.
    const std::pair<std::function<void()>, const char*> ways[] = {
        {[&] { Click("Confirm"), Click("Cancel"); }, "yes"},
        {[&] { Click("Cancel"), Click("Confirm"); }, "no"},
        {[&] { PressBackKey(); }, "no"},
        {[&] { Click(Engine::Vector2(20, 400)); }, "no"},
        {[&] {
             // The sale's confirmation has been made but never opened, and it reads its state as it hides.
             Menus().FindMenuWithTag(MenuTags::confirmationDialogTag);
             Menus().ForceCloseAllPopups();
         },
         "no"},
    };
    for (const auto& [leave, answer] : ways) {
        _answers.clear();
        Ask(MergeResult::Consumed);
        // Three steps are too few for the popup to finish growing, and a press at that stage must
        // not count. If it did, the record would read "no" before the real way out is tried.
        Step(3);
        Click("Cancel");
        Settle();
        EXPECT_EQ(_answers, "") << "while it was still growing";
        EXPECT_EQ(TextOf("Question"), LocMan::Get("Popup_Merge_Confirmation_Instructions_Split"));
        EXPECT_TRUE(Shows("ToItem"));
        Screenshot("merge_confirmation");

        leave();
        Settle();
        EXPECT_EQ(_answers, answer);
        EXPECT_FALSE(Menus().HasMenuOpen());
    }

    Ask(MergeResult::Move);
    EXPECT_TRUE(Shows("FromItem"));
    EXPECT_FALSE(Shows("ToItem"));
}

TEST_F(BoardPopupsTest, ARareItemIsSoldOnlyAfterConfirmation) {
    Play({{{0, 0}, ItemType::Toolbox_04}});
    Select({0, 0});
    Push("PriceButton");
    Screenshot("sell_confirmation");
    Push("Cancel");
    EXPECT_EQ(TypeAt({0, 0}), ItemType::Toolbox_04);

    // The cell is not selected again: cancelling has to keep the selection, or the price button
    // could not be pushed a second time.
    Push("PriceButton");
    Push("Confirm");
    EXPECT_EQ(TypeAt({0, 0}), ItemType::None);
}

TEST_F(BoardPopupsTest, AConfirmedSaleSparesWhatTheItemHasTurnedIntoMeanwhile) {
    Play({{{0, 0}, ItemType::Toolbox_04}});
    Select({0, 0});
    Push("PriceButton");
    // The board changes behind the open question. The cell is emptied first and then gets a
    // Wood_03, so the confirmation now meets an item other than the Toolbox_04 the player agreed
    // to sell.
    Execute(RemoveItemFromBoardDebug(MergeBoardId::Garage, {0, 0}));
    Execute(AddItemToBoardDebug(MergeBoardId::Garage, {0, 0}, ItemType::Wood_03, ItemVisibility::Visible, false));
    Push("Confirm");
    EXPECT_EQ(TypeAt({0, 0}), ItemType::Wood_03);
}

TEST_F(BoardPopupsTest, BuyingTheLastSlotEndsTheOffer) {
    Play({}, [](PlayerModel& player) {
        // Growing to the maximum and stepping back by one leaves a single slot to buy, whatever
        // the maximum is. The coins are there to pay for it.
        player.Wallet->AddCoins(10'000, {});
        while (!PlayerExtensions::InventoryIsAtMaxSlots(player)) ++player.GarageBoardInventory->Size;
        --player.GarageBoardInventory->Size;
    });
    Push("Inventory");
    Push("BuySlot");
    EXPECT_TRUE(PlayerExtensions::InventoryIsAtMaxSlots(Player()));
    EXPECT_THAT(AllShown(Find("InventoryPopup"), "BuySlot"), ElementsAre());
    // No cell beyond the slots is left. While more can be bought there is one extra, as with five
    // slots and six cells in TheInventoryGivesBackItemsAndSellsSlots.
    EXPECT_EQ(Find("Cells")->childItems().size(), Player().GarageBoardInventory->Size);
}

TEST_F(BoardPopupsTest, SellsEnergy) {
    Play({}, Without(Currencies::Energy));
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    Push("Energy");
    Screenshot("buy_energy");
    Push("BuyEnergy");
    // Bounds instead of exact sums keep the test valid when the size or the price of the offer
    // changes, as long as more than ten energy arrives.
    EXPECT_GT(Player().Wallet->GetAmountOfEnergy(), 10);
    EXPECT_LT(Player().Wallet->GetAmountOfDiamonds(), diamonds);
    EXPECT_FALSE(Menus().HasMenuOpen());
}

TEST_F(BoardPopupsTest, TheInventoryGivesBackItemsAndSellsSlots) {
    Play({}, Storing({ItemType::Wood_01, ItemType::Tools_03, ItemType::Wood_01}));
    Push("Inventory");
    Screenshot("inventory");
    const auto stored = AllShown(Find("InventoryPopup"), "StoredItem");
    ASSERT_EQ(stored.size(), 3);
    Push(stored[0]);
    Push(stored[2]);
    const BoardInventory& inventory = *Player().GarageBoardInventory;
    ASSERT_EQ(inventory.ItemCount(), 1);
    EXPECT_EQ(inventory.Entries[0].Item->ItemType(), ItemType::Wood_01);

    // The first purchase goes through and brings the size to five. The second is refused: the size
    // stays at five and another popup opens.
    Push("BuySlot");
    EXPECT_EQ(inventory.Size, 5);
    EXPECT_EQ(Find("Cells")->childItems().size(), 6);
    Push("BuySlot");
    EXPECT_EQ(inventory.Size, 5);
    // The shop that sells coins takes the inventory's place.
    EXPECT_EQ(Menus().OpenMenuTag(), MenuTags::shopPopupMenuTag);

    Push("CloseButton");
    Push("Inventory");
    EXPECT_EQ(AllShown(Find("InventoryPopup"), "StoredItem").size(), 1);
    Push("StoredItemInfo");
    EXPECT_EQ(Menus().OpenMenuTag(), MenuTags::itemInfoPopupMenuTag);
    Menus().ForceCloseAllPopups();
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardPopupsTest, TheInventorySaysHowToFillItOnceItsLastItemIsTakenOut) {
    Play({}, Storing({ItemType::Wood_01}));
    Push("Inventory");
    // The label is fetched once and read again after the item has gone, so the text must change in
    // the open popup, not just the next time it opens.
    const auto* description = Engine::RequireComponent<Engine::Label>(Find("Description"));
    EXPECT_EQ(description->Text().toStdString(), LocMan::Get("Inventory_Info"));
    Push("StoredItem");
    ASSERT_EQ(Player().GarageBoardInventory->ItemCount(), 0);
    EXPECT_EQ(description->Text().toStdString(), LocMan::Get("Inventory_InfoInventoryEmpty"));
}

TEST_F(BoardPopupsTest, AFullGarageLeavesAStoredItemInItsCell) {
    std::vector<Placed> everywhere;
    // Counts through seven columns and nine rows: the remainder gives the column and the quotient
    // the row, so cell 8 is (1, 1) and the last, 62, is (6, 8).
    for (int cell = 0; cell < 7 * 9; ++cell) everywhere.push_back({{cell % 7, cell / 7}, ItemType::Wood_03});
    Play(everywhere, Storing({ItemType::Wood_01}));
    Push("Inventory");
    Push("StoredItem");
    EXPECT_EQ(Player().GarageBoardInventory->ItemCount(), 1);
    EXPECT_TRUE(Shows("StoredItem"));
}

TEST_F(BoardPopupsTest, ABoxListsWhatAnyKindOfSpawnerGives) {
    Play({});
    // The definition is copied, yet the copy still points to the features of the sample game. They
    // are copied in turn, changed and given back under a new pointer, so the shared config keeps
    // its own spawner.
    ItemDefinition box = Definition(ItemType::Toolbox_04);
    ActivationFeatures features = *box.ActivationFeatures;
    auto spawner = MakeShared<ConstantProducer>(ItemType::Wood_01, 1);
    spawner->Products = {VantRef<ItemDefinition>::FromItem(Definition(ItemType::Wood_01))};
    features.ActivationSpawn = spawner;
    box.ActivationFeatures = MakeShared<ActivationFeatures>(features);

    // The popup gets the address of a local definition, which is why the popups are closed and
    // settled before the test ends and the definition goes away.
    Menus().Open(MenuTags::boxItemInfoPopupMenuTag, ItemInfoPopupMenuState{box.MergeChain(), &box, true});
    Settle();
    EXPECT_EQ(Find("Cells")->childItems().size(), 1);
    EXPECT_THAT(OddsShown(), ElementsAre());
    Menus().ForceCloseAllPopups();
    Settle();
}

TEST_F(BoardPopupsTest, TheChainHidesLevelsThatAreNeitherKnownNorSelected) {
    Play({{{0, 0}, ItemType::Butterfly_02}, {{1, 0}, ItemType::GardenTools_05}});
    Select({0, 0});
    Push("ItemInfoButton");
    // Of the four levels the player knows just the selected second one. The other three stay
    // hidden, three arrows join the four cards, and the highlight sits on index 1.
    EXPECT_EQ(Find("Levels")->childItems().size(), 4);
    EXPECT_EQ(AllShown(Find("Levels"), "Undiscovered").size(), 3);
    EXPECT_EQ(AllShown(Find("Levels"), "Separator").size(), 3);
    EXPECT_EQ(AllShown(Find("Levels")->childItems()[1], "Highlight").size(), 1);

    PressBackKey();
    Settle();
    Select({1, 0});
    Push("ItemInfoButton");
    EXPECT_EQ(Find("Levels")->childItems().size(), 7);
    Screenshot("item_info");
    ResizeWindow(432, 960);
    Settle();
    Screenshot("item_info_narrow");
    ResizeWindow(720, 960);
    Settle();
    Screenshot("item_info_wide");
}

// An arrow that ends a row points at nothing: the level it leads to stands on its right, on the next row if need be.
TEST_F(BoardPopupsTest, EveryArrowOfAChainHasItsLevelOnItsRight) {
    // Maps an item's own rectangle into scene coordinates. Cards, arrows and the well have
    // different parents, so their local positions could not be compared.
    const auto sceneRect = [](const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    Play({});
    // Of four, five, seven and nine levels: up to five fit on one row.
    for (const ItemType type :
         {ItemType::Butterfly_01, ItemType::Tools_01, ItemType::GardenTools_01, ItemType::Numbers_01}) {
        const ItemDefinition& item = Definition(type);
        SCOPED_TRACE(static_cast<int>(type));
        Menus().Open(MenuTags::itemInfoPopupMenuTag, ItemInfoPopupMenuState{item.MergeChain(), &item});
        Settle();
        const QList<QQuickItem*> cards = Find("Levels")->childItems();
        ASSERT_EQ(cards.size(), item.MergeChain()->Length());
        const QRectF well = sceneRect(Find("Levels")->parentItem());
        // Distinct top edges, one for each row. Cards of one row must share exactly the same top,
        // or the count at the end comes out too high.
        std::set<qreal> rows;
        for (qsizetype index = 0; index < cards.size(); ++index) {
            const QRectF card = sceneRect(cards[index]);
            rows.insert(card.top());
            EXPECT_TRUE(well.contains(card)) << index;
            const std::vector<QQuickItem*> arrows = AllShown(cards[index], "Separator");
            if (index == cards.size() - 1) {
                EXPECT_TRUE(arrows.empty());
                continue;
            }
            ASSERT_EQ(arrows.size(), 1u) << index;
            const QRectF arrow = sceneRect(arrows.front());
            const QRectF next = sceneRect(cards[index + 1]);
            EXPECT_TRUE(well.contains(arrow)) << index;
            // The gap to the next card is less than half an arrow's width: for an arrow 40 wide,
            // from 0 to just under 20. When the next card opens a new row, its arrow therefore has
            // to be drawn on that row, although it belongs to the card before.
            EXPECT_GE(next.left(), arrow.right()) << index;
            EXPECT_LT(next.left() - arrow.right(), 0.5 * arrow.width()) << index;
            EXPECT_GT(arrow.center().y(), next.top()) << index;
            EXPECT_LT(arrow.center().y(), next.bottom()) << index;
        }
        EXPECT_EQ(rows.size(), cards.size() <= 5 ? 1u : 2u);
        PressBackKey();
        Settle();
    }
}

TEST_F(BoardPopupsTest, TheChainNamesTheProducersThatMakeItsItems) {
    Play({{{0, 0}, ItemType::Tools_02}, {{1, 0}, ItemType::WoodChipper_01}});
    const SharedGameConfig& config = Player().Config();
    // Works on the whole chain of the given item, so the level passed in makes no difference.
    const auto producersOf = [&](ItemType type) {
        std::vector<ItemType> types;
        for (const ItemDefinition* producer : ItemInfoPopup::ProducersOf(config, *config.Items[type].MergeChain())) {
            types.push_back(producer->ConfigKey);
        }
        return types;
    };
    // Of each chain of producers its lowest level that makes one, and no decay or merge counts.
    EXPECT_THAT(producersOf(ItemType::Tools_02), ElementsAre(ItemType::Toolbox_04));
    EXPECT_THAT(producersOf(ItemType::Toolbox_01), ElementsAre(ItemType::GardenToolBarrel_04));
    EXPECT_THAT(producersOf(ItemType::GardenToolBarrel_04), ElementsAre(ItemType::WoodChipper_02));
    EXPECT_THAT(producersOf(ItemType::WoodChipper_01), ElementsAre());

    Select({0, 0});
    Push("ItemInfoButton");
    EXPECT_TRUE(Engine::IsActive(Find("Producers")));
    EXPECT_EQ(AllShown(Find("ProducerCells"), "Producer").size(), 1u);
    Screenshot("item_info_producers");

    PressBackKey();
    Settle();
    Select({1, 0});
    Push("ItemInfoButton");
    EXPECT_FALSE(Engine::IsActive(Find("Producers")));
}

TEST_F(BoardPopupsTest, OnlyTheShopTellsTheOddsOfAChestAndEachEntryHasItsOwn) {
    Play({{{0, 0}, ItemType::BrownChest_02}});
    Select({0, 0});
    Push("ItemInfoButton");
    EXPECT_EQ(Find("Cells")->childItems().size(), 7);
    EXPECT_THAT(OddsShown(), ElementsAre());
    Menus().ForceCloseAllPopups();

    ItemDefinition chest = Definition(ItemType::BrownChest_01);
    // Both entries give the same item, so odds looked up by item would show one figure twice. By
    // entry, the weights 1 and 7 of a total of 8 come to 12.5% and 87.5%.
    auto loot = MakeShared<RandomProducer>(
        std::vector<std::pair<ItemType, int32_t>>{{ItemType::Wood_01, 1}, {ItemType::Wood_01, 7}});
    for (ItemOdds& entry : loot->OddsList)
        entry.Type = VantRef<ItemDefinition>::FromItem(Definition(ItemType::Wood_01));
    ChestFeatures features = *chest.ChestFeatures;
    features.LootProducer = loot;
    chest.ChestFeatures = MakeShared<ChestFeatures>(features);
    ShowShopItemInfoPopupMenu(Menus(), chest.MergeChain(), chest, CurrentPopup::StaysVisible);
    Settle();
    EXPECT_THAT(OddsShown(), ElementsAre("12.5%", "87.5%"));
    Screenshot("box_info");
    Menus().ForceCloseAllPopups();
    Settle();
}

TEST_F(BoardPopupsTest, ARequirementLosesItsCheckMarkWhenItIsSetAgain) {
    Play({});
    QQuickItem* cell = Make("RequirementCell { property Component mark: Item { objectName: 'EventMark' } }");
    auto* indicator = Engine::RequireComponent<SkeletonInfoItemIndicator>(cell);
    auto* mark = cell->property("mark").value<Engine::Template*>();
    const auto marks = [&] {
        return std::pair(AllShown(cell, "Checkmark").size(), AllShown(cell, "EventMark").size());
    };

    indicator->SetIndicator(Definition(ItemType::Wood_01), 5, 5, nullptr, mark);
    EXPECT_EQ(marks(), std::pair(0ul, 1ul));
    // Three of five no longer meets the requirement, so the mark of the earlier call has to go.
    // The same cell is used throughout, since a mark can only be left over from an earlier call.
    indicator->SetIndicator(Definition(ItemType::Wood_01), 3, 5, nullptr, mark);
    Step();
    EXPECT_EQ(marks(), std::pair(0ul, 0ul));
    indicator->SetIndicator("icons/coin", "Coins", 5, 5, true);
    EXPECT_EQ(marks(), std::pair(1ul, 0ul));
}

TEST_F(BoardPopupsTest, ARewardShowsAnAmountOfOneOnlyForACurrency) {
    Play({});
    QQuickItem* cell = Make("RewardCell {}");
    // One cell serves all three rewards, so each call has to undo the last: the amount is shown
    // for one coin, hidden for one piece of wood and shown again for two.
    const auto showsAmount = [&](Shared<const PlayerReward> reward) {
        Engine::RequireComponent<SkeletonRewardItemIndicator>(cell)->SetIndicator(reward, Player(), Menus(),
                                                                                  DefaultIconLibrary());
        return !AllShown(cell, "Amount").empty();
    };
    const auto wood = [&](int amount) {
        return MakeShared<RewardItem>(MergeBoardId::Garage, Definition(ItemType::Wood_01), amount, false,
                                      CurrencySource{});
    };
    EXPECT_TRUE(showsAmount(MakeShared<RewardCoins>(1, CurrencySource{})));
    EXPECT_FALSE(showsAmount(wood(1)));
    EXPECT_TRUE(showsAmount(wood(2)));
}

TEST_F(BoardPopupsTest, ACodexCellKeepsAnUndiscoveredItemSecretAndStillOpensItsChain) {
    Play({});
    QQuickItem* cell = Make("CodexItemCell { x: 400; y: 800 }");
    const ItemDefinition& item = Definition(ItemType::Butterfly_04);
    auto* indicator = Engine::RequireComponent<SkeletonCodexItemIndicator>(cell);
    indicator->SetIndicator(*item.MergeChain(), item, std::bind_front(ShowItemInfoPopupMenu, std::ref(Menus())), 3,
                            false);
    // No skeleton is there for the undiscovered item, yet the push below still has to open the
    // chain.
    EXPECT_EQ(indicator->SkeletonHandler(), nullptr);
    Push(cell);
    EXPECT_EQ(Menus().OpenMenuTag(), MenuTags::itemInfoPopupMenuTag);
}

TEST_F(BoardPopupsTest, ARewardTellsOfItselfWhenItIsAnItemOrADecoration) {
    Play({});
    ShowPlayerRewardInfoPopupMenu(Menus(), RewardDecoration(DecorationId::FromString("FlowerCart"), CurrencySource{}));
    Advance(0.6);
    EXPECT_EQ(Menus().OpenMenuTag(), MenuTags::decorationInfoPopup);
    Menus().ForceCloseAllPopups();

    const ItemDefinition& wood = Definition(ItemType::Wood_01);
    ShowPlayerRewardInfoPopupMenu(Menus(), RewardItem(MergeBoardId::Garage, wood, 1, false, CurrencySource{}));
    Advance(0.6);
    EXPECT_EQ(Menus().OpenMenuTag(), MenuTags::itemInfoPopupMenuTag);
    // A currency has no information popup; asking for one throws instead of silently opening
    // nothing.
    EXPECT_THROW(ShowPlayerRewardInfoPopupMenu(Menus(), RewardCoins(1, CurrencySource{})), ArgumentOutOfRangeException);
}

TEST(RewardExtensionsTest, HintsAndIndicatorsOrderTheCurrenciesDifferently) {
    using namespace RewardExtensions;
    // Hints look at diamonds first, then at experience: of 10 and 7 the 7 wins, although it is
    // smaller. Indicators put coins before experience, so the same amounts give Coins. The order
    // decides, not the size.
    EXPECT_EQ(HintArgs({5, 10, 7}), std::pair(5, RewardType::Diamonds));
    EXPECT_EQ(HintArgs({0, 10, 7}), std::pair(7, RewardType::Experience));
    EXPECT_EQ(IndicatorArgs({0, 10, 7, true}), IndicatorType::Coins);
    EXPECT_EQ(IndicatorArgs({.HasItems = true}), IndicatorType::GenericReward);
}

} // namespace
} // namespace Client
