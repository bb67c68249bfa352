// Serializes through one buffer that keeps its capacity, for callers that write often. It serves one thread at a time.
#pragma once

#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/vant_serialized.h"

namespace Vantor {

class RecyclingSerializer {
public:
    explicit RecyclingSerializer(int32_t initialCapacity) : _buffer(initialCapacity) {}

    std::vector<uint8_t> WriteTagged(ValueView value, VantSerializationFlags flags,
                                     Nullable<int32_t> logicVersion = nullptr);

    template <class T>
    std::vector<uint8_t> SerializeTagged(const T& value, VantSerializationFlags flags,
                                         Nullable<int32_t> logicVersion = nullptr) {
        return WriteTagged(ValueView::Of(value), flags, logicVersion);
    }

    template <class T>
    VantSerialized<T> ToTaggedSerialized(const T& value, VantSerializationFlags flags,
                                         Nullable<int32_t> logicVersion = nullptr) {
        return {SerializeTagged(value, flags, logicVersion), flags};
    }

private:
    FlatIOBuffer _buffer;
};

} // namespace Vantor
