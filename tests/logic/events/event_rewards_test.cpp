// The rewards and player properties that depend on a running event.
#include "logic/board/items/item_definition.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/properties/player_properties.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "tests/support/logic/event_game.h"

namespace GameLogic {
namespace {

const EventId Fair = EventId::FromString("Fair");
const EventId Market = EventId::FromString("Market");
constexpr CurrencySource Earned = CurrencySource::HotspotCompleted;

class EventRewardsTest : public EventTest {
protected:
    // The rows are in place before a test body starts, so the tests only have to move the clock.
    EventRewardsTest() {
        AddFair();
        AddMarket();
    }
};

TEST_F(EventRewardsTest, PointsCountOnlyWhileTheirEventIsActive) {
    // The same rewards are consumed in the preview, during the run and after the end, but only
    // those of hour 24 count: the fair ends with 3 points and not 9, the market with 5 and not 15.
    for (const int32_t hour : {12, 24, 72}) {
        RunToHour(hour);
        RewardEventPoints(Fair, 3, Earned).Consume(Player(), nullptr);
        RewardEventPoints(Market, 5, Earned).Consume(Player(), nullptr);
    }

    EXPECT_EQ(Player().BoardEvents->TryGetState(Fair)->Points, 3);
    EXPECT_EQ(Player().ShopEvents->TryGetState(Market)->Points, 5);
}

TEST_F(EventRewardsTest, ItemsForAnEventsBoardGoToItsOwnPocket) {
    RunToHour(24);
    const ItemDefinition& drawer = Config().Items[ItemType::Drawer_01];

    RewardItem(MergeBoardId::FromString("FairBoard"), drawer, 1, false, Earned).Consume(Player(), nullptr);

    // The board id in the reward decides the pocket: it names the fair's board, so the garage's
    // pocket stays empty.
    EXPECT_EQ(Player().BoardEvents->TryGetState(Fair)->PocketItems, std::vector{ItemType::Drawer_01});
    EXPECT_TRUE(Pocket().empty());
}

TEST_F(EventRewardsTest, SegmentsSeeARunningEventAndItsAvailableTasksWhileTheFeatureIsOn) {
    // Both lambdas ask the player anew on each call, so the same question can be put before the
    // start, during the run and with the feature off.
    const auto isActive = [&] { return PlayerHasSeasonalEventActive(Fair).GetTypedValueForPlayer(Player()); };
    const auto wants = [&](ItemType item) {
        return PlayerHasAnRequirementForAnItem(item).GetTypedValueForPlayer(Player());
    };
    EXPECT_FALSE(isActive() || wants(ItemType::Bottle_01));

    RunToHour(24);
    EXPECT_TRUE(isActive() && wants(ItemType::Bottle_01));
    // Only available tasks are looked at, and at the start none of them asks for Bottle_02.
    EXPECT_FALSE(wants(ItemType::Bottle_02));

    SetFeatureEnabled(GameFeatureId::GameEvents, false);
    EXPECT_FALSE(isActive() || wants(ItemType::Bottle_01));
}

} // namespace
} // namespace GameLogic
