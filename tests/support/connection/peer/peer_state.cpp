#include "tests/support/connection/peer/peer_state.h"

#include "tests/support/connection/peer/peer_connection.h"

namespace Vantor {

void PeerState::Send(PeerAccount& account, const MessagePtr& message) {
    const MessagePtr rewritten = Rewritten(message);
    if (!rewritten) return;

    SessionUtil::HandleSendPayloadMessage(account.Session.value(), rewritten);
    if (const auto connection = account.Connection.lock()) connection->Transmit(*rewritten);
}

void PeerState::Terminate(PeerAccount& account, Shared<const SessionForceTerminateReason> reason) {
    account.Session.reset();
    if (const auto connection = std::exchange(account.Connection, {}).lock()) {
        connection->Transmit(SessionForceTerminateMessage(std::move(reason)));
    }
}

void PeerState::Cut(PeerAccount& account) {
    if (const auto connection = std::exchange(account.Connection, {}).lock()) connection->Cut();
}

} // namespace Vantor
