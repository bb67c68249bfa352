// What the house map asks of the story: whether a dialogue is shown or holds the map's taps, and the director's pass.
#include "client/map/map_story.h"
#include "client/story/dialogue_runner.h"
#include "client/story/director.h"

namespace Client::MapStory {

bool IsDialogueShown() {
    const DialogueRunner* dialogues = DialogueRunner::Instance();
    return dialogues && dialogues->IsDialogueShown();
}

bool IsWorldInputBlocked() {
    const DialogueRunner* dialogues = DialogueRunner::Instance();
    return dialogues && dialogues->IsWorldInputBlocked();
}

void NotifyDirector() {
    Director::NotifyAboutChange();
}

} // namespace Client::MapStory
