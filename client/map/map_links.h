// What the house map asks of the screens that stand on it. The story moves the map's camera and characters in its
// scenes, and the tasks show the merge goals of its hotspots, so the map names neither: it declares here the little
// that it needs of each, and the game's top folder answers (client/game/map_links.cpp). The map tells the director
// through the kit (client/ui/links/surroundings.h), as every screen below the story does.
#pragma once

#include "logic/player/hotspots/hotspot_id.h"

namespace Client {

class MenuController;

/// The story's dialogues.
namespace StoryFromMap {

/// False while the scene has no dialogue runner.
bool IsDialogueShown();
/// Whether a dialogue that holds the screen takes the taps that its layer lets through to the map; false without one.
bool IsWorldInputBlocked();

} // namespace StoryFromMap

/// The tasks, which show the merge goal of a hotspot.
namespace TasksFromMap {

void ShowMergeGoalPopup(MenuController& menus, GameLogic::HotspotId hotspot);

} // namespace TasksFromMap

} // namespace Client
