// What lies behind the popups. While any is open, the stack holds back the house map's camera and the taps on its
// hotspots, and after each change it tells the story's director. The kit knows none of those screens: the game's top
// folder answers these through `LinkScreens` (client/ui/links/screen_links.h).
#pragma once

namespace Client::PopupSurroundings {

/// False when the scene has no house map.
bool HoldMapCamera();
/// The camera takes input again only when nothing else holds it. False when the scene has no house map.
bool ReleaseMapCamera();

void DisableHotspotClicks();
void EnableHotspotClicks();

void NotifyDirector();

} // namespace Client::PopupSurroundings
