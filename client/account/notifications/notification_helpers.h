// Which reminders the game offers, and the time windows into which an item's reminder must fall to be sent. A player
// switches the reminders off as a whole or by category; both switches are player settings.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "logic/player/game_settings.h"
#include "logic/vocabulary.h"

namespace Client {

/// Both bounds count, in milliseconds.
struct TimeRange {
    int64_t From = 0;
    int64_t To = 0;

    bool Contains(int64_t milliseconds) const { return From <= milliseconds && milliseconds <= To; }
};

namespace NotificationHelpers {

/// Offered and scheduled, in this order. Spawners have no reminder.
inline constexpr std::array EnabledNotificationCategories = {GameLogic::NotificationCategories::ChestReadyForOpening,
                                                             GameLogic::NotificationCategories::ActivationItemReady};

inline constexpr TimeRange ShortTimeRange{1'800'000, 7'200'000};
inline constexpr TimeRange MediumTimeRange{21'600'000, 28'800'000};
inline constexpr TimeRange LongTimeRange{79'200'000, 93'600'000};

/// The offered categories that the player has not switched off, whatever the master switch says.
std::vector<GameLogic::NotificationCategories> GetEnabledCategories(const GameLogic::PlayerModel& player);
/// Each offered category, on when the master switch is on and the category is not switched off. None without a
/// player.
using CategoryStates = std::vector<std::pair<GameLogic::NotificationCategories, bool>>;
std::optional<CategoryStates> GetCategoryStates(const GameLogic::PlayerModel* player);

} // namespace NotificationHelpers
} // namespace Client
