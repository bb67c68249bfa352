/*
 * Keeps one shared flag that says whether hotspots take taps, and logs each call that sets it.
 */
#include "client/map/hotspot_clickable.h"

#include "engine/app/service.h"
#include "sdk/core/logging/clog.h"

namespace Client::HotspotClickable {
namespace {

struct Switch {
    // Taps are allowed until DisableHotspotClicks is first called.
    bool On = true;
};

} // namespace

bool CanBeClicked() {
    return Engine::Service<Switch>().On;
}

void EnableHotspotClicks() {
    Vantor::CLog::Log("Hotspots are now clickable");
    Engine::Service<Switch>().On = true;
}

void DisableHotspotClicks() {
    Vantor::CLog::Log("Hotspots cannot be clicked");
    Engine::Service<Switch>().On = false;
}

} // namespace Client::HotspotClickable
