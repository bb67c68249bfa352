// How story code and views start actions without knowing the session. The client implements it.
#pragma once

#include "logic/actions/player_action.h"
#include "sdk/model/message.h"

#include <concepts>

namespace GameLogic {

class IActionsExecutor {
public:
    virtual ~IActionsExecutor() = default;

    virtual VantActionResult ExecuteAction(Shared<PlayerActionBase> initiatingAction) = 0;
    /// Sends the message to the server instead.
    virtual VantActionResult ExecuteAction(MessagePtr message) = 0;

    template <std::derived_from<PlayerActionBase> TAction>
    VantActionResult ExecuteAction(TAction action) {
        return ExecuteAction(Shared<PlayerActionBase>(MakeShared<TAction>(std::move(action))));
    }
};

} // namespace GameLogic
