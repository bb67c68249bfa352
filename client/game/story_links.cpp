// What the story asks of the screens that stand on it, answered from their folders.
#include "client/story/story_links.h"

#include "client/account/rating/native_rating_prompt.h"
#include "client/account/rating/rating_openers.h"
#include "client/account/terms/terms_openers.h"
#include "client/tasks_inbox/merge_goals/merge_goals_popup.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/hud/hud_popups.h"

namespace Client {

namespace AccountFromStory {

void ShowTermsPopup(MenuController& menus) {
    ShowTOSv2PopupMenu(menus);
}

void ShowRatingPopup(MenuController& menus) {
    ShowRatingPopupMenu(menus);
}

bool PlayerHasClosedRating() {
    return ShowNativeRatingPrompt::PlayerHasClosedEngineUI();
}

} // namespace AccountFromStory

namespace TasksFromStory {

GameLogic::HotspotId ShownMergeGoalHotspot() {
    return GetCurrentlyShownHotspotId();
}

std::string_view MergeGoalsPopupTag() {
    return MenuTags::mergeGoalsPopupMenuTag;
}

std::string_view DailyTodoPopupTag() {
    return MenuTags::dailyTodoPopupMenuTag;
}

} // namespace TasksFromStory

namespace HudFromStory {

std::string_view PlayerLevelPopupTag() {
    return MenuTags::playerLevelPopupMenuTag;
}

} // namespace HudFromStory

} // namespace Client
