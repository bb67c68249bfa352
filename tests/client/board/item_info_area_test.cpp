#include "client/board/bar/item_info_area.h"

#include "client/board/bar/board_item_info_panel.h"
#include "client/board/bar/seasonal_event_info_panel.h"
#include "client/board/popups/board_popups.h"
#include "client/shop/popup/shop_popups.h"
#include "logic/actions/board/storage_actions.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/collectable.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/player/inventory/board_inventory.h"
#include "tests/client/board/board_panels_test.h"

namespace Client {
namespace {

using namespace GameLogic;

class ItemBarTest : public BoardPanelsTest {
protected:
    bool Says(std::string_view key) const { return TextOf("ItemDescription") == LocMan::Get(key); }
    bool IsOpening(Coordinate cell) const {
        return Board().TryGetItem(cell)->Chest().IsOpening(Player().CurrentTime());
    }
    /// Whether everything shown of the object, its children included, lies on the bar.
    bool LiesOnTheBar(QQuickItem* object) const {
        const Engine::Rect bar = Engine::WorldRect(Find("ItemBar"));
        const Engine::Rect drawn = Engine::WorldRect(object);
        if (drawn.X < bar.X || drawn.Y < bar.Y || drawn.Max().x() > bar.Max().x() || drawn.Max().y() > bar.Max().y()) {
            return false;
        }
        return std::ranges::all_of(object->childItems(),
                                   [this](QQuickItem* child) { return !child->isVisible() || LiesOnTheBar(child); });
    }
    /// Whether a round object lies on the bar's face: within its outline, clear of its rounded corners and above the
    /// lip at its foot.
    bool LiesOnTheBarsFace(QQuickItem* round) const {
        QQuickItem* barObject = Find("ItemBar");
        const Engine::Rect bar = Engine::WorldRect(barObject);
        const float scale = bar.Width / static_cast<float>(barObject->width());
        const auto length = [&](const char* property) { return scale * barObject->property(property).toFloat(); };
        const float corner = length("radius");
        const float inner = corner - length("borderWidth");
        const Engine::Rect drawn = Engine::WorldRect(round);
        const Engine::Vector2 center = drawn.Center();
        const float radius = drawn.Width / 2;
        // The bar's face is its core grown by the corner's radius.
        const Engine::Vector2 nearest(std::clamp(center.x(), bar.X + corner, bar.Max().x() - corner),
                                      std::clamp(center.y(), bar.Y + corner, bar.Max().y() - corner));
        return center.distanceToPoint(nearest) + radius <= inner && drawn.Y >= bar.Y + length("lip");
    }
};

TEST_F(ItemBarTest, ShowsNoPriceWhileTheShopIsLocked) {
    StartOnBoard({{{0, 0}, ItemType::Wood_02}});
    EXPECT_TRUE(Says("StatusBar_DefaultDescription"));
    Screenshot("bar_empty");

    Select({0, 0});
    EXPECT_EQ(TextOf("ItemTitle"), LocMan::GetItemWithLevelText(ItemType::Wood_02, 2));
    EXPECT_FALSE(Shows("PriceButton"));
}

TEST_F(ItemBarTest, SellsAndUndoes) {
    Play({{{0, 0}, ItemType::Wood_03}});
    const int64_t coins = Player().Wallet->GetAmountOfCoins();
    Select({0, 0});
    Screenshot("bar_sell");
    Push("PriceButton");
    EXPECT_EQ(TypeAt({0, 0}), ItemType::None);
    EXPECT_GT(Player().Wallet->GetAmountOfCoins(), coins);
    Screenshot("bar_undo");

    Push("UndoButton");
    EXPECT_EQ(TypeAt({0, 0}), ItemType::Wood_03);
    EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), coins);
    EXPECT_FALSE(Shows("UndoButton"));
}

