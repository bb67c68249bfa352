// Where the kit meets the screens. The kit declares what it needs of them, and this file answers it from the screens'
// folders.
#include "client/board/popups/item_info_openers.h"
#include "client/events/event_currency_library.h"
#include "client/map/camera/map_camera.h"
#include "client/map/decorations_library.h"
#include "client/map/hotspots/hotspot_clickable.h"
#include "client/story/director.h"
#include "client/ui/art/screen_art.h"
#include "client/ui/items/item_info.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/popup_surroundings.h"
#include "logic/board/items/item_definition.h"

namespace Client {

namespace PopupSurroundings {

bool HoldMapCamera() {
    MapCamera* camera = MapCamera::Instance();
    if (camera) camera->DisableInput(MapCamera::Holder::Menus);
    return camera;
}

bool ReleaseMapCamera() {
    MapCamera* camera = MapCamera::Instance();
    if (camera) camera->AllowInput(MapCamera::Holder::Menus);
    return camera;
}

void DisableHotspotClicks() {
    HotspotClickable::DisableHotspotClicks();
}

void EnableHotspotClicks() {
    HotspotClickable::EnableHotspotClicks();
}

void NotifyDirector() {
    Director::NotifyAboutChange();
}

} // namespace PopupSurroundings

namespace ScreenArt {

Sprite EventCurrencySprite(GameLogic::EventCurrencyId currencyId, const GameLogic::PlayerModel& player) {
    return EventCurrencyLibrary().GetSprite(currencyId, player);
}

Sprite DecorationIcon(GameLogic::DecorationId decorationId, const GameLogic::PlayerModel& player) {
    return DecorationsLibrary::GetIcon(decorationId, player);
}

} // namespace ScreenArt

void ShowItemInfo(MenuController& menus, const GameLogic::ItemDefinition& item, CurrentPopup current) {
    ShowItemInfoPopupMenu(menus, item.MergeChain(), item, current);
}

} // namespace Client
