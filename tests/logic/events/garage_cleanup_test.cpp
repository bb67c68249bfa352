/*
 * Drives a garage cleanup event along a simulated clock and checks what the player sees, owns and
 * earns at chosen hours. The long test walks one event from its preview at hour 12 to its restart
 * a week later, and the same steps run both with and without saving. The helpers fetch the model
 * from the player on each call, so no reference has to be held while the clock moves. The other
 * tests look at the listener calls for completed patterns and at an event whose feature is
 * switched off midway.
 */
#include "logic/events/game_event_extensions.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"
#include "logic/player/player_model_listeners.h"
#include "logic/player/wallet/wallet.h"
#include "tests/support/logic/event_game.h"

namespace GameLogic {
namespace {

using enum ItemType;
using GarageCleanupTest = EventTest;

const GarageCleanupEventId Spring = GarageCleanupEventId::FromString("Spring");

GarageCleanupEventModel& State(EventGame& game) {
    return *Ptr(game.Player().GarageCleanupEvents->TryGetState(Spring));
}

size_t Buttons(EventGame& game) {
    return GameEventExtensions::GetVisibleGarageCleanupEvents(game.Player()).ToVector().size();
}

// Both ends are inclusive, and a slot number is row * 5 + column. FillRows(game, 0, 1) therefore
// runs through slots 0 to 9, and slot 7 becomes row 1, column 2.
void FillRows(EventGame& game, int32_t first, int32_t last) {
    for (int32_t slot = first * 5; slot < (last + 1) * 5; ++slot)
        State(game).FillSlot(game.Player(), slot / 5, slot % 5);
}

TEST(GarageCleanup, LivesThroughAllItsPhases) {
    EventGame::PlayWithAndWithoutSaving([](EventGame& game) {
        game.AddSpring();
        game.SetGarage({{Drawer_02, ItemVisibility::Visible}, {Bottle_01, ItemVisibility::Visible}});

        game.RunToHour(12);
        EXPECT_EQ(Buttons(game), 1U);

        game.RunToHour(24);
        EXPECT_EQ(game.CountInGarage(Drawer_02), 0);
        EXPECT_FALSE(GarageCleanupEventModel::CanFillAnySlot(game.Player())) << "The level has not been started";
        State(game).StartLevel();
        State(game).ClaimSpawnerItem(game.Player());
        EXPECT_EQ(game.Pocket(), std::vector{Drawer_01});
        EXPECT_EQ(State(game).GetRequiredItem(game.Player(), 1, 4), Bottle_03);
        FillRows(game, 0, 1);

        game.RunToHour(30);
        // Two full rows are 10 of the 25 slots, hence 0.4.
        EXPECT_FLOAT_EQ(State(game).GetEventProgress(), 0.4F);
        EXPECT_EQ(GarageCleanupEventModel::CountFillableSlots(game.Player()), 3);
        EXPECT_TRUE(GarageCleanupEventModel::CanFillAnySlot(game.Player()));
        FillRows(game, 2, 4);
        // Filling the last 15 slots also takes away the claimed spawner item, which was the only
        // thing in the pocket.
        EXPECT_TRUE(State(game).IsFilled() && game.Pocket().empty());
        EXPECT_FALSE(GarageCleanupEventModel::CanFillAnySlot(game.Player())) << "No slot is open";
        EXPECT_EQ(game.CoinsGained(), 25);
        EXPECT_EQ(game.GemsGained(), 110);
        EXPECT_EQ(State(game).GetNextBoardGemCost(), 25);

        State(game).SetNextLevel(game.Player());
        EXPECT_FALSE(State(game).LevelStarted || State(game).SpawnerItemClaimed);
        // INT32_MAX takes the place of a price here, yet the next call still moves on from level 1
        // to level 2.
        EXPECT_EQ(State(game).GetNextBoardGemCost(), INT32_MAX);
        State(game).SetNextLevel(game.Player());
        State(game).ClaimSpawnerItem(game.Player());
        FillRows(game, 0, 0);

        game.RunToHour(66);
        EXPECT_EQ(game.Pocket(), std::vector{Drawer_02}) << "The last spawner item serves the later levels";
        EXPECT_EQ(game.GemsGained(), 120);

        game.RunToHour(72);
        EXPECT_EQ(Buttons(game), 0U);
        // The end of the event removes its spawner item, while the level stays readable until the
        // next start resets it.
        EXPECT_TRUE(game.Pocket().empty());
        EXPECT_EQ(State(game).Level, 2);

        game.RunToHour(HoursPerWeek + 24);
        EXPECT_EQ(State(game).Level, 0);
        EXPECT_EQ(State(game).GetEventProgress(), 0);
        EXPECT_TRUE(State(game).BoardModel->PatternsClaimed.empty());
    });
}

struct ClaimRecorder : IPlayerModelClientListener {
    std::string Latest;

