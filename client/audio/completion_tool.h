// The item with which the last merge goal was completed, for the sound of its clearing: a skeleton's clearing event is
// voiced by that item. None after an unlock area.
#pragma once

#include "engine/app/service.h"
#include "logic/board/item_type.h"

namespace Client::LastMergeGoalCompletionTool {

namespace Detail {
struct Tool {
    GameLogic::ItemType Item{};
};
} // namespace Detail

inline void Set(GameLogic::ItemType item) {
    Engine::Service<Detail::Tool>().Item = item;
}

inline GameLogic::ItemType Get() {
    return Engine::Service<Detail::Tool>().Item;
}

} // namespace Client::LastMergeGoalCompletionTool
