// The real game, with short ways to read its HUD and to give the player things.
#pragma once

#include "client/board/controller/engine_board_controller.h"
#include "client/ui/hud/navigation_controller.h"
#include "engine/graphics/label.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/actions/progress/level_up_action.h"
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

    static NavigationController& Navigation() { return *NavigationController::Instance(); }
    static MenuStatus BoardStatus() { return EngineBoardController::Instance()->VisualStatus(); }

    void Go(const char* button, MenuStatus to) {
        Click(button);
        ASSERT_TRUE(StepUntil([&] { return BoardStatus() == to; }));
        Advance(1.2);
    }
    void EnterGarage() { Go("Garage", MenuStatus::Visible); }
    void LeaveGarage() { Go("Back", MenuStatus::Hidden); }

    /// Puts two items into the pocket, and unlocks the inventory and the shop.
    void ReachLevelTwo() {
        Give(Currencies::Experience, 10);
        ASSERT_EQ(Execute(GameLogic::TryToDoPlayerLevelUp{}), Vantor::VantActionResult::Success);
    }
};

} // namespace Client
