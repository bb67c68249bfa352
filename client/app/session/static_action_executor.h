// The one way in which views change the player: executes actions, and dry runs of them, on the session's player
// context, and sends messages to the server. Code that is handed an `IActionsExecutor` gets this one.
#pragma once

#include "logic/actions/actions_executor.h"

namespace Client {

class StaticActionExecutor final : public GameLogic::IActionsExecutor {
public:
    static StaticActionExecutor& Instance();

    // The actions throw outside a session.
    using IActionsExecutor::ExecuteAction;
    /// A refused action still gets its running id and goes to the server, which refuses it too.
    Vantor::VantActionResult ExecuteAction(Vantor::Shared<Vantor::PlayerActionBase> action) override;
    /// Changes nothing, and neither numbers nor keeps the action.
    Vantor::VantActionResult DryExecuteAction(const Vantor::PlayerActionBase& action);
    /// Succeeds at once, whatever the server makes of the message.
    Vantor::VantActionResult ExecuteAction(Vantor::MessagePtr message) override;
};

} // namespace Client
