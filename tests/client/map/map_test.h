// The fixture for the estate map in the real game: a player set up as the story would leave them, and the camera free.
#pragma once

#include <algorithm>

#include "client/map/camera/map_camera.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/map/hotspots/hotspot_map_identifier.h"
#include "client/map/hotspots/hotspot_marker.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/graphics/label.h"
#include "logic/events/game_event_extensions.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "tests/support/client/board_test.h"

namespace Client {

class MapTest : public BoardTest {
protected:
    using HotspotId = GameLogic::HotspotId;

    static MapCamera& Camera() { return *MapCamera::Instance(); }
    static HotspotController& Hotspots() { return *HotspotController::Instance(); }

    /// Starts with these hotspots visible and those completed, on the map, with the camera over the first visible one.
    void StartOnMap(std::vector<HotspotId> visible, std::vector<HotspotId> completed = {},
                    const std::function<void(GameLogic::PlayerModel&)>& change = {}) {
        StartGame();
        RestartWith([&](GameLogic::PlayerModel& player) {
            for (const HotspotId id : completed) player.ProgressState->AddCompletedHotspot(id);
            for (const HotspotId id : visible) player.ProgressState->AddVisibleHotspot(id);
            if (change) change(player);
        });
        // A level that brings the events brings their start popups too, which would open over the map.
        if (GameLogic::GameEventExtensions::GameEventsUnlocked(Player())) SeeTheStartsOfBeginningEvents();
        Camera().AllowInputDialogueRunner();
        if (!visible.empty()) Camera().MoveToHotspot(visible.front());
        Advance(1);
    }

    static HotspotMapIdentifier* MarkerOf(HotspotId id) {
        HotspotMarker* anchor = Hotspots().GetHotspot(id);
        return anchor ? Engine::GetComponentInChildren<HotspotMapIdentifier>(anchor->Object()) : nullptr;
    }

    static Engine::Vector2 ScreenPointOf(HotspotId id) {
        const std::optional<QVector3D> point = Camera().GetHotspotScreenPosition(id);
        if (!point) throw std::runtime_error(ToString(id) + " shows no marker");
        return {point->x(), point->y()};
    }

    void ClickMarker(HotspotId id) { Click(ScreenPointOf(id)); }

    [[nodiscard]] bool AwaitPopup(std::string_view tag) {
        return StepUntil([&] {
            return MenuController::Instance()->OpenMenuTag() == std::string(tag) &&
                   !MenuController::Instance()->IsInTransition();
        });
    }

    std::string TextOf(const char* name) const { return Find<Engine::Label>(name)->Text().toStdString(); }
    /// The label of a button.
    std::string LabelOf(const char* name) const {
        return Engine::GetComponentInChildren<Engine::Label>(Find(name))->Text().toStdString();
    }

    [[nodiscard]] bool Logged(std::string_view text) const {
        const std::vector<std::string> lines = LogLines();
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }
};

} // namespace Client
