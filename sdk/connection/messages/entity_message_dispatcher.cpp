/*
 * Runs one entity channel over the session's dispatcher. An outgoing message is serialized,
 * wrapped with the channel id and sent through the root; an incoming envelope is unwrapped and
 * dispatched here, kept, or dropped, depending on its channel. To change channel without losing
 * early messages, call StartPeerBuffering, then SetPeer, then FlushPeerBuffer.
 */
#include "sdk/connection/messages/entity_message_dispatcher.h"

namespace Vantor {

// The subscription is the last member, so it is made after the fields that OnEnvelope reads and
// destroyed before them.
EntityMessageDispatcher::EntityMessageDispatcher(LogChannel log, IMessageDispatcher& rootDispatcher)
    : BasicMessageDispatcher(std::move(log)),
      _rootDispatcher(rootDispatcher),
      _envelopes(rootDispatcher.AddListener<EntityServerToClientEnvelope>(
          [this](const EntityServerToClientEnvelope& envelope) { OnEnvelope(envelope); })) {}

void EntityMessageDispatcher::SetPeer(int32_t channelId, int32_t logicVersion,
                                      Shared<const IGameConfigDataResolver> config) {
    _channel = channelId;
    _logicVersion = logicVersion;
    _config = std::move(config);
}

void EntityMessageDispatcher::ResetPeer() {
    SetPeer(NoChannel, NoLogicVersion, nullptr);
    StartPeerBuffering(NoChannel);
}

void EntityMessageDispatcher::StartPeerBuffering(int32_t channelId) {
    _bufferChannel = channelId;
    _buffer.clear();
}

void EntityMessageDispatcher::FlushPeerBuffer() {
    // Both fields are emptied before the dispatch, so a handler that starts another buffering
    // neither disturbs the list being walked nor loses its own buffer.
    const int32_t bufferChannel = std::exchange(_bufferChannel, NoChannel);
    const std::vector<VantSerialized<VantMessage>> buffer = std::exchange(_buffer, {});
    if (bufferChannel != _channel) return;

    for (const VantSerialized<VantMessage>& message : buffer) DispatchSerialized(message);
}

bool EntityMessageDispatcher::SendMessageInternal(const MessagePtr& message) {
    return _rootDispatcher.SendMessage(MakeShared<EntityClientToServerEnvelope>(
        _channel, _serializer.ToTaggedSerialized(*message, VantSerializationFlags::SendOverNetwork, _logicVersion)));
}

void EntityMessageDispatcher::OnEnvelope(const EntityServerToClientEnvelope& envelope) {
    if (envelope.ChannelId == _channel) {
        DispatchSerialized(envelope.Message);
    } else if (envelope.ChannelId == _bufferChannel && _bufferChannel != NoChannel) {
        // Kept in serialized form, because the config and logic version needed to read it arrive
        // with SetPeer.
        _buffer.push_back(envelope.Message);
    }
}

void EntityMessageDispatcher::DispatchSerialized(const VantSerialized<VantMessage>& message) {
    DispatchMessage(message.Deserialize(_config.Get(), _logicVersion));
}

} // namespace Vantor
