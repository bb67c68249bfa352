#include "logic/actions/board/board_action_types.h"

#include "logic/actions/board/drag_actions.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

void RegisterBoardActionTypes(TypeList& types) {
    types.Add<TryMergeBoardMove, TryMergeBoardSwap, TryMergeBoardMerge, TryMergeBoardSink, TryMergeBoardConsumeIn>();
}

} // namespace GameLogic
