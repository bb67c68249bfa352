// JSON for any described value, for what leaves the tagged format: analytics, the personal-data export, web requests.
// Members have the names of their tables; reading matches them regardless of case and ignores the rest. Config items
// and references are written as their keys, and enumerations by name.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "sdk/core/json/json_reader.h"
#include "sdk/core/json/json_writer.h"
#include "sdk/serialization/value_ref.h"

namespace Vantor {

/// Selects the members marked `OnlyInDefaultJson`, `OnlyInGdprJson` or `OnlyInAnalyticsJson`.
VANT_ENUM(JsonSerializationMode, Default = 0, GdprExport = 1, AnalyticsEvents = 2);

/// Where a "$type" property is written. `Auto`: where an object's type is not the declared one. With `None`, reading
/// ignores the property too.
VANT_ENUM(TypeNameHandling, None = 0, Objects = 1, Arrays = 2, All = 3, Auto = 4);

namespace JsonSerialization {

/// A serializer is no more than its options.
struct Options {
    JsonSerializationMode Mode = JsonSerializationMode::Default;
    /// The config item type, if any, that is written with its members wherever it occurs.
    const TypeInfo* TraverseGameConfigDataType = nullptr;
    /// A config item handed to the serializer is written with its members; those that it refers to remain keys.
    bool ForceSerializeTopLevelByValue = false;
    bool ExcludeReadOnlyProperties = false;
    const IGameConfigDataResolver* GameConfigDataResolver = nullptr;
    bool ExcludeGdprExportMembers = false;
    Vantor::TypeNameHandling TypeNameHandling = Vantor::TypeNameHandling::Auto;
};

inline constexpr Options DefaultOptions{};
inline constexpr Options DefaultSerializer = DefaultOptions;
inline constexpr Options GdprSerializer{.Mode = JsonSerializationMode::GdprExport, .ExcludeGdprExportMembers = true};
inline constexpr Options AnalyticsEventSerializer{.Mode = JsonSerializationMode::AnalyticsEvents,
                                                  .TypeNameHandling = TypeNameHandling::None};
inline constexpr Options IncludeObjectTypeSerializer{.TypeNameHandling = TypeNameHandling::Objects};

void WriteValue(JsonWriter& writer, ValueView value, const Options& options);
/// Starts on the value's first token and ends on its last. Members that the JSON lacks keep their values.
void ReadValue(JsonReader& reader, ValueRef target, const Options& options);

template <class T>
void Serialize(const T& value, const Options& serializer, JsonWriter& writer) {
    WriteValue(writer, ValueView::Of(value), serializer);
}

template <class T>
std::string SerializeToString(const T& value, const Options& serializer = DefaultSerializer) {
    JsonWriter writer;
    Serialize(value, serializer, writer);
    return writer.Text();
}

/// Ask for a `Nullable<T>` to tell the text "null" from an empty object.
template <class T>
Deserialized<T> Deserialize(std::string_view json, const Options& serializer = DefaultSerializer) {
    JsonReader reader(json);
    reader.MustRead();
    Deserialized<T> value{};
    ReadValue(reader, ValueRef::Of(value), serializer);
    return value;
}

template <class T>
Deserialized<T> Deserialize(std::span<const uint8_t> utf8, const Options& serializer = DefaultSerializer) {
    return Deserialize<T>(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()), serializer);
}

} // namespace JsonSerialization
} // namespace Vantor
