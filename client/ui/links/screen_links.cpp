/*
 * Keeps one table of function pointers and passes the kit's calls on to it. `LinkScreens` fills
 * the table. A call that comes earlier, or whose entry is null, falls back to false, an empty
 * sprite, an empty list or no action.
 */
#include "client/ui/links/screen_links.h"

#include "client/ui/art/screen_art.h"
#include "client/ui/items/item_info.h"
#include "client/ui/links/surroundings.h"
#include "client/ui/popups/popup_list.h"

namespace Client {
namespace {

ScreenLinks& Links() {
    // Made on first use, so the table exists whenever the first call comes, even during the
    // start-up of another file's statics.
    static ScreenLinks links;
    return links;
}

} // namespace

void LinkScreens(const ScreenLinks& links) {
    // The whole table is replaced, not merged: an entry left null in `links` also clears the
    // answer given before.
    Links() = links;
}

namespace Surroundings {

bool HoldMapCamera() {
    // False means either that there is no answer or that the answer itself was false; the caller
    // cannot tell which.
    return Links().HoldMapCamera && Links().HoldMapCamera();
}

bool ReleaseMapCamera() {
    return Links().ReleaseMapCamera && Links().ReleaseMapCamera();
}

void DisableHotspotClicks() {
    if (Links().DisableHotspotClicks) Links().DisableHotspotClicks();
}

void EnableHotspotClicks() {
    if (Links().EnableHotspotClicks) Links().EnableHotspotClicks();
}

void NotifyDirector() {
    if (Links().NotifyDirector) Links().NotifyDirector();
}

} // namespace Surroundings

namespace ScreenArt {

Sprite EventCurrencySprite(GameLogic::EventCurrencyId currencyId, const GameLogic::PlayerModel& player) {
    return Links().EventCurrencySprite ? Links().EventCurrencySprite(currencyId, player) : Sprite();
}

Sprite DecorationIcon(GameLogic::DecorationId decorationId, const GameLogic::PlayerModel& player) {
    return Links().DecorationIcon ? Links().DecorationIcon(decorationId, player) : Sprite();
}

} // namespace ScreenArt

void ShowItemInfo(MenuController& menus, const GameLogic::ItemDefinition& item, CurrentPopup current) {
    if (Links().ShowItemInfo) Links().ShowItemInfo(menus, item, current);
}

const PopupList& GamePopups() {
    // The function returns a reference, so the empty list has to outlive the call.
    static const PopupList none;
    return Links().GamePopups ? Links().GamePopups() : none;
}

} // namespace Client
