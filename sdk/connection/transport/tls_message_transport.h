// The stream transport over TLS. The certificate and the host name are always checked; what is trusted is a setting of
// the network.
#pragma once

#include "sdk/connection/transport/tcp_message_transport.h"

namespace Vantor {

class TlsMessageTransport final : public TcpMessageTransport {
public:
    using TcpMessageTransport::TcpMessageTransport;

protected:
    Task<OpenedStream> OpenStream(CancellationToken token) override;
};

} // namespace Vantor
