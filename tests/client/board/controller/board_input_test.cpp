#include "client/ui/popups/menu_controller.h"
#include "logic/player/wallet/wallet.h"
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

} // namespace
} // namespace Client
