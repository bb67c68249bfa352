/*
 * Turns a tap on a hotspot marker into the action for its type, and squashes the marker during a
 * press. SetupTypeAndId must run before a tap can do more than play the click sound. The marker's
 * normal scale is recorded once and put back whenever a press settles or the marker is enabled or
 * disabled.
 */
#include "client/map/hotspots/hotspot_clickable.h"

#include "client/app/session/vantor_client.h"
#include "client/map/hotspots/end_of_content_popup.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/map/map_links.h"
#include "client/map/scene/locked_area_popup.h"
#include "client/ui/sound/audio_player.h"
#include "engine/app/service.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using GameLogic::HotspotType;

namespace {

struct ClickSwitch {
    bool IsClickable = true;
};

} // namespace

bool HotspotClickable::CanBeClicked() {
    return Service<ClickSwitch>().IsClickable;
}

void HotspotClickable::EnableHotspotClicks() {
    Vantor::CLog::Log("Hotspots are now clickable");
    Service<ClickSwitch>().IsClickable = true;
}

void HotspotClickable::DisableHotspotClicks() {
    Vantor::CLog::Log("Hotspots cannot be clicked");
    Service<ClickSwitch>().IsClickable = false;
}

void HotspotClickable::SetupTypeAndId(GameLogic::HotspotId id, HotspotType type) {
    _uniqueId = id;
    _hotspotType = type;
}

void HotspotClickable::Initialize() {
    // A second recording could catch the marker while squashed and make that its normal size.
    if (_initialized) return;
    _initScale = LocalScale(Object());
    _initialized = true;
}

void HotspotClickable::Awake() {
    Initialize();
}

void HotspotClickable::OnEnable() {
    // The scale has to be recorded before the next line writes it, or the default of 1 by 1 would
    // replace the scene's own.
    Initialize();
    SetLocalScale(Object(), _initScale);
}

void HotspotClickable::OnDisable() {
    Initialize();
    // A marker disabled in mid-press would otherwise stay squashed.
    SetLocalScale(Object(), _initScale);
}

void HotspotClickable::Pressed() {
    // Works from the recorded scale, so repeated presses don't add up: at the default 0.9, a
    // height of 1 goes to 0.9 each time, never to 0.81.
    SetLocalScale(Object(), Vector2(_initScale.x(), _initScale.y() * _mouseDownScale));
}

void HotspotClickable::OpenHotspotPanel() {
    JudgeTapNextFrame();
}

void HotspotClickable::Settled() {
    SetLocalScale(Object(), _initScale);
}

void HotspotClickable::Tapped() {
    SharedAudioPlayer()->PlayOneShot(AudioTags::SfxButtonClick01);
    MenuController& menus = *MenuController::Instance();
    switch (_hotspotType) {
        case HotspotType::EndOfContent: ShowEndOfContentPopupMenu(menus); break;
        case HotspotType::UnlockArea: {
            const GameLogic::PlayerModel& player = *VantorClient::PlayerModel();
            const auto* hotspot = player.Config().HotspotDefinitions.TryGetValue(_uniqueId);
            // A hotspot missing from the config counts as level 0.
            const int level = hotspot ? hotspot->UnlockedAtLevel : 0;
            // With an unlock level of 5, a player at level 5 goes on to completion, and one at
            // level 4 sees the popup naming level 5.
            if (player.PlayerLevel() >= level) {
                if (HotspotController* hotspots = HotspotController::Instance())
                    hotspots->TryToCompleteHotspot(_uniqueId);
            } else {
                ShowLockedAreaPopupMenu(menus, level);
            }
            break;
        }
        case HotspotType::MergeGoal: TasksFromMap::ShowMergeGoalPopup(menus, _uniqueId); break;
        default: break;
    }
}

} // namespace Client
