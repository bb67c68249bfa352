/*
 * Works through the visible hotspots by opening the popup of the first one, capturing it,
 * force-completing the hotspot and activating its successors, which the next pass can then pick
 * up. `OpenWaitAndComplete` starts `Run`, and `_running` keeps a second run from starting beside
 * it. The steps of a pass depend on their order: dialogue is skipped before the popup opens, and
 * the picture is taken before the hotspot is completed and the menu popped. A run changes the
 * player's progress as it goes.
 */
#include "client/debug/dumps/dump_merge_goals.h"

#include <memory>

#include "client/app/session/vantor_client.h"
#include "client/debug/dumps/screen_capture.h"
#include "client/debug/dumps/visual_dump_folders.h"
#include "client/map/hotspots/end_of_content_popup.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/map/hotspots/hotspot_marker.h"
#include "client/map/scene/locked_area_popup.h"
#include "client/story/dialogue_runner.h"
#include "client/tasks_inbox/merge_goals/merge_goals_popup.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/scene/lookup.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/enum.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/logging/engine_log.h"

namespace Client {

using namespace Vantor;
using GameLogic::HotspotId;
using GameLogic::HotspotType;

MenuController& DumpMergeGoals::Menus() const {
    // The component's own reference wins over the global instance, and having neither throws.
    MenuController* menus = _menuController ? _menuController.Get() : MenuController::Instance();
    if (!menus) throw InvalidOperationException("The scene has no popup stack");
    return *menus;
}

std::string DumpMergeGoals::Destination() const {
    const std::string root = _destinationRoot.empty() ? VisualDumpFolders::DesktopFolder() : _destinationRoot;
    return VisualDumpFolders::PrepareFolder(root, _folder);
}

void DumpMergeGoals::OpenWaitAndComplete() {
    if (_running) return;
    StartRoutine(Run());
}

void DumpMergeGoals::SkipDialogueIfPresent() const {
    DialogueRunner* dialogue = DialogueRunner::Instance();
    // Without a dialogue on screen the button is left alone.
    if (!dialogue || !dialogue->IsDialogueShown()) return;
    // The first press may only finish the line that is being written.
    dialogue->SkipButtonAction();
    dialogue->SkipButtonAction();
}

void DumpMergeGoals::OpenMenu(HotspotType hotspotType, HotspotId hotspotId) const {
    switch (hotspotType) {
        case HotspotType::EndOfContent: ShowEndOfContentPopupMenu(Menus()); break;
        case HotspotType::UnlockArea: {
            const GameLogic::PlayerModel& player = *VantorClient::PlayerModel();
            const int32_t level = player.Config().HotspotDefinitions[hotspotId].UnlockedAtLevel;
            // At or above the unlock level the hotspot is tried for completion, below it the
            // locked popup shows the level needed. With an unlock level of 5, a level 5 player
            // takes the first branch and a level 4 player the second.
            if (player.PlayerLevel() >= level) {
                if (HotspotController* hotspots = HotspotController::Instance())
                    hotspots->TryToCompleteHotspot(hotspotId);
            } else {
                ShowLockedAreaPopupMenu(Menus(), level);
            }
            break;
        }
        case HotspotType::MergeGoal: ShowMergeGoalsPopupMenu(Menus(), hotspotId); break;
        // Other types open no popup, yet `Run` still captures the screen and completes the
        // hotspot.
        default: break;
    }
}

Engine::Routine DumpMergeGoals::Run() {
    _running = true;
    // Also when a pass fails, which ends the routine.
    const std::unique_ptr<bool, void (*)(bool*)> running(&_running, [](bool* flag) { *flag = false; });
    const std::string destination = Destination();
    for (int pass = 0; pass < Passes; ++pass) {
        SkipDialogueIfPresent();

        const GameLogic::PlayerModel& player = *VantorClient::PlayerModel();
        // Asked anew in each pass, because the completion and activation at the end of the
        // previous one change the set.
        const auto visible = player.ProgressState->GetVisibleHotspots();
        // Without a visible task there is nothing to open or complete.
        if (visible.Count() == 0) {
            EngineLog::Write(EngineLogType::Log, "No hotspot is visible; the merge goal dump ends");
            break;
        }
        const HotspotId hotspot = *visible.begin();
        const GameLogic::HotspotDefinition& definition = player.Config().HotspotDefinitions[hotspot];

        // The marker only decides whether a picture is taken; a hotspot without one in the scene
        // is still completed below.
        for (const HotspotMarker* marker : Engine::FindAllInScene<HotspotMarker>()) {
            if (marker->UniqueId() != hotspot) continue;
            OpenMenu(definition.Type, hotspot);
            co_await Engine::WaitSeconds(PanelSeconds);
            co_await ScreenCapture::CaptureNextFrame(JoinPath(destination, EnumToString(hotspot) + ".png"));
            EngineLog::Write(EngineLogType::Log, "Opened panel for: " + EnumToString(hotspot));
        }
        // With one matching marker a pass pauses three times for `PanelSeconds`, so ten such
        // passes take at least 30 seconds.
        co_await Engine::WaitSeconds(PanelSeconds);

        HotspotController* hotspots = HotspotController::Instance();
        if (!hotspots) throw InvalidOperationException("The scene has no hotspots");
        hotspots->ForceCompleteHotspot(hotspot, /*moveCamera=*/true);
        Menus().PopMenuAndShowPrevious();
        // Activates the successors directly, so that the next pass has hotspots to find.
        for (const HotspotId opened : definition.OpensAfterCompletion.OrEmpty())
            hotspots->ForceActivateHotspotDebug(opened, /*makeActivatedHotspotVisible=*/true);
        co_await Engine::WaitSeconds(PanelSeconds);
    }
}

} // namespace Client
