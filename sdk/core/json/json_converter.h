// Gives a type, or one member, a JSON form of its own in place of the object of its members. It is an attribute in the
// member table: `Attribute(JsonConverter{&WriteToken})`.
#pragma once

#include <string_view>

namespace Vantor {

class DateTime;
class JsonReader;
class JsonWriter;
class ValueRef;
class ValueView;

namespace JsonSerialization {
struct Options;
}

/// Neither function sees null values.
struct JsonConverter {
    void (*Write)(JsonWriter& writer, ValueView value, const JsonSerialization::Options& options) = nullptr;
    /// Starts on the value's first token and ends on its last. Without one, reading throws NotImplementedException.
    void (*Read)(JsonReader& reader, ValueRef value, const JsonSerialization::Options& options) = nullptr;
};

/// For an enumeration member that is read from its names only, never from a number.
extern const JsonConverter EnumStringConverter;

/// An ISO 8601 date and time, adjusted to UTC. Anything else throws FormatException.
DateTime ParseJsonDateTime(std::string_view text);

} // namespace Vantor
