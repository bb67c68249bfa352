// The real game, with short ways to read its HUD and to give the player things.
#pragma once

#include "engine/graphics/label.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/player/wallet/wallet.h"
#include "tests/support/client/game_test.h"

namespace Client {

class HudTest : public GameTest {
protected:
    using Currencies = GameLogic::Currencies;

    /// Until the first buttons have grown in.
    void SetUp() override {
        StartGame();
        Advance(0.6);
    }

    std::string TextOf(const char* label) const { return Find<Engine::Label>(label)->Text().toStdString(); }
    bool Shows(const char* name) const { return Engine::IsActive(Find(name)); }

    void Give(Currencies currency, int32_t amount) {
        ASSERT_EQ(Execute(GameLogic::AddCurrencyDebug(currency, amount, nullptr)), Vantor::VantActionResult::Success);
    }
    void SetLevel(int32_t level) {
        ASSERT_EQ(Execute(GameLogic::ChangePlayerLevelTo(level)), Vantor::VantActionResult::Success);
    }
};

} // namespace Client
