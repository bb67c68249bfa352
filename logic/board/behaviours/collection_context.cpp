#include "logic/board/behaviours/collection_context.h"

#include "logic/board/merge_board.h"
#include "logic/player/player_model.h"

namespace GameLogic {

Wallet& ICollectionContext::Wallet() const {
    return *Player().Wallet;
}

} // namespace GameLogic
