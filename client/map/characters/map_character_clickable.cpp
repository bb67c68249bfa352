/*
 * Passes the tapped item to the controller, which finds its character by comparing object
 * pointers.
 */
#include "client/map/characters/map_character_clickable.h"

#include "client/map/characters/map_character_controller.h"
#include "client/ui/popups/menu_controller.h"

namespace Client {

bool MapCharacterClickable::HoldsTapBack() const {
    const MenuController* menus = MenuController::Instance();
    // Without a menu controller no tap is held back.
    return menus && menus->HasMenuOpen();
}

void MapCharacterClickable::Tapped() {
    // A null character, or a tap while another tapped character still talks, is ignored there.
    if (MapCharacterController* characters = MapCharacterController::Singleton())
        characters->CharacterTapped(_character);
}

} // namespace Client
