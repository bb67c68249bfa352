/*
 * Passes actions to the current player context and messages to the dispatcher, keeping no state of
 * its own. Both are looked up on each call, so the instance can be held from one session to the
 * next.
 */
#include "client/app/session/static_action_executor.h"

#include "client/app/session/vantor_client.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"

namespace Client {

using namespace Vantor;

StaticActionExecutor& StaticActionExecutor::Instance() {
    static StaticActionExecutor instance;
    return instance;
}

VantActionResult StaticActionExecutor::ExecuteAction(Shared<PlayerActionBase> action) {
    return VantorClient::PlayerContext()->ExecuteAction(std::move(action));
}

VantActionResult StaticActionExecutor::DryExecuteAction(const PlayerActionBase& action) {
    return VantorClient::PlayerContext()->DryExecuteAction(action);
}

VantActionResult StaticActionExecutor::ExecuteAction(MessagePtr message) {
    VantorClient::MessageDispatcher()->SendMessage(message);
    // Means only that the message was passed on; no answer is awaited.
    return VantActionResult::Success;
}

} // namespace Client
