// Feeds a server's byte stream, cut into pieces, to the packet reader and decodes its messages. Bad input must end in a
// reported error, and a message that decodes must print and encode again.
#include <algorithm>
#include <cstdlib>

#include "sdk/connection/messages/message_types.h"
#include "sdk/connection/transport/packet_reader.h"
#include "sdk/connection/transport/transport_errors.h"
#include "sdk/connection/transport/wire_protocol.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/type_list.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {
namespace {

void CheckMessage(std::span<const uint8_t> payload) {
    MessagePtr message;
    try {
        message = WireProtocol::DecodeMessage(payload);
    } catch (const VantSerializationException&) {
        return;
    }
    if (!message) return;

    PrettyPrinter::Compact(*message);
    const auto bytesOf = [](const VantMessage& decoded) {
        return VantSerialization::SerializeTagged(decoded, VantSerializationFlags::SendOverNetwork);
    };
    const std::vector<uint8_t> bytes = bytesOf(*message);
    if (bytesOf(*WireProtocol::DecodeMessage(bytes)) != bytes) std::abort();
}

void ReadStream(std::span<const uint8_t> stream, size_t pieceSize) try {
    PacketReader reader;
    bool hasHeader = false;
    while (!stream.empty()) {
        const size_t size = std::min({pieceSize, reader.FreeSpace(), stream.size()});
        // A read of no bytes would look like a closed connection.
        if (size == 0) std::abort();
        reader.Append(stream.first(size));
        stream = stream.subspan(size);

        hasHeader = hasHeader || reader.TryReadProtocolHeader("QZV3");
        if (!hasHeader) continue;
        while (const std::optional<WirePacket> packet = reader.TryReadPacket()) {
            if (packet->Type == WirePacketType::Message) CheckMessage(packet->Payload);
        }
    }
} catch (const TransportFailure&) {
    // The connection would end with this error.
}

} // namespace
} // namespace Vantor

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Vantor::TypeList types;
    Vantor::RegisterMessageTypes(types);
    Vantor::VantSerialization::Initialize(types);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span input(data, size);
    // Also as one bare payload, so that the search does not have to find the framing before it reaches the messages.
    Vantor::CheckMessage(input);
    if (!input.empty()) Vantor::ReadStream(input.subspan(1), input[0] + size_t{1});
    return 0;
}
