// Channels to entities other than the player. They are part of the protocol, although this game opens none.
#pragma once

#include "sdk/core/ids/content_hash.h"
#include "sdk/model/actions/model_action.h"
#include "sdk/model/message.h"
#include "sdk/serialization/vant_serialized.h"

namespace Vantor {

// Base for the model inside EntitySerializedState. It asks nothing of a model but a virtual
// destructor, so that one can be destroyed through this type.
struct IMultiplayerModel {
    virtual ~IMultiplayerModel() = default;
};
VANT_DECLARE(IMultiplayerModel);

// Base for extra data about a channel. EntityInitialState holds it by a shared pointer to const,
// so receivers can read it but not change it.
struct ChannelContextDataBase {
    virtual ~ChannelContextDataBase() = default;
};
VANT_DECLARE(ChannelContextDataBase);

// The model stays serialized beside the config version and the logic version, because
// deserializing takes a config resolver and a logic version. A receiver reads these two first,
// gets the matching config, and only then opens PublicState.
struct EntitySerializedState {
    VantSerialized<IMultiplayerModel> PublicState;
    int32_t CurrentOperation = 0;
    ContentHash SharedGameConfigVersion;
    int32_t LogicVersion = 0;
};
VANT_DECLARE(EntitySerializedState);

// Brings together what EntityMessageDispatcher::SetPeer is given: the channel id here, and in
// State the logic version and the version of the config to resolve with.
struct EntityInitialState {
    EntitySerializedState State;
    int32_t ChannelId = 0;
    Shared<const ChannelContextDataBase> ContextData;
};
VANT_DECLARE(EntityInitialState);

// The inner message is already serialized with the channel's own logic version, so the session's
// dispatcher can pass the envelope on without knowing that version.
struct EntityClientToServerEnvelope final : VantMessage {
    EntityClientToServerEnvelope() = default;
    EntityClientToServerEnvelope(int32_t channelId, VantSerialized<VantMessage> message)
        : ChannelId(channelId), Message(std::move(message)) {}

    // The default 0 does not mean "no channel"; the dispatcher uses -1 for that.
    int32_t ChannelId = 0;
    VantSerialized<VantMessage> Message;
};
VANT_DECLARE(EntityClientToServerEnvelope);

struct EntityEnqueueActionsRequest final : VantMessage {
    EntityEnqueueActionsRequest() = default;
    explicit EntityEnqueueActionsRequest(Nullable<std::vector<Owned<ModelAction>>> actions)
        : Actions(std::move(actions)) {}

    Nullable<std::vector<Owned<ModelAction>>> Actions;
};
VANT_DECLARE(EntityEnqueueActionsRequest);

struct EntityActivated final : VantMessage {
    EntityActivated() = default;
    explicit EntityActivated(int32_t channelId) : ChannelId(channelId) {}

    int32_t ChannelId = 0;
};
VANT_DECLARE(EntityActivated);

// Carries one checksum for the whole list of operations, not one for each, and one starting
// position given as a tick and an operation.
struct EntityTimelineUpdateMessage final : VantMessage {
    EntityTimelineUpdateMessage() = default;
    EntityTimelineUpdateMessage(Nullable<std::vector<Owned<ModelAction>>> operations, uint32_t finalChecksum,
                                int32_t startTick, int32_t startOperation)
        : Operations(std::move(operations)),
          FinalChecksum(finalChecksum),
          StartTick(startTick),
          StartOperation(startOperation) {}

    Nullable<std::vector<Owned<ModelAction>>> Operations;
    uint32_t FinalChecksum = 0;
    int32_t StartTick = 0;
    int32_t StartOperation = 0;
};
VANT_DECLARE(EntityTimelineUpdateMessage);

// OnEnvelope compares ChannelId first with the current peer and then with the channel being
// buffered. An envelope that matches neither is dropped without a reply.
struct EntityServerToClientEnvelope final : VantMessage {
    EntityServerToClientEnvelope() = default;
    EntityServerToClientEnvelope(int32_t channelId, VantSerialized<VantMessage> message)
        : ChannelId(channelId), Message(std::move(message)) {}

    int32_t ChannelId = 0;
    VantSerialized<VantMessage> Message;
};
VANT_DECLARE(EntityServerToClientEnvelope);

// The new channel's id is inside NewState, so when NewState is null the message names only the old
// channel.
struct EntitySwitchedMessage final : VantMessage {
    EntitySwitchedMessage() = default;
    EntitySwitchedMessage(int32_t oldChannelId, Nullable<EntityInitialState> newState)
        : OldChannelId(oldChannelId), NewState(std::move(newState)) {}

    int32_t OldChannelId = 0;
    Nullable<EntityInitialState> NewState;
};
VANT_DECLARE(EntitySwitchedMessage);

} // namespace Vantor
