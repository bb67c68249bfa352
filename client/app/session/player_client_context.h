// Runs the player during one session: actions, ticks, and keeping the server informed of both.
#pragma once

#include "sdk/model/client/default_player_client_context.h"

namespace Client {

class PlayerClientContext final : public Vantor::DefaultPlayerClientContext {
public:
    PlayerClientContext(Vantor::PlayerClientContextSettings settings, Vantor::Nullable<std::string> zvidToken)
        : DefaultPlayerClientContext(std::move(settings)), ZVIDToken(std::move(zvidToken)) {}

    /// The partner account's game token, if the server sent one with the session start.
    const Vantor::Nullable<std::string> ZVIDToken;

    /// Goes up with every action that the player or the server has executed in this session, whatever its result.
    /// A view that derives something costly from the model can recompute it only when this has moved, and when time
    /// alone may have changed it.
    int64_t ActionsExecuted() const { return _actionsExecuted; }

    using DefaultPlayerClientContext::ExecuteAction;
    Vantor::VantActionResult ExecuteAction(Vantor::Shared<Vantor::PlayerActionBase> action,
                                           int32_t& actionId) override {
        ++_actionsExecuted;
        return DefaultPlayerClientContext::ExecuteAction(std::move(action), actionId);
    }
    Vantor::Shared<const Vantor::PlayerActionBase> ExecuteServerAction(
        const Vantor::PlayerExecuteUnsynchronizedServerAction& message) override {
        ++_actionsExecuted;
        return DefaultPlayerClientContext::ExecuteServerAction(message);
    }
    Vantor::Shared<const Vantor::PlayerActionBase> ExecuteServerAction(
        const Vantor::PlayerEnqueueSynchronizedServerAction& message) override {
        ++_actionsExecuted;
        return DefaultPlayerClientContext::ExecuteServerAction(message);
    }

private:
    int64_t _actionsExecuted = 0;
};

} // namespace Client
