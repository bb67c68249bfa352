#include "client/ui/navigation/hud.h"

#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/story/dc_group_id.h"

namespace Client {

bool Hud::ToDoButtonUnfolded(const GameLogic::PlayerModel& player) {
    // The story unfolds the button once Kestin's first visit is over.
    return GameLogic::ProgressState::IsTodoAvailable(player) &&
           player.ProgressState->CheckIfDirectorEventGroupIsCompleted(GameLogic::DCGroupId::KestinAppearsFirstTime);
}

} // namespace Client
