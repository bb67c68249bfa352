// The base of everything that client and server exchange in a session. A concrete message's table gives its code and
// its route:
//
//     Base(VantMessage), TypeCode(200), Attribute(MessageRoute::ToServer(MessageRoutingRule::OwnedPlayer))
#pragma once

#include "sdk/serialization/declare.h"

namespace Vantor {

struct VantMessage {
    virtual ~VantMessage() = default;
};
VANT_DECLARE(VantMessage);

/// Sent messages are remembered until they are acknowledged, and received ones cross threads, so they are immutable.
using MessagePtr = Shared<const VantMessage>;

VANT_ENUM(MessageDirection,
    Bidirectional = 0,
    ClientToServer = 1,
    ServerToClient = 2,
    ServerInternal = 3,
    ClientInternal = 4);

/// Where the server takes a message from a client. The client itself only checks that there is a rule.
VANT_ENUM(MessageRoutingRule, Protocol, Session, OwnedPlayer, EntityChannel);

struct MessageRoute {
    MessageDirection Direction = MessageDirection::Bidirectional;
    Nullable<MessageRoutingRule> RoutingRule;

    static MessageRoute ToServer(MessageRoutingRule rule) { return {MessageDirection::ClientToServer, rule}; }
    static MessageRoute ToClient() { return {MessageDirection::ServerToClient, nullptr}; }
    static MessageRoute BothWays(MessageRoutingRule rule) { return {MessageDirection::Bidirectional, rule}; }
    static MessageRoute InsideClient() { return {MessageDirection::ClientInternal, nullptr}; }
};

} // namespace Vantor
