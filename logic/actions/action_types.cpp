/*
 * Passes one type list through the registration function of each group of actions, so that a
 * single call covers them all; a new group needs its header and its call added here.
 */
#include "logic/actions/action_types.h"

#include "logic/actions/board/board_action_types.h"
#include "logic/actions/codex/codex_action_types.h"
#include "logic/actions/debug/debug_action_types.h"
#include "logic/actions/events/event_action_types.h"
#include "logic/actions/progress/progress_action_types.h"
#include "logic/actions/shop/shop_action_types.h"
#include "logic/actions/social/social_action_types.h"
#include "logic/actions/story/story_action_types.h"

namespace GameLogic {

void RegisterActionTypes(TypeList& types) {
    RegisterBoardActionTypes(types);
    RegisterStoryActionTypes(types);
    RegisterProgressActionTypes(types);
    RegisterCodexActionTypes(types);
    RegisterSocialActionTypes(types);
    RegisterEventActionTypes(types);
    RegisterShopActionTypes(types);
    // No condition surrounds this call: the debug actions are registered along with the rest.
    RegisterDebugActionTypes(types);
}

} // namespace GameLogic
