/*
 * Reads a stored value back from its bytes and turns any failure on the way into one exception
 * type that says which value it was. The decoding is left to `ReadTagged`; the helpers build the
 * description, peeking into the same bytes for a message's name. The same peeks serve callers that
 * hold a message still in serialized form.
 */
#include "sdk/serialization/vant_serialized.h"

#include "sdk/core/text/byte_text.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"

namespace Vantor {
namespace {

std::string MessageNameForError(const VantSerializedBase& message) {
    try {
        return VantSerializationUtil::PeekMessageName(message);
    } catch (const Exception&) {
        // Even the type code is cut short; the error being described says so.
        return "<unreadable>";
    }
}

std::string DescribeFailure(const VantSerializedBase& serialized, const TypeInfo& type) {
    const size_t size = serialized.Bytes.OrEmpty().size();
    // The size says how much there is; a whole stored player would make an unreadable message.
    const std::string bytes = serialized.Bytes ? QuotedValue(ToBase64String(*serialized.Bytes)) : "null";
    // The message base's type name doesn't tell which message failed, so the name is peeked from
    // the bytes as well.
    if (type.Name == VantSerializationUtil::MessageBaseName) {
        return Format(
            "Exception while deserializing VantSerialized<{0}> (msgType={1}, flags={2}, size={3}): Bytes={4}.",
            type.QualifiedName, MessageNameForError(serialized), serialized.Flags, size, bytes);
    }
    return Format("Exception while deserializing VantSerialized<{0}> (flags={1}, size={2}): Bytes={3}.",
                  type.QualifiedName, serialized.Flags, size, bytes);
}

} // namespace

void VantSerializedBase::ReadInto(ValueRef target, const IGameConfigDataResolver* resolver,
                                  Nullable<int32_t> logicVersion) const {
    try {
        // Thrown inside the `try`, so null bytes reach the caller as the same exception type as
        // malformed ones.
        if (!Bytes) throw ArgumentNullException("bytes");
        VantSerialization::ReadTagged(*Bytes, target, resolver, logicVersion);
    } catch (const std::exception&) {
        throw VantSerializationException(DescribeFailure(*this, target.Type()), std::current_exception());
    }
}

std::string VantSerializedBase::TextFor(const TypeInfo& type) const {
    if (!Bytes) return Format("VantSerialized<{0}>(bytes=null, flag={1})", type.SimpleName, Flags);
    return Format("VantSerialized<{0}>(size={1}, flags={2})", type.SimpleName, Bytes->size(), Flags);
}

int32_t VantSerializationUtil::PeekMessageTypeCode(const VantSerializedBase& message) {
    if (!message.Bytes) throw ArgumentNullException("bytes");
    return PeekMessageTypeCode(*message.Bytes);
}

std::string VantSerializationUtil::PeekMessageName(const VantSerializedBase& message) {
    // Null bytes give a text here, where the peek at the type code throws.
    return message.Bytes ? PeekMessageName(*message.Bytes) : "<empty>";
}

} // namespace Vantor
