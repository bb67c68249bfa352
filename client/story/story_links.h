// What the story asks of the screens that stand on it. The account, the tasks and the HUD tell the director of their
// changes, so the story names none of them: it declares here the little that it needs of each (the popups that its
// scenes open or wait on), and the game's top folder answers (client/game/story_links.cpp).
#pragma once

#include <string_view>

#include "logic/player/hotspots/hotspot_id.h"

namespace Client {

class MenuController;

/// The account's terms and the store's rating.
namespace AccountFromStory {

/// The terms, until the player accepts them.
void ShowTermsPopup(MenuController& menus);
void ShowRatingPopup(MenuController& menus);
/// Whether the player has closed the rating popup, or gone to the store's page.
bool PlayerHasClosedRating();

} // namespace AccountFromStory

/// The task lists: the merge goals' popup and the daily to-do.
namespace TasksFromStory {

/// The hotspot whose merge goal was shown last.
GameLogic::HotspotId ShownMergeGoalHotspot();
std::string_view MergeGoalsPopupTag();
std::string_view DailyTodoPopupTag();

} // namespace TasksFromStory

/// The HUD's level popup.
namespace HudFromStory {

std::string_view PlayerLevelPopupTag();

} // namespace HudFromStory

} // namespace Client
