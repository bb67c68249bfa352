#include "tests/support/connection/peer/peer_state.h"

#include "tests/support/connection/peer/peer_connection.h"

namespace Vantor {

PeerAccount& PeerState::AddPlayerWithSocialAccount(AuthenticationKey key,
                                                   const std::function<void(IPlayerModelBase&)>& change) {
    const EntityId playerId = EntityId::Create(EntityKindCore::Player, Accounts.size() + 1);
    PeerAccount& account = Accounts.emplace_back("", "", PeerPlayer(Game, Config, playerId));
    account.Player.Prepare(change);
    SocialAccounts.push_back({std::move(key), Accounts.size() - 1});
    return account;
}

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
