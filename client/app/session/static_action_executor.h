// Executes actions on the current session, for code that is not given a context.
#pragma once

#include "logic/actions/actions_executor.h"

namespace Client {

class StaticActionExecutor final : public GameLogic::IActionsExecutor {
public:
    static StaticActionExecutor& Instance();

    using IActionsExecutor::ExecuteAction;
    /// Throws outside a session.
    Vantor::VantActionResult ExecuteAction(Vantor::Shared<Vantor::PlayerActionBase> action) override;
    /// Succeeds at once, whatever the server makes of the message.
    Vantor::VantActionResult ExecuteAction(Vantor::MessagePtr message) override;
};

} // namespace Client
