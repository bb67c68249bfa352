/*
 * Keeps the current stage in a service slot; while the slot is null, each lookup falls back to the
 * house map's stage.
 */
#include "client/story/dialogue/dialogue_stage.h"

#include "client/story/dialogue/map_dialogue_stage.h"
#include "engine/app/service.h"

namespace Client {
namespace {

struct StageSlot {
    IDialogueStage* Stage = nullptr;
};

} // namespace

IDialogueStage* DialogueStage() {
    IDialogueStage* stage = Engine::Service<StageSlot>().Stage;
    return stage ? stage : &Engine::Service<MapDialogueStage>();
}

void SetDialogueStage(IDialogueStage* stage) {
    // The slot does not own the stage, so it must be reset before that stage is destroyed.
    Engine::Service<StageSlot>().Stage = stage;
}

} // namespace Client
