/*
 * Registers the serialization tables for entity channels: the state that a channel starts from,
 * the envelopes around its messages, and the messages themselves. Type codes 17500 to 17502 go to
 * the server, 17600 to 17602 to the client.
 */
#include "sdk/connection/messages/entity_messages.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(IMultiplayerModel, "Vantor.Core.Message");

VANT_ABSTRACT(ChannelContextDataBase, "Vantor.Core.Message");

// Neither this nor EntityInitialState has a type code or a route, since they travel only as parts
// of a message.
VANT_STRUCT(EntitySerializedState, "Vantor.Core.Message",
    Member(1, PublicState),
    Member(2, CurrentOperation),
    Member(3, SharedGameConfigVersion),
    Member(4, LogicVersion));

VANT_CLASS(EntityInitialState, "Vantor.Core.Message",
    Member(1, State),
    Member(2, ChannelId),
    Member(3, ContextData));

VANT_CLASS(EntityClientToServerEnvelope, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(17500), Attribute(MessageRoute::ToServer(MessageRoutingRule::Session)),
    Member(1, ChannelId),
    Member(2, Message));

// Routed by EntityChannel, not by Session as the envelope is. Sent through
// EntityMessageDispatcher, it is wrapped in an EntityClientToServerEnvelope, which supplies the
// channel id that this table lacks.
VANT_CLASS(EntityEnqueueActionsRequest, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(17501), Attribute(MessageRoute::ToServer(MessageRoutingRule::EntityChannel)),
    Member(1, Actions));

VANT_CLASS(EntityActivated, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(17502), Attribute(MessageRoute::ToServer(MessageRoutingRule::Session)),
    Member(1, ChannelId));

VANT_CLASS(EntityTimelineUpdateMessage, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(17600), Attribute(MessageRoute::ToClient()),
    Member(1, Operations),
    Member(2, FinalChecksum),
    Member(3, StartTick),
    Member(4, StartOperation));

VANT_CLASS(EntityServerToClientEnvelope, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(17601), Attribute(MessageRoute::ToClient()),
    Member(1, ChannelId),
    Member(2, Message));

VANT_CLASS(EntitySwitchedMessage, "Vantor.Core.Message",
    Base(VantMessage), TypeCode(17602), Attribute(MessageRoute::ToClient()),
    Member(1, OldChannelId),
    Member(2, NewState));

} // namespace Vantor
