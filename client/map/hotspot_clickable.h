// The one switch for taps on all hotspots of the map.
#pragma once

namespace Client::HotspotClickable {

bool CanBeClicked();
void EnableHotspotClicks();
void DisableHotspotClicks();

} // namespace Client::HotspotClickable
