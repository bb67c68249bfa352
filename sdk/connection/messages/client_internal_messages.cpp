/*
 * Registers the serialization tables of the notices that the client sends to itself about its
 * server connection. Each has its own type code, from 200001 to 200004, and a route that stays
 * inside the client.
 */
#include "sdk/connection/messages/client_internal_messages.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_CLASS(ConnectedToServer, "Vantor.Client",
    Base(VantMessage), TypeCode(200001), Attribute(MessageRoute::InsideClient()),
    Attribute(InternalToOneSide{}),
    Member(1, ChosenHostname),
    Member(2, IsIPv4),
    Member(3, TlsPeerDescription));

VANT_CLASS(DisconnectedFromServer, "Vantor.Client",
    Base(VantMessage), TypeCode(200002), Attribute(MessageRoute::InsideClient()),
    Attribute(InternalToOneSide{}));

VANT_CLASS(ConnectionHandshakeFailure, "Vantor.Client",
    Base(VantMessage), TypeCode(200003), Attribute(MessageRoute::InsideClient()),
    Attribute(InternalToOneSide{}),
    Member(1, ProtocolStatus));

// Info has no Member entry, so the serialized form of this message is empty: the transport info
// reaches only a receiver that gets this very object.
VANT_CLASS(MessageTransportInfoWrapperMessage, "Vantor.Client",
    Base(VantMessage), TypeCode(200004), Attribute(MessageRoute::InsideClient()),
    Attribute(InternalToOneSide{}));

} // namespace Vantor
