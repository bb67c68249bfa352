/*
 * Builds the developer list of hotspots and handles an entry's button. Populate makes the entries
 * and gives each its id, which ActivateHotspot later hands to the map and the camera.
 */
#include "client/debug/menu/hotspot_list.h"

#include "client/map/camera/map_camera.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "engine/scene/geometry.h"

namespace Client {

namespace {

constexpr const char* UnlockedText = "Unlocked";

} // namespace

void HotspotListEntry::SetHotspotId(GameLogic::HotspotId hotspotId) {
    _hotspotId = hotspotId;
    _labelField->SetText(QString::fromStdString(ToString(hotspotId)));
}

void HotspotListEntry::ActivateHotspot() {
    // The controller and the camera are checked separately, so either acts without the other, and
    // the button's text changes in any case.
    if (auto* hotspots = HotspotController::Instance()) hotspots->ForceActivateHotspotDebug(_hotspotId, true);
    if (auto* camera = MapCamera::Instance()) camera->ScrollToHotspot(_hotspotId, [] {});
    _buttonText->SetText(UnlockedText);
}

void HotspotListPopulator::Populate(const std::vector<GameLogic::HotspotId>& hotspots) {
    // Earlier entries are not removed, so a second call adds to them.
    for (const GameLogic::HotspotId hotspot : hotspots) {
        QQuickItem* object = Engine::Instantiate(_entry.Get(), _content);
        Engine::SetWorldPosition(object, Engine::WorldPosition(this));
        Engine::SetLocalRotation(object, 0);
        Engine::RequireComponent<HotspotListEntry>(object)->SetHotspotId(hotspot);
    }
    // The layout must take in the new entries before the scroll position is set against it.
    Engine::UpdateLayout(_content);
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(0);
}

} // namespace Client
