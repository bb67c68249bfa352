/*
 * Draws session tokens from the current entropy source and prints them, in JSON and in text, as
 * hexadecimal.
 */
#include "sdk/model/player/session_facts.h"

#include "sdk/core/json/json_converter.h"
#include "sdk/core/json/json_serialization.h"
#include "sdk/core/random/entropy_source.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

void WriteToken(JsonWriter& writer, ValueView value, const JsonSerialization::Options&) {
    // Sixteen digits, padded with zeros: 255 becomes 00000000000000FF. A string keeps all 64 bits,
    // whereas JSON readers that hold numbers as doubles are exact only up to 2^53.
    writer.WriteString(Format("{0:X16}", value.As<SessionToken>().Value));
}

} // namespace

VANT_STRUCT(SessionToken, "Vantor.Core.Session",
    Attribute(JsonConverter{&WriteToken}),
    Member(1, Value));

VANT_STRUCT(ServerOptions, "Vantor.Core.Player",
    Member(1, DeletionRequestSafetyDelay));

SessionToken SessionToken::CreateRandom() {
    return {EntropySource::Current().NextUInt64()};
}

std::string SessionToken::ToString() const {
    return Format("SessionToken({0:X16})", Value);
}

} // namespace Vantor
