// A step of the story that waits, saved with the player, for something that only the client can see. The client runs it
// through a player action when its condition holds, so the server replays the change without knowing the screen.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/core/pointers.h"
#include "sdk/model/actions/action_result.h"
#include "sdk/serialization/declare.h"

namespace GameLogic {

class IScriptedEventContext;

class IScriptedEventCondition {
public:
    virtual ~IScriptedEventCondition() = default;

    virtual bool Matches(const IScriptedEventContext& context) const = 0;
};
VANT_DECLARE(IScriptedEventCondition);

class ISerializedAction {
public:
    virtual ~ISerializedAction() = default;

    virtual VantActionResult Execute(PlayerModel& player) const = 0;
};
VANT_DECLARE(ISerializedAction);

class ScriptedEvent {
public:
    /// Never reused within a player.
    int32_t Id = 0;
    Shared<const IScriptedEventCondition> Condition;
    Shared<const ISerializedAction> Action;

    ScriptedEvent() = default;
    ScriptedEvent(int32_t id, Shared<const IScriptedEventCondition> condition, Shared<const ISerializedAction> action);

    bool CanBeExecuted(const IScriptedEventContext& context) const { return Condition->Matches(context); }
    VantActionResult Execute(PlayerModel& player) const { return Action->Execute(player); }
};
VANT_DECLARE(ScriptedEvent);

} // namespace GameLogic
