#include "sdk/serialization/recycling_serializer.h"

#include "sdk/serialization/io/io_writer.h"

namespace Vantor {

std::vector<uint8_t> RecyclingSerializer::WriteTagged(ValueView value, VantSerializationFlags flags,
                                                      Nullable<int32_t> logicVersion) {
    // Truncating drops whatever the last call left, even if that one failed.
    IOWriter writer(_buffer, IOWriter::Mode::Truncate);
    VantSerialization::WriteTagged(writer, value, flags, logicVersion);
    writer.Dispose();
    return _buffer.ToArray();
}

} // namespace Vantor
