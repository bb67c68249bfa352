// A value kept in serialized form, with the flags that it was written with.
#pragma once

#include "sdk/serialization/table.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {

/// The part of `VantSerialized` that does not depend on the value's type.
struct VantSerializedBase {
    Nullable<std::vector<uint8_t>> Bytes;
    VantSerializationFlags Flags = VantSerializationFlags::IncludeAll;

    bool IsValid() const { return Bytes.HasValue(); }
    bool IsEmpty() const { return !IsValid(); }
    bool operator==(const VantSerializedBase&) const = default;

protected:
    void ReadInto(ValueRef target, const IGameConfigDataResolver* resolver, Nullable<int32_t> logicVersion) const;
    std::string TextFor(const TypeInfo& type) const;
};

template <class T>
class VantSerialized : public VantSerializedBase {
public:
    VantSerialized() = default;
    VantSerialized(const T& value, VantSerializationFlags flags, Nullable<int32_t> logicVersion)
        : VantSerialized(VantSerialization::SerializeTagged<T>(value, flags, logicVersion), flags) {}
    VantSerialized(Nullable<std::vector<uint8_t>> bytes, VantSerializationFlags flags)
        : VantSerializedBase{std::move(bytes), flags} {}

    static VantSerialized Empty() { return {}; }

    /// Returns a `Deserialized<T>`. Any failure is a `VantSerializationException` that quotes the bytes.
    auto Deserialize(const IGameConfigDataResolver* resolver, Nullable<int32_t> logicVersion) const {
        Deserialized<T> value{};
        ReadInto(ValueRef::Of(value), resolver, logicVersion);
        return value;
    }

    std::string ToString() const { return TextFor(TypeOf<T>()); }

    VANT_GENERIC_STRUCT(VantSerialized, "Vantor.Core.Serialization",
        Arguments(T),
        Member(1, Bytes),
        Member(2, Flags));
};

namespace VantSerializationUtil {

int32_t PeekMessageTypeCode(const VantSerializedBase& message);
std::string PeekMessageName(const VantSerializedBase& message);

} // namespace VantSerializationUtil
} // namespace Vantor
