// The marks on items that some goal wants: the estate's merge goals, the daily tasks, the tasks of board events and
// the slots of garage clean-ups. Only an item in plain view and outside a bubble is ever marked.
#pragma once

#include "logic/board/item_type.h"
#include "logic/events/event_ids.h"
#include "logic/vocabulary.h"
#include "sdk/core/collections/ordered_set.h"

namespace GameLogic {
class BoardEventModel;
}

namespace Client {

class BoardItemHandler;

class TaskHighlights {
public:
    using MergeItem = GameLogic::MergeItem;

    struct Played {
        bool Any = false;
        bool MergeGoal = false;
    };

    /// Empty on any board but the garage.
    Vantor::OrderedSet<GameLogic::ItemType> WantedDailyTaskItems;

    static bool IsValidAndActiveMergeGoalItem(const MergeItem& item);
    bool IsValidAndActiveDailyTaskItem(const MergeItem& item) const;
    static bool IsValidAndActiveBoardEventTaskItem(const MergeItem& item);
    static bool IsValidAndActiveGarageCleanupEventTaskItem(const MergeItem& item);

    /// The first running event with an open task that wants the item, or null.
    static const GameLogic::BoardEventModel* GetValidAndActiveBoardEventTaskItemBoardEvent(const MergeItem& item);
    static const GameLogic::BoardEventModel* GetValidAndActiveBoardEventTaskItemBoardEvent(
        GameLogic::ItemType itemType);

    /// Gives the view the one mark that its item deserves, and says which tasks want the item.
    Played Refresh(BoardItemHandler& view, const MergeItem& item) const;
    static void Hide(BoardItemHandler& view);
};

} // namespace Client
