#include <QColor>

#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/board/controller/board_intents.h"
#include "client/ui/popups/alert_message.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "engine/platform/data_folder.h"
#include "logic/actions/board/tap_actions.h"
#include "logic/board/behaviours/chest.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/connection/localization/language_store.h"
#include "sdk/core/files/file_system.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using namespace StartupValues;
using enum ItemType;

class BoardInputTest : public BoardTest {
protected:
    void TapTwice(Coordinate cell) {
        Tap(cell);
        Tap(cell);
    }

    static std::size_t ItemCount() { return Board().GetAllMergeItems().size(); }

    /// The garage's cells filled around the items given.
    static std::vector<Placed> FullBoard(std::vector<Placed> items) {
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 9; ++y) {
                const Coordinate cell{x, y};
                const bool taken = std::ranges::any_of(items, [&](const Placed& item) { return item.Cell == cell; });
                if (!taken) items.push_back({cell, x % 2 ? Wood_01 : Flower_01});
            }
        }
        return items;
    }

    /// The board's message, or nothing while it is hidden.
    std::string ShownMessage() const {
        auto* message = FindInScene<GenericMessage>(Search::All);
        if (!message || !IsActive(message->Object())) return {};
        return GetComponentInChildren<Label>(message)->Text().toStdString();
    }
};

TEST_F(BoardInputTest, OnlyAShortPressOnTheSelectedProducerProduces) {
    StartOnBoard({{{3, 3}, GardenToolBarrel_04}, {{0, 0}, Wood_01, ItemVisibility::HiddenWithVisibleInside}});
    const auto pressFor = [&](int frames) {
        Press(PointOf({3, 3}));
        Step(frames);
        Release();
        Step();
    };

    Tap({0, 0});
    EXPECT_EQ(Controller().SelectedCoordinate(), Coordinate::Invalid);
    Tap({3, 3});
    EXPECT_EQ(Controller().SelectedCoordinate(), (Coordinate{3, 3}));
    pressFor(15);
    Drag(PointOf({3, 3}), PointOf({3, 3}, {0.3f, 0}), 2);
    EXPECT_EQ(ItemCount(), 2u);

    pressFor(14);
    EXPECT_EQ(ItemCount(), 3u);
    EXPECT_EQ(Player().Wallet->GetAmountOfEnergy(), EnergyAtStart - 1);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardInputTest, AProducerWithoutEnergyOffersSome) {
    StartOnBoard({{{3, 3}, GardenToolBarrel_04}},
                 [](PlayerModel& player) { player.Wallet->TryToUseEnergy(EnergyAtStart, CurrencySink{}); });
    TapTwice({3, 3});

    EXPECT_TRUE(MenuController::Instance()->HasMenuOpen());
    EXPECT_EQ(ItemCount(), 1u);
}

TEST_F(BoardInputTest, AProducerAChestOrThePocketWithNoFreeCellSaysSo) {
    constexpr Coordinate Producer{3, 3}, Chest{6, 8}, Freed{0, 0};
    StartOnBoard(FullBoard({{Producer, GardenToolBarrel_04}, {Chest, PiggyBank_01}}),
                 [](PlayerModel& player) { player.Wallet->AddItemToPocket(Tools_02, MergeBoardId::Garage); });
    Execute(TryToStartChestOpen(MergeBoardId::Garage, Chest));
    SkipTime(VantDuration::FromSeconds(20));
    ASSERT_TRUE(Board()[Chest]->Chest().IsReadyForOpen(Player().CurrentTime()));
    const std::size_t full = ItemCount();
    const std::string noRoom = LocMan::Get(BoardIntents::NoRoomForProductKey);
    ASSERT_NE(noRoom, BoardIntents::NoRoomForProductKey);

    for (const Coordinate tapped : {Producer, Chest}) {
        SCOPED_TRACE(tapped.ToString());
        Advance(3); // until the last message has gone
        ASSERT_EQ(ShownMessage(), "");
        TapTwice(tapped);
        EXPECT_EQ(ShownMessage(), noRoom);
        EXPECT_EQ(ItemCount(), full);
    }
    EXPECT_EQ(Player().Wallet->GetAmountOfEnergy(), EnergyAtStart);

    // The pocket's item finds no cell either, and stays where it waits.
    Advance(3);
    ASSERT_EQ(ShownMessage(), "");
    Click("Pocket");
    EXPECT_EQ(ShownMessage(), noRoom);
    EXPECT_EQ(ItemCount(), full);
    EXPECT_EQ(Player().Wallet->GetFirstItemInPocket(MergeBoardId::Garage, nullptr), Tools_02);

    // With a free cell the same tap produces, and says nothing.
    Remove(Freed);
    Advance(3);
    TapTwice(Producer);
    EXPECT_EQ(ItemCount(), full);
    EXPECT_EQ(ShownMessage(), "");
    EXPECT_TRUE(SettlesOnModel());
}

// The message speaks of the tapped producer and of the board around it, and hides neither them nor the counters that
// the player watches: it stands clear of the board and the title bar at every shape of the screen, and a long
// translation shrinks into its two lines rather than growing. It reads on an opaque box that covers the item bar's
// name and words whole, so that none of them shows through or sticks out beside it.
TEST_F(BoardInputTest, TheBoardsMessageHidesNoneOfTheBoardAtAnySizeOrInAnyLanguage) {
    constexpr Coordinate Producer{3, 0};
    StartOnBoard(FullBoard({{Producer, GardenToolBarrel_04}}));
    const auto sceneRect = [](const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    const auto* words = Find<Label>("AlertText");
    const auto hidesNothing = [&] {
        const QRectF shown = sceneRect(Find("Alert"));
        EXPECT_FALSE(shown.intersects(sceneRect(Find("BoardItems"))));
        for (const char* counter : {"Level", "Energy", "Coins", "Diamonds"}) {
            EXPECT_FALSE(shown.intersects(sceneRect(Find(counter)))) << counter;
        }
        EXPECT_EQ(Find("Alert")->property("color").value<QColor>().alpha(), 255);
        for (const char* words : {"ItemTitle", "ItemDescription"}) {
            EXPECT_TRUE(shown.contains(sceneRect(Find(words)))) << words;
        }
    };
    for (const QSize size : {QSize(432, 960), QSize(540, 960), QSize(720, 960), QSize(600, 800), QSize(768, 1024),
                             QSize(405, 720), QSize(1280, 720)}) {
        SCOPED_TRACE(size.width());
        ResizeWindow(size.width(), size.height());
        Advance(3);
        TapTwice(Producer);
        ASSERT_NE(ShownMessage(), "");
        Step(2);
        hidesNothing();
        EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(sceneRect(Find("Alert"))));
    }

    // The narrowest screen gives the words the least room.
    ResizeWindow(432, 960);
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    for (const Vantor::LanguageId language : store.BuiltinLanguages().Keys()) {
        SCOPED_TRACE(language.ToString());
        LocMan::UseLanguage(store.LoadBuiltin(language));
        Advance(3);
        TapTwice(Producer);
        ASSERT_EQ(ShownMessage(), LocMan::Get(BoardIntents::NoRoomForProductKey));
        Step(2);
        hidesNothing();
        // Shrunk a little at most, so that it still reads at a glance.
        EXPECT_GE(words->ShownPixelSize(), 0.75 * words->property("fontSize").toReal());
    }
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

} // namespace
} // namespace Client
