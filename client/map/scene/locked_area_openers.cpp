/*
 * Opens the locked-area popup with the state that it reads from, and fills its labels and starts
 * its animation when its content is populated.
 */
#include "client/map/map_popups.h"
#include "client/map/scene/locked_area_popup.h"
#include "client/ui/links/surroundings.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"

namespace Client {

void ShowLockedAreaPopupMenu(MenuController& menus, int32_t playerLevel) {
    menus.Open(MenuTags::lockedAreaPopupMenuTag, LockedAreaPopupMenuState{playerLevel, &menus, SharedAudioPlayer()});
}

void LockedAreaPopup::PopulateContent() {
    Surroundings::NotifyDirector();
    _headerLabel->SetText(LocMan::Get("LockedArea_GenericTitle"));
    // This is the level that the opener passed in, so the popup does not look up the player
    // itself.
    _playerLevelText->SetText(QString::number(MenuState().PlayerLevel));
    _mainText->SetText(LocMan::Get("LockedArea_UnlocksAt"));
    _collectExperienceText->SetText(LocMan::Get("LockedArea_CollectExperienceToLevelUp"));
    _skeletonAnimation->HandleManualEvent(u"Appear");
}

} // namespace Client
