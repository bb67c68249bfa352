#include "client/map/scene/locked_area_popup.h"
#include "client/ui/popups/menu_tags.h"
#include "client/ui/sound/audio_player.h"

namespace Client {

void ShowLockedAreaPopupMenu(MenuController& menus, int32_t playerLevel) {
    menus.Open(MenuTags::lockedAreaPopupMenuTag, LockedAreaPopupMenuState{playerLevel, &menus, SharedAudioPlayer()});
}

} // namespace Client
