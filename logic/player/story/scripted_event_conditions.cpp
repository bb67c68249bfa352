/*
 * Answers, from the client's screen state, whether a scripted event may run now; the conditions
 * only read the context.
 */
#include "logic/player/story/scripted_event_conditions.h"

#include "logic/player/story/scripted_event_context.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(BoardIsVisible, "GameLogic.Player.Director",
    Base(IScriptedEventCondition), TypeCode(ScriptedEventConditions::BoardIsVisible),
    Member(1, BoardId));

VANT_CLASS(NoPopupsOpen, "GameLogic.Player.Director",
    Base(IScriptedEventCondition), TypeCode(ScriptedEventConditions::NoPopupsOpen), AllowNoMembers);

bool BoardIsVisible::Matches(const IScriptedEventContext& context) const {
    return context.BoardController().BoardActive(BoardId);
}

bool NoPopupsOpen::Matches(const IScriptedEventContext& context) const {
    // Both must be clear: dialogues have their own controller, so the menu check alone is not
    // relied on to cover them.
    return !context.MenusController().AnyPopupIsVisible() && !context.DialogueController().DialogueIsOpen();
}

} // namespace GameLogic
