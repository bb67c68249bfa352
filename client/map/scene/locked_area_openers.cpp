#include "client/audio/audio_player.h"
#include "client/map/scene/locked_area_popup.h"
#include "client/ui/popups/menu_tags.h"

namespace Client {

void ShowLockedAreaPopupMenu(MenuController& menus, int32_t playerLevel) {
    menus.Open(MenuTags::lockedAreaPopupMenuTag, LockedAreaPopupMenuState{playerLevel, &menus, SharedAudioPlayer()});
}

} // namespace Client
