/*
 * Compares the player's settings with the fixed list of offered categories. The settings name what
 * is switched off, so a category that they do not mention counts as on, and a blacklisted one that
 * is not offered has no effect.
 */
#include "client/account/notifications/notification_helpers.h"

#include <algorithm>

#include "logic/player/player_model.h"

namespace Client::NotificationHelpers {

using GameLogic::NotificationCategories;

// The master switch is left to the caller: CreateAllNotifications checks it before it asks for the
// categories.
std::vector<NotificationCategories> GetEnabledCategories(const GameLogic::PlayerModel& player) {
    const GameLogic::GameSettings::Categories& off = player.GameSettings->GetBlacklistedNotificationCategories();
    std::vector<NotificationCategories> enabled;
    for (const NotificationCategories category : EnabledNotificationCategories) {
        if (std::ranges::find(off, category) == off.end()) enabled.push_back(category);
    }
    return enabled;
}

std::optional<CategoryStates> GetCategoryStates(const GameLogic::PlayerModel* player) {
    if (!player) return std::nullopt;

    const bool master = player->GameSettings->GetMasterNotificationsOn();
    const GameLogic::GameSettings::Categories& off = player->GameSettings->GetBlacklistedNotificationCategories();
    CategoryStates states;
    for (const NotificationCategories category : EnabledNotificationCategories) {
        // With the master off every entry is false, including categories that are not blacklisted.
        states.emplace_back(category, master && std::ranges::find(off, category) == off.end());
    }
    return states;
}

} // namespace Client::NotificationHelpers
