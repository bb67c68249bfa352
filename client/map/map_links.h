// What the house map asks of the screens that stand on it. The story moves the map's camera and characters in its
// scenes, and the tasks show the merge goals of its hotspots, so the map names neither: it declares here the little
// that it needs of each, and the game's top folder answers (client/game/map_links.cpp). The map tells the director
// through the kit (client/ui/links/surroundings.h), as every screen below the story does.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/geometry.h"
#include "logic/player/decorations/map_character_event.h"
#include "logic/player/hotspots/hotspot_id.h"

namespace Client {

class MenuController;

/// The story's dialogues.
namespace StoryFromMap {

/// False while the scene has no dialogue runner.
bool IsDialogueShown();
/// Whether the story holds back the taps on the map's objects: while a dialogue takes every tap, and while a scene
/// plays over the estate; false without a dialogue runner.
bool HoldsTheMapsTaps();

/// A scene of the story in its full view, with the banners over the top and the foot of the screen.
struct Scene {
    /// Which of its lines shows, counted from 0.
    int Line = 0;
    /// Where its banners stand on the screen.
    std::vector<Engine::Rect> Banners;
    /// The characters of the estate who say the line.
    std::vector<GameLogic::MapCharacterType> Speakers;
};
/// None while no scene shows its banners.
std::optional<Scene> SceneShown();
/// Where on the screen the story's hand taps, while it taps at a point that stands still, such as a button of the
/// HUD; none for a hand that follows a marker on the map, or for none at all.
std::optional<Engine::Vector2> HandsStillTapPoint();

} // namespace StoryFromMap

/// The tasks, which show the merge goal of a hotspot.
namespace TasksFromMap {

void ShowMergeGoalPopup(MenuController& menus, GameLogic::HotspotId hotspot);

} // namespace TasksFromMap

} // namespace Client
