// The player's sound and notification settings, and the acceptance of the terms of service.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/player/game_settings.h"

namespace GameLogic {

// The action carries the wanted state itself, not a request to flip the current one, so sending it
// twice with the same IsOn asks for the same result.
struct GameSettingsSetSoundEffectsOn final : PlayerAction {
    bool IsOn = false;

    // Without an argument the action means off, as IsOn starts as false. The explicit constructor
    // below keeps a bare bool from turning into an action by implicit conversion.
    GameSettingsSetSoundEffectsOn() = default;
    explicit GameSettingsSetSoundEffectsOn(bool isOn) : IsOn(isOn) {}
    // Const, so a run cannot alter IsOn: a call with commit false and a later one with commit true
    // see the same input.
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(GameSettingsSetSoundEffectsOn);

struct GameSettingsSetMusicOn final : PlayerAction {
    bool IsOn = false;

    GameSettingsSetMusicOn() = default;
    explicit GameSettingsSetMusicOn(bool isOn) : IsOn(isOn) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(GameSettingsSetMusicOn);

struct GameSettingsSetMasterNotificationsOn final : PlayerAction {
    bool IsOn = false;

    GameSettingsSetMasterNotificationsOn() = default;
    explicit GameSettingsSetMasterNotificationsOn(bool isOn) : IsOn(isOn) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(GameSettingsSetMasterNotificationsOn);

/// Replaces the whole list.
struct GameSettingsSetBlacklistedNotificationCategories final : PlayerAction {
    // Can be null as well as empty, and these are two distinct values.
    Nullable<std::vector<NotificationCategories>> BlacklistedCategories;

    GameSettingsSetBlacklistedNotificationCategories() = default;
    // Taken by value and moved, so a temporary list is handed over without a copy of its elements.
    explicit GameSettingsSetBlacklistedNotificationCategories(
        Nullable<std::vector<NotificationCategories>> blacklistedCategories)
        : BlacklistedCategories(std::move(blacklistedCategories)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(GameSettingsSetBlacklistedNotificationCategories);

// Has no fields: the action itself is the acceptance, and it carries neither a version nor a
// refusal.
struct PlayerIdAcceptToSv2 final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(PlayerIdAcceptToSv2);

} // namespace GameLogic
