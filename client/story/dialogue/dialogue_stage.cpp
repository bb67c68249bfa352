#include "client/story/dialogue/dialogue_stage.h"

#include "engine/app/service.h"

namespace Client {
namespace {

struct StageSlot {
    IDialogueStage* Stage = nullptr;
};

} // namespace

IDialogueStage* DialogueStage() {
    return Engine::Service<StageSlot>().Stage;
}

void SetDialogueStage(IDialogueStage* stage) {
    Engine::Service<StageSlot>().Stage = stage;
}

} // namespace Client
