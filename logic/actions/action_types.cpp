#include "logic/actions/action_types.h"

#include "logic/actions/board/board_action_types.h"
#include "logic/actions/codex/codex_action_types.h"
#include "logic/actions/progress/progress_action_types.h"
#include "logic/actions/story/story_action_types.h"

namespace GameLogic {

void RegisterActionTypes(TypeList& types) {
    RegisterBoardActionTypes(types);
    RegisterStoryActionTypes(types);
    RegisterProgressActionTypes(types);
    RegisterCodexActionTypes(types);
}

} // namespace GameLogic
