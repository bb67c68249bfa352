// What lies behind every screen and popup: the house map's camera and hotspots, and the story's director, which looks
// again at what the player sees after each change. The kit and the screens that lie below the story and the map reach
// them here; the kit knows none of those screens, so the game's top folder answers through `LinkScreens`
// (client/ui/links/screen_links.h). Without an answer the screen is taken to be absent and the call does nothing.
#pragma once

namespace Client::Surroundings {

/// The popup stack's hold on the camera, while any popup is open. False when the scene has no house map.
bool HoldMapCamera();
/// The camera takes input again only when nothing else holds it. False when the scene has no house map.
bool ReleaseMapCamera();

void DisableHotspotClicks();
void EnableHotspotClicks();

void NotifyDirector();

} // namespace Client::Surroundings
