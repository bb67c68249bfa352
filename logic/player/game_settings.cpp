/*
 * Lists the serialized members of the player's settings, with names that drop the leading
 * underscore of the private fields.
 */
#include "logic/player/game_settings.h"

#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(GameSettings, "GameLogic.Player",
    Member(1, _soundEffects, Named("soundEffects")),
    Member(2, _music, Named("music")),
    Member(3, _masterNotificationsOn, Named("masterNotificationsOn")),
    Member(4, _blacklistedNotifications, Named("blacklistedNotifications")));

// The struct is empty, so the table has to allow a type without members.
VANT_CLASS(TimerSettings, "GameLogic.Player", AllowNoMembers);

} // namespace GameLogic
