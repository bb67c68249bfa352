// Tells the player at which level an area of the map unlocks. A tap on an unlock-area marker below that level opens it.
#pragma once

#include "client/ui/popups/menu_controller.h"

namespace Client {

class IAudioPlayer;

struct LockedAreaPopupMenuState {
    int32_t PlayerLevel = 0;
    Engine::Ref<MenuController> Menus;
    IAudioPlayer* Audio = nullptr;

    MenuController* GetMenuController() const { return Menus; }
    IAudioPlayer* GetAudio() const { return Audio; }
};

void ShowLockedAreaPopupMenu(MenuController& menus, int32_t playerLevel);

} // namespace Client
