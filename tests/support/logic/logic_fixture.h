// A small config in memory and a new player of it, from a fixed seed and time.
//
//     TEST_F(LanternTest, …) {              // using LanternTest = LogicTest;
//         Config().Lanterns.Add(…);         // fill the config first
//         Advance(VantDuration::FromMinutes(2));
//         EXPECT_TRUE(Execute(TryLightLantern(id)).IsSuccess());
//         EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), 90);
//     }
#pragma once

#include <gtest/gtest.h>

#include "logic/config/shared_game_config.h"
#include "logic/events/boards/board_info.h"
#include "logic/player/player_model.h"
#include "sdk/model/actions/model_action.h"
#include "tests/support/sdk/manual_clock.h"
#include "tests/support/sdk/seeded_entropy.h"

namespace GameLogic {

/// Starts the shared logic, unless that has been done. For a test without a `TestGame`.
void StartGameLogic();

class TestGame {
public:
    static constexpr VantTime StartTime = ManualClock::DefaultStart;
    static constexpr VantDuration EnergyRestoreDuration = VantDuration::FromMinutes(2);

    /// The config starts with English, the basic items, a tap that costs 1 energy, and an inventory of 5 slots with
    /// more at 10, 20 and 40 coins.
    TestGame();
    /// On a config that has been imported.
    explicit TestGame(Shared<SharedGameConfig> config) : _config(std::move(config)), _isConfigFinished(true) {}

    /// To be filled before the first use of the player.
    SharedGameConfig& Config() { return *_config; }
    /// Lays out the new player's garage, row by row from the top; the remaining cells are empty. Without this, and
    /// without a row of the test's own, all of them are.
    void SetGarage(std::vector<BoardCell> cells);
    /// Resolves the config's references and runs its hooks, if that has not been done.
    const SharedGameConfig& FinishedConfig();

    /// Made at the first use.
    PlayerModel& Player();

    /// Makes a dry run, which must change nothing, and then the committed run. Returns the result of the latter.
    VantActionResult Execute(const ModelAction& action);
    void Tick(int32_t count = 1);
    /// Skips ahead, with a tick at the start and one at the end.
    void Advance(VantDuration duration);

    uint32_t Checksum();
    /// The bytes that a server stores.
    std::vector<uint8_t> Store();
    /// Replaces the player by one read from the stored bytes and restored after the absence.
    PlayerModel& StoreAndRestore(VantDuration absence = {});

    ManualClock Clock;
    SeededEntropy Entropy;

private:
    Shared<SharedGameConfig> _config;
    bool _isConfigFinished = false;
    Shared<PlayerModel> _player;
};

class LogicTest : public testing::Test, public TestGame {};

} // namespace GameLogic