    void OnGarageCleanupSlotClaimed(GarageCleanupEventId, int32_t row, int32_t column) override {
        Latest = Format("{0},{1}", row, column);
    }
    // Reuses the slot callback so that Latest begins with the position, then appends the pattern
    // keys in the order they arrive, as in "0,0 Top Left".
    void OnGarageCleanupPatternsClaimed(GarageCleanupEventId eventId,
                                        const std::vector<GarageCleanupPatternInfo>& patterns, int32_t row,
                                        int32_t column) override {
        OnGarageCleanupSlotClaimed(eventId, row, column);
        for (const GarageCleanupPatternInfo& pattern : patterns) Latest += " " + pattern.ConfigKey.Value();
    }
};

TEST(GarageCleanup, OneSlotCanCompleteSeveralPatterns) {
    // Declared before the game, so it is destroyed after it: the player keeps a plain pointer to
    // this listener.
    ClaimRecorder recorder;
    EventGame game;
    game.AddSpring();
    game.RunToHour(24);
    PlayerModel& player = game.Player();
    player.ClientListener = &recorder;
    GarageCleanupEventModel& state = State(game);

    // Fills the first row and the first column except for the corner they share. The last call is
    // row 4, column 0, and a record of "4,0" without any key shows that no pattern is complete
    // yet.
    for (int32_t i = 1; i < 5; ++i) {
        state.FillSlot(player, 0, i);
        state.FillSlot(player, i, 0);
    }
    EXPECT_EQ(recorder.Latest, "4,0");

    const GarageCleanupPatternInfo& left = GarageCleanupEventModel::GetHighlightedPatterns(state.GetPatternSet()).at(0);
    EXPECT_EQ(left.ConfigKey.Value(), "Left");
    EXPECT_FALSE(GarageCleanupEventModel::GetHighlightedPattern(state.GetPatternSet()));
    // Slot 0 is the only gap left in this pattern. Slot 6 is row 1, column 1, which lies outside
    // it, so filling that one would not help.
    EXPECT_TRUE(state.BoardModel->WillPatternBeFilled(player, left, 0));
    EXPECT_FALSE(state.BoardModel->WillPatternBeFilled(player, left, 6));

    state.FillSlot(player, 0, 0);
    EXPECT_EQ(recorder.Latest, "0,0 Top Left");
}

TEST_F(GarageCleanupTest, LockingTheFeatureEndsTheEventWithoutFinalizingIt) {
    AddSpring();
    RunToHour(24);
    State(*this).ClaimSpawnerItem(Player());

    // A locked feature makes the event inactive and empties the pocket, but the finalizing is only
    // counted once the feature is back and the clock has moved on.
    SetFeatureEnabled(GameFeatureId::GarageCleanupEvents, false);
    RunToHour(25);
    EXPECT_FALSE(State(*this).IsActive(Player()));
    EXPECT_TRUE(Pocket().empty());
    EXPECT_EQ(State(*this).NumFinalized, 0);

    SetFeatureEnabled(GameFeatureId::GarageCleanupEvents, true);
    RunToHour(26);
    EXPECT_EQ(State(*this).NumFinalized, 1);
    // Hour 26 is still well before hour 72, where the first test sees the event gone, so only the
    // rule about occasions keeps it from starting again.
    EXPECT_EQ(State(*this).NumActivated, 1) << "The next start waits for the next occasion";
}

} // namespace
} // namespace GameLogic
