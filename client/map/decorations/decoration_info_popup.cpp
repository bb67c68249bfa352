/*
 * Shows one decoration's texts and icon, and leads from its button to a preview on the map. The
 * path runs in steps that may each wait for the one before: close this popup, bring the house into
 * view, hide the HUD, move the camera, open the selection popup in preview mode. The later steps
 * are static and get their values by copy, so they do not need this popup to be open still.
 */
#include "client/map/decorations/decoration_info_popup.h"

#include "client/app/session/player_data_manager.h"
#include "client/map/camera/map_camera.h"
#include "client/map/decorations/decoration_controller.h"
#include "client/map/decorations/decoration_selection_popup.h"
#include "client/map/map_popups.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "logic/player/progress/progress_state.h"

namespace Client {

using namespace GameLogic;

namespace {

// A row without a text key gives an empty text, with no lookup.
std::string TextOf(const Nullable<std::string>& key) {
    return key ? LocMan::Get(*key) : std::string();
}

} // namespace

// The state keeps the row's address beside the finished texts, and `ShowItemInfo` reads the
// decoration's id through it later.
DecorationInfoMenuState DecorationInfoMenuState::For(const GameLogic::DecorationInfo& decoration) {
    return {.HeaderText = TextOf(decoration.NameLocId),
            .ButtonText = LocMan::Get("EventInfoPopup_button_show"),
            .Description = TextOf(decoration.DescLocId),
            .ImageSprite = DefaultIconLibrary().GetDecorationIcon(decoration.DecorationId),
            .DecorationInfo = &decoration};
}

void ShowDecorationInfoPopup(MenuController& menus, const DecorationInfo& decoration) {
    menus.Open(MenuTags::decorationInfoPopup, DecorationInfoMenuState::For(decoration));
}

void DecorationInfoPopup::PopulateContent() {
    const DecorationInfoMenuState& state = MenuState();
    _headerLabel->SetText(QString::fromStdString(state.HeaderText));
    _descriptionLabel->SetText(QString::fromStdString(state.Description));
    _actionButtonLabel->SetText(QString::fromStdString(state.ButtonText));
    _itemIcon->SetSource(state.ImageSprite);
}

void DecorationInfoPopup::ShowItemInfo() {
    // Copied out before the close, so that nothing after it needs the menu state. If the close is
    // refused, the popup stays and neither sound nor camera move follows.
    const DecorationId id = MenuState().DecorationInfo->DecorationId;
    if (!Menus().CloseCurrentMenu(this)) return;
    AudioExtensions::Click(SharedAudioPlayer());

    // A decoration that no slot of this map binds has nowhere to be shown: closing is all.
    const DecorationController* decorations = DecorationController::Singleton();
    const int slotNumber = decorations ? decorations->FindSlotWithDecorationId(id) : -1;
    const Vantor::Ptr<ProgressState> progress = PlayerDataManager::ProgressState();
    if (slotNumber < 1 || !progress) return;

    // The decoration is tried where it stands, in the house, which a board would cover. Without the house in sight
    // the camera finds no slot to go to, and the HUD hidden for the preview would never come back.
    Hud* navigation = Hud::Instance();
    // Without a HUD there is no view to switch, so the preview starts directly.
    if (!navigation) return ScrollToSlotAndPreview(slotNumber, id);
    navigation->ShowHouseViewThen([slotNumber, id] { ScrollToSlotAndPreview(slotNumber, id); });
}

void DecorationInfoPopup::ScrollToSlotAndPreview(int slotNumber, DecorationId id) {
    // Fetched again, as this can run as a callback after the tap. The HUD is hidden only once
    // progress is there, since otherwise no preview would follow to show it again.
    const Vantor::Ptr<ProgressState> progress = PlayerDataManager::ProgressState();
    if (!progress) return;

    if (Hud* navigation = Hud::Instance()) {
        navigation->HideNavigationElementsForDecorationPreview();
    }
    const int slot = slotNumber - 1;
    // Taken before the preview changes the scene, as this is what the slot gets back at the end.
    // For slot number 3, progress and the popup use index 2, while the camera is given 3.
    const DecorationId current = progress->GetDecorationInSlot(slot);
    const auto preview = [slot, id, current] { OpenDecorationPreviewMenu(slot, id, current); };
    if (MapCamera* camera = MapCamera::Instance()) {
        camera->ScrollToDecorationSlot(slotNumber, preview);
    } else {
        preview();
    }
}

void DecorationInfoPopup::OpenDecorationPreviewMenu(int zeroBasedSlotNumber, DecorationId rewardDecorationIdForPreview,
                                                    DecorationId decorationIdToRestoreOnCancel) {
    DecorationController* decorations = DecorationController::Singleton();
    if (!decorations) return;

    ShowDecorationSelectionMenu(*MenuController::Instance(),
                                DecorationSelectionMenuState::Preview(zeroBasedSlotNumber, rewardDecorationIdForPreview,
                                                                      decorationIdToRestoreOnCancel, *decorations));
}

} // namespace Client
