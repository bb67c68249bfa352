// What the story asks of the other screens: the popups that it opens or looks at, and whether the player has closed the
// store's rating.
#include "client/account/rating/native_rating_prompt.h"
#include "client/account/rating/rating_openers.h"
#include "client/account/terms/terms_openers.h"
#include "client/story/director/story_menus.h"
#include "client/story/director/story_table.h"
#include "client/tasks_inbox/merge_goals/merge_goals_popup.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/hud/hud_popups.h"
#include "client/ui/popups/menu_controller.h"

namespace Client {

namespace {

MenuController& Stack() {
    return *MenuController::Instance();
}

} // namespace

bool StoryMenus::HasMenuOpen() const {
    return Stack().HasMenuOpen();
}

std::optional<std::string> StoryMenus::OpenMenuTag() const {
    return Stack().OpenMenuTag();
}

GameLogic::HotspotId StoryMenus::GetCurrentlyShownHotspotId() const {
    return Client::GetCurrentlyShownHotspotId();
}

void StoryMenus::ShowTOSv2PopupMenu() {
    Client::ShowTOSv2PopupMenu(Stack());
}

void StoryMenus::ShowRatingPopupMenu() {
    Client::ShowRatingPopupMenu(Stack());
}

void StoryMenus::ForceCloseAllPopups() {
    Stack().ForceCloseAllPopups();
}

bool StoryTable::PlayerHasClosedEngineUI() {
    return ShowNativeRatingPrompt::PlayerHasClosedEngineUI();
}

std::string_view StoryTable::MergeGoalsPopupTag() {
    return MenuTags::mergeGoalsPopupMenuTag;
}

std::string_view StoryTable::DailyTodoPopupTag() {
    return MenuTags::dailyTodoPopupMenuTag;
}

std::string_view StoryTable::PlayerLevelPopupTag() {
    return MenuTags::playerLevelPopupMenuTag;
}

} // namespace Client
