#include "client/board/bar/item_info_area.h"

#include <cmath>
#include <limits>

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
    /// The least gap, in the bar's units, between a plate on the bar (a box whose corners its `radius` rounds) and the
    /// edge of the bar's face: the inside of its outline above the lip at its foot, with rounded corners of its own.
    /// Negative where the plate crosses that edge.
    float GapToTheBarsFace(QQuickItem* plate) const {
        QQuickItem* barObject = Find("ItemBar");
        const Engine::Rect bar = Engine::WorldRect(barObject);
        const float scale = bar.Width / static_cast<float>(barObject->width());
        const auto length = [](QQuickItem* object, const char* property) {
            return Engine::WorldRect(object).Width / static_cast<float>(object->width()) *
                   object->property(property).toFloat();
        };
        const float border = length(barObject, "borderWidth");
        const float lip = length(barObject, "lip");
        // The world's y grows upwards, so the lip lies along the bar's lowest y.
        const Engine::Rect face{bar.X + border, bar.Y + border + lip, bar.Width - 2 * border,
                                bar.Height - 2 * border - lip};
        const Engine::Rect drawn = Engine::WorldRect(plate);
        // Each shape is its core grown by the radius of its corners. The gap is the face's radius less the plate's
        // and less how far the plate's core reaches out of the face's, or plus how far it keeps within.
        const float faceRadius = length(barObject, "radius") - border;
        const float plateRadius = std::min(length(plate, "radius"), std::min(drawn.Width, drawn.Height) / 2);
        const Engine::Vector2 coreMin = face.Min() + Engine::Vector2(faceRadius, faceRadius);
        const Engine::Vector2 coreMax = face.Max() - Engine::Vector2(faceRadius, faceRadius);
        float reach = -std::numeric_limits<float>::infinity();
        for (const float x : {drawn.X + plateRadius, drawn.Max().x() - plateRadius}) {
            for (const float y : {drawn.Y + plateRadius, drawn.Max().y() - plateRadius}) {
                const float outX = std::max(coreMin.x() - x, x - coreMax.x());
                const float outY = std::max(coreMin.y() - y, y - coreMax.y());
                const float out = std::hypot(std::max(outX, 0.0f), std::max(outY, 0.0f));
                reach = std::max(reach, out > 0 ? out : std::max(outX, outY));
            }
        }
        return (faceRadius - plateRadius - reach) / scale;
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
    ASSERT_TRUE(Shows("ItemTimer"));
    // The time's pill and the dial that leads it, in the bar's rounded corner, keep the margin that the picture keeps
    // from the edge of the bar's face, on a phone and in a wide window.
    QQuickItem* pill = Find("ItemTimer");
    QQuickItem* dial = pill->property("clock").value<QQuickItem*>();
    for (const auto [width, height] : {std::pair(405, 720), std::pair(1280, 720)}) {
        ResizeWindow(width, height);
        const float margin = GapToTheBarsFace(Find("ItemPicture"));
        const std::string where = std::to_string(width) + "x" + std::to_string(height);
        EXPECT_GE(margin, 10) << where << ": the picture itself keeps clear of the edge";
        EXPECT_GE(GapToTheBarsFace(pill), margin - 0.01f) << where;
        EXPECT_GE(GapToTheBarsFace(dial), margin - 0.01f) << where;
        // A description's second line runs along the pill's end.
        for (const char* text : {"ItemTitle", "ItemDescription"}) {
            EXPECT_GE(Engine::WorldRect(Find(text)).X - Engine::WorldRect(pill).Max().x(), margin - 0.01f) << where;
        }
        Screenshot(QString::fromStdString("bar_chest_opening_" + where));
    }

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

// The texts beside a chest or a producer begin after the room of its countdown whether or not that shows, so that they
// stay in one place while the chest waits, opens and is ready, and while the producer is ready and rests. Beside an
// item that never counts down they begin a gap after the picture.
TEST_F(ItemBarTest, KeepsTheTextsOfAnItemInOnePlaceAsItsCountdownComesAndGoes) {
    const Coordinate chest{0, 0};
    const Coordinate producer{3, 4};
    Play({{chest, ItemType::BrownChest_01}, {producer, ItemType::GardenToolBarrel_04}, {{1, 0}, ItemType::Wood_02}});
    const auto textsAt = [&](const std::string& when) {
        const float title = Engine::WorldRect(Find("ItemTitle")).X;
        EXPECT_EQ(Engine::WorldRect(Find("ItemDescription")).X, title) << when;
        return title;
    };

    Select(chest);
    ASSERT_TRUE(Shows("ActivationButton"));
    ASSERT_FALSE(Shows("ItemTimer"));
    const float besideTheChest = textsAt("waiting");
    Push("ActivationButton");
    ASSERT_TRUE(Shows("ItemTimer"));
    EXPECT_EQ(textsAt("opening"), besideTheChest);
    SkipTime(VantDuration::FromSeconds(46));
    Settle();
    ASSERT_TRUE(Says("StatusBar_ChestCanBeOpenedDescription"));
    EXPECT_EQ(textsAt("ready"), besideTheChest);

    Select(producer);
    ASSERT_FALSE(Shows("ItemTimer"));
    const float besideTheProducer = textsAt("ready to produce");
    for (int taps = 0; taps < 60 && Board().TryGetItem(producer)->Activation().CanBeActivated(); ++taps) Tap(producer);
    Settle();
    ASSERT_TRUE(Shows("ItemTimer"));
    EXPECT_EQ(textsAt("resting"), besideTheProducer);
    EXPECT_EQ(besideTheProducer, besideTheChest);

    Select({1, 0});
    EXPECT_LT(textsAt("wood"), besideTheChest);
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
