#include "sdk/connection/transport/transport_errors.h"

#include "sdk/core/text/format.h"

namespace Vantor {

std::string TransportError::ToString() const {
    const std::string details = Details();
    return std::string(Name()) + (details.empty() ? "" : "{ " + details + " }");
}

std::string ProtocolStatusError::Details() const {
    return Format("status={0}", Status);
}

std::string InvalidGameMagic::Details() const {
    return Format("Magic={0}", Magic);
}

std::string WireProtocolVersionMismatch::Details() const {
    return Format("ServerProtocolVersion={0}", ServerProtocolVersion);
}

std::string WireFormatError::Details() const {
    return Format("DecodeException={0}", DecodeException);
}

std::string StreamIOFailedError::Details() const {
    return Format("Op={0}, Exception={1}", Op, Exception);
}

std::string StreamExecutorError::Details() const {
    return Format("Exception={0}", Exception);
}

std::string TlsError::Details() const {
    return Format("Error={0}", Error);
}

} // namespace Vantor
