// What the conditions of scripted events may ask about the screen. The client's director answers.
#pragma once

#include "logic/board/merge_board_id.h"
#include "logic/vocabulary.h"

namespace GameLogic {

class IActionsExecutor;

// `BoardIsVisible` matches exactly when this reports its board as active.
class ISharedBoardController {
public:
    virtual ~ISharedBoardController() = default;

    virtual bool BoardActive(MergeBoardId boardId) const = 0;
};

class ISharedMenuController {
public:
    virtual ~ISharedMenuController() = default;

    virtual bool AnyPopupIsVisible() const = 0;
};

// Separate from the menus, so a condition that waits for a free screen has to ask both.
class ISharedDialogueController {
public:
    virtual ~ISharedDialogueController() = default;

    virtual bool DialogueIsOpen() const = 0;
};

// The controllers are returned by reference, so an implementation must have all three to offer
// whenever a condition is tested.
class IScriptedEventContext {
public:
    virtual ~IScriptedEventContext() = default;

    virtual const ISharedBoardController& BoardController() const = 0;
    virtual const ISharedMenuController& MenusController() const = 0;
    virtual const ISharedDialogueController& DialogueController() const = 0;
    // Not const, unlike the others, even though the context itself is passed as const.
    virtual IActionsExecutor& Executor() const = 0;
    virtual const PlayerModel& Player() const = 0;
};

} // namespace GameLogic
