// The player's sound and notification preferences. They are stored with the player so that they follow the account.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

VANT_ENUM(NotificationCategories, None = 0, ActivationItemReady = 1, ChestReadyForOpening = 2, SpawnerItemReady = 3);

class GameSettings {
    VANT_DECLARE_FRIEND(GameSettings);

public:
    using Categories = std::vector<NotificationCategories>;

    bool GetSoundEffectsOn() const { return _soundEffects; }
    void SetSoundEffectsOn(bool on) { _soundEffects = on; }
    bool GetMusicOn() const { return _music; }
    void SetMusicOn(bool on) { _music = on; }
    bool GetMasterNotificationsOn() const { return _masterNotificationsOn; }
    void SetMasterNotificationsOn(bool on) { _masterNotificationsOn = on; }

    /// The categories that get no local notifications.
    const Categories& GetBlacklistedNotificationCategories() const { return _blacklistedNotifications.OrEmpty(); }
    void SetBlacklistedNotificationCategories(Nullable<Categories> categories) {
        _blacklistedNotifications = std::move(categories);
    }

private:
    bool _soundEffects = true;
    bool _music = true;
    bool _masterNotificationsOn = false;
    Nullable<Categories> _blacklistedNotifications = Categories();
};

/// Has no settings, and remains as a type of the protocol.
struct TimerSettings {};
VANT_DECLARE(TimerSettings);

} // namespace GameLogic
