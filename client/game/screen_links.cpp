// What the kit asks of the screens (`ScreenLinks`), answered from their folders.
#include "client/game/screen_links.h"

#include "client/board/popups/item_info_openers.h"
#include "client/events/event_currency_library.h"
#include "client/map/camera/map_camera.h"
#include "client/map/decorations_library.h"
#include "client/map/hotspots/hotspot_clickable.h"
#include "client/story/director.h"
#include "client/ui/links/screen_links.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/popup_list.h"
#include "logic/board/items/item_definition.h"

namespace Client {
namespace {

// Tells whether there was a camera to hold: the returned pointer turns into false when there is
// none. The hold is taken under the name `Menus`.
bool HoldMapCamera() {
    MapCamera* camera = MapCamera::Instance();
    if (camera) camera->DisableInput(MapCamera::Holder::Menus);
    return camera;
}

// Has to name the same holder as `HoldMapCamera`, or the menus' own hold would not be the one
// released. Without a camera it does nothing and returns false.
bool ReleaseMapCamera() {
    MapCamera* camera = MapCamera::Instance();
    if (camera) camera->AllowInput(MapCamera::Holder::Menus);
    return camera;
}

} // namespace

// Looks nothing up while linking: the camera is sought each time the kit asks, and `ScreenPopups`
// is passed as a function rather than called. So the links can be made before there is a map, and
// they hold no pointer to a camera that may go.
void LinkScreensToKit() {
    LinkScreens({
        .HoldMapCamera = &HoldMapCamera,
        .ReleaseMapCamera = &ReleaseMapCamera,
        .DisableHotspotClicks = [] { HotspotClickable::DisableHotspotClicks(); },
        .EnableHotspotClicks = [] { HotspotClickable::EnableHotspotClicks(); },
        .NotifyDirector = [] { Director::NotifyAboutChange(); },
        .EventCurrencySprite =
            [](GameLogic::EventCurrencyId currencyId, const GameLogic::PlayerModel& player) {
                return EventCurrencyLibrary().GetSprite(currencyId, player);
            },
        .DecorationIcon =
            [](GameLogic::DecorationId decorationId, const GameLogic::PlayerModel& player) {
                return DecorationsLibrary::GetIcon(decorationId, player);
            },
        .ShowItemInfo = [](MenuController& menus, const GameLogic::ItemDefinition& item,
                           CurrentPopup current) { ShowItemInfoPopupMenu(menus, item.MergeChain(), item, current); },
        .GamePopups = &ScreenPopups,
    });
}

} // namespace Client