// The undo comes up on the spot of "Sell": a double tap on "Sell" sells, and its second tap does not take it back. The
// undo answers once a double tap's moment has passed.
TEST_F(ItemBarTest, SellsAtADoubleTapOnSell) {
    Play({{{0, 0}, ItemType::Wood_03}});
    Select({0, 0});
    const Engine::Vector2 sell = Engine::WorldRect(Find("PriceButton")).Center();
    Click(sell);
    Advance(0.15);
    ASSERT_TRUE(Shows("UndoButton"));
    ASSERT_TRUE(Engine::WorldRect(Find("UndoButton")).Contains(sell)) << "the second tap lands on the undo";
    Click(sell);
    Settle();
    EXPECT_EQ(TypeAt({0, 0}), ItemType::None);
    EXPECT_TRUE(Shows("UndoButton")) << "the undo stays offered";

    Click(sell);
    Settle();
    EXPECT_EQ(TypeAt({0, 0}), ItemType::Wood_03);
}

// The bar offers the undo of a sale only while it can be done. An item taken out of the inventory makes the sale
// forgotten, and a wallet emptied since cannot pay its price back; the bar then shows nothing, where its undo did
// nothing.
TEST_F(ItemBarTest, TakesBackTheUndoOfASaleThatCanNoLongerBeDone) {
    const struct {
        const char* End;
        Coordinate Sold;
        std::function<Vantor::VantActionResult()> Execute;
    } ends[] = {
        {"an item out of the inventory",
         {0, 0},
         [&] {
             return Execute(TryMasterFunctionsMoveItemFromInventoryToBoard(MergeBoardId::Garage, ItemType::Tools_01));
         }},
        {"the coins spent", {1, 0}, [&] { return Execute(RemoveAllCurrencyDebug(Currencies::Coins, nullptr)); }},
    };
    Play({{{0, 0}, ItemType::Wood_03}, {{1, 0}, ItemType::Wood_03}}, [](PlayerModel& player) {
        const VantTime now = player.CurrentTime();
        player.GarageBoardInventory->AddItemToInventory(
            MakeShared<MergeItem>(player.Config().Items[ItemType::Tools_01], now), now);
    });
    for (const auto& [end, sold, execute] : ends) {
        Select(sold);
        Push("PriceButton");
        ASSERT_EQ(TypeAt(sold), ItemType::None) << end;
        ASSERT_TRUE(Shows("UndoButton")) << end;

        ASSERT_EQ(execute(), Vantor::VantActionResult::Success) << end;
        Advance(0.5);
        EXPECT_FALSE(Shows("UndoButton")) << end;
        EXPECT_TRUE(Says("StatusBar_DefaultDescription")) << end;
        EXPECT_EQ(TextOf("ItemTitle"), "") << end;
    }
}

TEST_F(ItemBarTest, LetsGoOfADraggedItemThatLeavesTheBoardAndOfTheSelectionBeforeIt) {
    Play({{{0, 0}, ItemType::Tools_02}, {{1, 0}, ItemType::Tools_01}, {{2, 0}, ItemType::LevelUpBooster_01}});
    Settle();
    const std::pair<Coordinate, Engine::Vector2> drags[] = {{{1, 0}, Engine::WorldRect(Find("Inventory")).Center()},
                                                            {{2, 0}, PointOf({0, 0})}};
    for (const auto& [from, to] : drags) {
        Select({0, 0});
        Drag(PointOf(from), to);
        Settle();
        ASSERT_EQ(TypeAt(from), ItemType::None);
        EXPECT_TRUE(Says("StatusBar_DefaultDescription"));
        EXPECT_EQ(Controller().SelectedCoordinate(), Coordinate::Invalid);
    }
}

TEST_F(ItemBarTest, OpensOneChestAtATimeAndNoticesWhenItIsReady) {
    Play({{{0, 0}, ItemType::EnergyChest_01}, {{1, 0}, ItemType::BrownChest_01}});
    Select({0, 0});
    Screenshot("bar_chest");
    Push("ActivationButton");
    EXPECT_TRUE(IsOpening({0, 0}));
    EXPECT_TRUE(Shows("ItemTimer"));
    EXPECT_TRUE(LiesOnTheBar(Find("ItemTimer"))) << "the dial that leads the time keeps inside the bar";
    EXPECT_TRUE(LiesOnTheBarsFace(Find("ItemTimer")->property("clock").value<QQuickItem*>()))
        << "and clear of its rounded corner and of its lip";
    Screenshot("bar_chest_opening");

    Select({1, 0});
    EXPECT_TRUE(Says("StatusBar_AlreadyOpeningChestDescription"));
    EXPECT_FALSE(Shows("ActivationButton") || Shows("PriceButton"));

    Select({0, 0});
    SkipTime(VantDuration::FromSeconds(31));
    EXPECT_TRUE(Says("StatusBar_ChestCanBeOpenedDescription"));
    EXPECT_FALSE(Shows("PriceButton"));
}

