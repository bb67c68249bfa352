#include "client/shop/offers/rotating_offers.h"

#include "logic/player/player_local_calendar.h"
#include "logic/player/player_model.h"
#include "logic/shop/store_status.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace GameLogic;
using Vantor::VantDuration;

class RotatingOffersTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    int64_t Cycle() const {
        return PlayerLocalCalendar::CalculateCurrentQuarterCycleNumberFromLocalEpoch(Player().CurrentLocalTime());
    }

    /// Restarts with the shop rolled for the given cycle, and counts the rotations from then on. The restart's frames
    /// have already seen the current cycle, so tracking starts afresh: its first frame is skipped, and the next one
    /// judges the cycle with the rotations counted.
    void StartWithShopRolledFor(int64_t cycle) {
        RestartWith([cycle](PlayerModel& player) { player.StoreStatus->SetLastQuarterlyCycleNumber(cycle); });
        _rotations = RotatingOfferController::Instance()->OffersRotated.Subscribe([this] { ++rotations; });
        rotations = 0;
        RotatingOfferController::Instance()->RestartTracking();
    }

    int rotations = 0;
    Vantor::Subscription _rotations;
};

TEST_F(RotatingOffersTest, ANewCycleIsAnnouncedOnceWhileTheShopIsNotRolledForIt) {
    StartWithShopRolledFor(Cycle() - 1);
    Step();
    EXPECT_EQ(rotations, 0) << "the first frame is skipped";
    Step();
    EXPECT_EQ(rotations, 1);
    Advance(1);
    EXPECT_EQ(rotations, 1) << "once for each cycle seen";

    RotatingOfferController::Instance()->RestartTracking();
    Step(2);
    EXPECT_EQ(rotations, 2) << "and again once tracking restarts";
}

TEST_F(RotatingOffersTest, NothingIsAnnouncedForACycleTheShopWasRolledFor) {
    StartWithShopRolledFor(Cycle() + 1);
    Step(3);
    EXPECT_EQ(rotations, 0);
}

TEST_F(RotatingOffersTest, TheCycleAfterTheRolledOneIsAnnounced) {
    StartWithShopRolledFor(Cycle());
    Step(3);
    EXPECT_EQ(rotations, 0) << "the shop is rolled for the current cycle";

    const int64_t rolled = Cycle();
    Restart(PlayerLocalCalendar::CalculateDurationTillNextQuarterCycleNumber(Player().CurrentLocalTime()) +
            VantDuration::FromSeconds(1));
    ASSERT_EQ(Cycle(), rolled + 1);
    _rotations = RotatingOfferController::Instance()->OffersRotated.Subscribe([this] { ++rotations; });
    RotatingOfferController::Instance()->RestartTracking();
    Step(3);
    EXPECT_EQ(rotations, 1);
}

} // namespace
} // namespace Client
