// The dispatcher of one entity channel, whose messages travel in envelopes through the session's dispatcher.
#pragma once

#include "sdk/connection/messages/entity_messages.h"
#include "sdk/connection/messages/message_dispatcher.h"
#include "sdk/serialization/recycling_serializer.h"

namespace Vantor {

class EntityMessageDispatcher final : public BasicMessageDispatcher {
public:
    static constexpr int32_t NoChannel = -1;

    /// The root must outlive this dispatcher.
    EntityMessageDispatcher(LogChannel log, IMessageDispatcher& rootDispatcher);

    int32_t ChannelId() const { return _channel; }

    /// `config` resolves the references in the channel's messages.
    void SetPeer(int32_t channelId, int32_t logicVersion, Shared<const IGameConfigDataResolver> config);
    void ResetPeer();

    /// Keeps the messages of a channel that is not the peer yet.
    void StartPeerBuffering(int32_t channelId);
    /// Dispatches what was kept, if that channel has become the peer, and ends the buffering in any case.
    void FlushPeerBuffer();

private:
    static constexpr int32_t NoLogicVersion = -1;
    static constexpr int32_t InitialSerializerCapacity = 256;

    bool SendMessageInternal(const MessagePtr& message) override;
    void OnEnvelope(const EntityServerToClientEnvelope& envelope);
    void DispatchSerialized(const VantSerialized<VantMessage>& message);

    IMessageDispatcher& _rootDispatcher;
    RecyclingSerializer _serializer{InitialSerializerCapacity};
    int32_t _channel = NoChannel;
    int32_t _logicVersion = NoLogicVersion;
    Shared<const IGameConfigDataResolver> _config;
    int32_t _bufferChannel = NoChannel;
    std::vector<VantSerialized<VantMessage>> _buffer;
    Subscription _envelopes;
};

} // namespace Vantor
