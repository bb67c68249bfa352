// The life of one stream connection, from opening the stream to reporting why it ended.
#pragma once

#include <functional>
#include <memory>

#include "sdk/connection/transport/stream_message_transport.h"

namespace Vantor {

using StreamOpener = std::function<Task<OpenedStream>(const CancellationToken&)>;

/// Returns at once. The task runs on a strand of its own, is the only one to touch the stream, and raises the events of
/// `transport` until that is disposed.
void StartConnectionTask(std::shared_ptr<StreamTransportState> state, std::weak_ptr<MessageTransport> transport,
                         StreamOpener openStream);

} // namespace Vantor
