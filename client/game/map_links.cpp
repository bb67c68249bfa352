// What the house map asks of the screens that stand on it, answered from their folders.
#include "client/map/map_links.h"

#include "client/story/dialogue_runner.h"
#include "client/tasks_inbox/merge_goals/merge_goals_popup.h"

namespace Client {

namespace StoryFromMap {

bool IsDialogueShown() {
    const DialogueRunner* dialogues = DialogueRunner::Instance();
    return dialogues && dialogues->IsDialogueShown();
}

bool IsWorldInputBlocked() {
    const DialogueRunner* dialogues = DialogueRunner::Instance();
    return dialogues && dialogues->IsWorldInputBlocked();
}

} // namespace StoryFromMap

namespace TasksFromMap {

void ShowMergeGoalPopup(MenuController& menus, GameLogic::HotspotId hotspot) {
    ShowMergeGoalsPopupMenu(menus, hotspot);
}

} // namespace TasksFromMap

} // namespace Client
