/*
 * Gives `EventDialogueInfo` its serialization table: the text's id and the two characters.
 */
#include "logic/events/event_dialogue_info.h"

#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(EventDialogueInfo, "Code.GameLogic.GameEvents",
    Member(1, TextId),
    Member(2, LeftCharacter),
    Member(3, RightCharacter));

} // namespace GameLogic
