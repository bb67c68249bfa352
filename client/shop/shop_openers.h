// The shop's questions to the player.
#pragma once

#include <functional>

#include "logic/vocabulary.h"

namespace Client {

class MenuController;

/// Asks whether to pay for new shop items. A player who cannot is told the whole cost, not the shortfall.
void ShowShopRefreshMessage(MenuController& menus, const GameLogic::PlayerModel& player,
                            std::function<void()> positiveAction);

} // namespace Client
