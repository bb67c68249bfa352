/*
 * Passes the story's popup calls on to the current MenuController, which the account's functions
 * receive to show the terms and the rating.
 */
#include "client/story/director/story_menus.h"

#include "client/story/story_links.h"
#include "client/ui/popups/menu_controller.h"

namespace Client {
namespace {

// A MenuController must exist by the time of the call.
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

// Bypasses the stack, so the long grass hint first checks that the merge goals are open.
GameLogic::HotspotId StoryMenus::GetCurrentlyShownHotspotId() const {
    return TasksFromStory::ShownMergeGoalHotspot();
}

void StoryMenus::ShowTOSv2PopupMenu() {
    AccountFromStory::ShowTermsPopup(Stack());
}

void StoryMenus::HoldTapsForAPopup() {
    Stack().EnableBlockingLayer();
}

void StoryMenus::ShowRatingPopupMenu() {
    AccountFromStory::ShowRatingPopup(Stack());
}

void StoryMenus::ForceCloseAllPopups() {
    Stack().ForceCloseAllPopups();
}

} // namespace Client