TEST_F(ItemBarTest, AFreedChestIsShownWithItsOwnCell) {
    Play({{{0, 0}, ItemType::EnergyChest_01},
          {{2, 0}, ItemType::BrownChest_01, ItemVisibility::PartiallyVisible},
          {{4, 0}, ItemType::BrownChest_02, ItemVisibility::Visible, true}},
         [](PlayerModel& player) { player.Wallet->AddDiamonds(10'000, {}); });
    Select({0, 0});
    Select({2, 0});
    Screenshot("bar_locked");
    Push("PriceButton");
    EXPECT_TRUE(Board().TryGetItem({2, 0})->IsItemVisible());
    EXPECT_FALSE(IsOpening({0, 0}));
    EXPECT_TRUE(Shows("ActivationButton"));

    Select({4, 0});
    Screenshot("bar_bubble");
    Push("PriceButton");
    Push("ActivationButton");
    EXPECT_TRUE(IsOpening({4, 0}));
    EXPECT_FALSE(IsOpening({0, 0}) || IsOpening({2, 0}));

    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    Push("PriceButton");
    EXPECT_LT(Player().Wallet->GetAmountOfDiamonds(), diamonds);
    EXPECT_TRUE(Says("StatusBar_ChestCanBeOpenedDescription"));
}

TEST_F(ItemBarTest, ARefusedFastOpenChangesNothingAndAnUnaffordableOneSaysSo) {
    Play({{{0, 0}, ItemType::BrownChest_02}}, Without(Currencies::Diamonds));
    Select({0, 0});
    Push("ActivationButton");
    Push("PriceButton");
    EXPECT_EQ(Menus().OpenMenuTag(), MenuTags::notEnoughSomethingPopupMenuTag);
    Screenshot("not_enough");
    // Its button leads to the diamonds in the shop.
    Push("ActionButton");
    EXPECT_EQ(Menus().OpenMenuTag(), MenuTags::shopPopupMenuTag);
    Push("CloseButton");

    Find<ItemInfoArea>("ItemBar")->SetChestState(MergeBoardId::Garage, {5, 5}, Board().TryGetItem({0, 0}), false);
    Push("PriceButton");
    EXPECT_TRUE(Says("StatusBar_OpeningChestDescription"));
    EXPECT_FALSE(Menus().HasMenuOpen());
}

TEST_F(ItemBarTest, FollowsAProducerThroughItsCooldown) {
    Play({{{3, 4}, ItemType::GardenToolBarrel_04}});
    Select({3, 4});
    for (int taps = 0; taps < 60 && Board().TryGetItem({3, 4})->Activation().CanBeActivated(); ++taps) Tap({3, 4});
    Settle();
    EXPECT_TRUE(Shows("ItemTimer"));
    Screenshot("bar_cooldown");

    Push("SpeedUpButton");
    EXPECT_TRUE(Board().TryGetItem({3, 4})->Activation().CanBeActivated());
    EXPECT_FALSE(Shows("ItemTimer"));
}

TEST_F(ItemBarTest, CountsDownAnActiveBooster) {
    Play({{{0, 0}, ItemType::Booster_02}});
    Find<ItemInfoArea>("ItemBar")->SetActiveBoosterState(Board().TryGetItem({0, 0}));
    EXPECT_EQ(Find("ActivationButton")->property("text"), "II");

    const auto* time = Find("ActivationTimer")->property("label").value<Engine::Label*>();
    const QString before = time->Text();
    SkipTime(VantDuration::FromSeconds(3));
    EXPECT_NE(time->Text(), before);
}

TEST_F(ItemBarTest, DescribesEndlessEnergyWithAllItsHours) {
    Play({});
    // The sample's own endless energy lasts minutes, so this borrows a description that has a place for a number.
    ItemDefinition endless = Definition(ItemType::Energy_01);
    endless.CollectableFeatures = MakeShared<CollectableFeatures>(
        CollectableFeatures{true, MakeShared<InfiniteEnergyCollectAction>(VantDuration::FromHours(26))});
    auto* bar = Find<ItemInfoArea>("ItemBar");
    bar->SetInfiniteEnergyState(MakeShared<MergeItem>(endless, Player().CurrentTime()));
    EXPECT_THAT(TextOf("ItemDescription"), testing::HasSubstr("26"));
    bar->DeselectItem();
}

TEST_F(ItemBarTest, EachKindOfItemShowsItsOwnGroupAlone) {
    const std::pair<ItemType, const char*> kinds[] = {{ItemType::WoodChipper_01, "SinkGroup"},
                                                      {ItemType::Booster_01, "StoredTime"},
                                                      {ItemType::LevelDownBoosterScissors_01, "UsesLeft"},
                                                      {ItemType::InfiniteEnergySmall_01, "StoredTime"},
                                                      {ItemType::SunquillEntranceEnter_01, "GenericActionButton"},
                                                      {ItemType::TimeSkipBoosterSingle_01, "StoredTime"}};
    std::vector<Placed> items;
    for (const auto& [type, group] : kinds) items.push_back({{static_cast<int>(items.size()), 0}, type});
    Play(items);

    for (int x = 0; const auto& [type, group] : kinds) {
        Select({x++, 0});
        Screenshot(QString("bar_kind_%1").arg(x));
        for (const auto& other : kinds) {
            EXPECT_EQ(Shows(other.second), std::string_view(other.second) == group) << x << " " << other.second;
        }
    }
}

using InfoPanelTest = ViewTest;

TEST_F(InfoPanelTest, FadesToItsNewContent) {
    Engine::RequireComponent<BoardItemInfoPanel>(Make("InfoPanel {}"))->UpdateInfoPanel(UndoContent(false));
    Advance(1);
    EXPECT_EQ(Find<Engine::Label>("PanelDescription")->Text().toStdString(),
              LocMan::Get("UndoSellDescriptionRareItem"));
}

using SeasonalEventInfoPanelTest = ViewTest;

TEST_F(SeasonalEventInfoPanelTest, CountsDownToTheEndAndReadsAsOverAtItAndWithoutOne) {
    using Vantor::VantDuration;
    using Vantor::VantTime;
    auto* panel = Engine::Instantiate<SeasonalEventInfoPanel>("SeasonalTopPanel");
    auto* time = Engine::RequireComponent<Engine::Label>(Find("SeasonalInfoTime"));
    const GameLogic::BoardEventInfo info;
    const VantTime end = VantTime::FromMillisecondsSinceEpoch(1'700'000'000'000);
    int infoOpened = 0;
    panel->Activate([&] { ++infoOpened; }, end, info);
    EXPECT_TRUE(panel->IsRunning());

    const struct {
        VantTime Now;
        std::string Expected;
    } cases[] = {
        {end - VantDuration::FromMinutes(90), LocMan::GetFormattedDeltaTime(VantDuration::FromMinutes(90))},
        {end, LocMan::Get("Expired_Text")},
        {end + VantDuration::FromSeconds(1), LocMan::Get("Expired_Text")},
    };
    for (const auto& [now, expected] : cases) {
        panel->UpdateElement(now);
        EXPECT_EQ(time->Text().toStdString(), expected) << now.ToString();
    }
    Click("SeasonalInfoButton");
    EXPECT_EQ(infoOpened, 1);

    panel->Activate({}, nullptr, info);
    panel->UpdateElement(end - VantDuration::FromMinutes(90));
    EXPECT_EQ(time->Text().toStdString(), LocMan::Get("Expired_Text"));

    panel->Disable();
    EXPECT_FALSE(panel->IsRunning());
    EXPECT_FALSE(Engine::IsActive(panel->Object()));
}

} // namespace
} // namespace Client
