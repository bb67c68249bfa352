#include "client/map/scene/map_visibility.h"

#include "client/map/debris/debris_controller.h"
#include "client/map/hotspots/hotspot_controller.h"

namespace Client {

void MapVisibilityController::HideAllMapObjects() {
    Engine::SetActive(_mapParent, false);
}

void MapVisibilityController::ShowAllMapObjects() {
    Engine::SetActive(_mapParent, true);
}

void PlaceholderMapToggle::Start() {
    // The last of the map's start work: the hotspots and the debris must have found theirs first.
    CallAfter(0, [this] { SetPlaceholderMapActive(false); });
}

void PlaceholderMapToggle::SetPlaceholderMapActive(bool active) {
    Engine::SetActive(_objectToToggle, active);
    if (HotspotController* hotspots = HotspotController::Instance()) hotspots->FetchAllHotspots();
    if (DebrisController* debris = DebrisController::Instance())
        debris->InitializeAndInversePlaceholderDebrisGroups(_objectToToggle);
}

} // namespace Client
