/*
 * Sets up the serialized form of scripted events and their two abstract parts, and builds an event
 * from them.
 */
#include "logic/player/story/scripted_event.h"

#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(IScriptedEventCondition, "GameLogic.Player.Director");
VANT_ABSTRACT(ISerializedAction, "GameLogic.Player.Director");

VANT_CLASS(ScriptedEvent, "GameLogic.Player.Director",
    Member(1, Id),
    Member(2, Condition),
    Member(3, Action));

ScriptedEvent::ScriptedEvent(int32_t id, Shared<const IScriptedEventCondition> condition,
                             Shared<const ISerializedAction> action)
    : Id(id), Condition(std::move(condition)), Action(std::move(action)) {
    // Tests the member, since the parameter has been moved from. `CanBeExecuted` dereferences the
    // condition without a check.
    if (!Condition) throw ArgumentNullException("condition");
}

} // namespace GameLogic
