// The decisions that writing and reading JSON share: which members of a type take part, with which options, and which
// types have a form of their own.
#pragma once

#include <string_view>
#include <vector>

#include "sdk/core/json/json_converter.h"
#include "sdk/core/json/json_serialization.h"

namespace Vantor::JsonSerialization {

constexpr std::string_view TypeProperty = "$type";
/// Holds the elements of an array that was wrapped in an object to carry a type name.
constexpr std::string_view ValuesProperty = "$values";

struct JsonMember {
    const MemberInfo* Info;
    Options ValueOptions;
    bool WritesNullAsEmpty = false;
};

/// Fields first, then properties. Throws for a mark on a member that it cannot apply to.
std::vector<JsonMember> SelectMembers(const TypeInfo& type, const Options& options);

bool IsWrittenAsConfigKey(const TypeInfo& type, const Options& options);

/// The converter of a built-in or core value type, else the one that the type's table names, else null.
const JsonConverter* FindConverter(const TypeInfo& type);

[[noreturn]] void ThrowUnexpectedToken(const JsonReader& reader, const TypeInfo& type);

/// Calls `readValue` on the first token of each property of the object at which the reader stands; a property that it
/// answers with false is skipped.
void ReadProperties(JsonReader& reader, const TypeInfo& type, FunctionRef<bool(const std::string& name)> readValue);

} // namespace Vantor::JsonSerialization
