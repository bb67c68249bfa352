/*
 * Decides which members of a type take part in JSON and with which options, and walks the
 * properties of an object when reading. SelectMembers drops members by their marks and the current
 * options, then gives each remaining one its own copy of the options, adjusted by at most one
 * mark. A mark that does not suit the member's type throws as soon as it is applied.
 * ReadProperties drives the reader and leaves the values to its callback.
 */
#include "sdk/core/json/json_contract.h"

#include <algorithm>

#include "sdk/core/text/format.h"

namespace Vantor::JsonSerialization {
namespace {

constexpr MemberMarks ModeMarks =
    MemberMarks::OnlyInDefaultJson | MemberMarks::OnlyInGdprJson | MemberMarks::OnlyInAnalyticsJson;

MemberMarks MarkOf(JsonSerializationMode mode) {
    switch (mode) {
        case JsonSerializationMode::GdprExport: return MemberMarks::OnlyInGdprJson;
        case JsonSerializationMode::AnalyticsEvents: return MemberMarks::OnlyInAnalyticsJson;
        default: return MemberMarks::OnlyInDefaultJson;
    }
}

// A member without a mode mark passes in any mode; one with mode marks passes only if the mark of
// the current mode is among them. Thus OnlyInGdprJson alone is dropped under AnalyticsEvents and
// kept under GdprExport.
bool IsDropped(const MemberInfo& member, const Options& options) {
    return member.Has(MemberMarks::JsonIgnore) ||
           (options.ExcludeGdprExportMembers && HasFlag(member.Flags, VantMemberFlags::ExcludeFromGdprExport)) ||
           (HasAnyFlag(member.Marks, ModeMarks) && !member.Has(MarkOf(options.Mode))) ||
           (options.ExcludeReadOnlyProperties && !member.IsWritable());
}

void RequireConfigItem(const MemberInfo& member) {
    const TypeInfo& type = member.Type->Unwrapped();
    if (type.Kind == TypeKind::ConfigItemPointer || type.IsGameConfigData()) return;
    throw InvalidOperationException(
        Format("[ForceSerializeByValue] attribute is currently only supported for IGameConfigData-implementing types, "
               "{0}.{1} is {2}",
               member.DeclaringType->Name, member.Name, member.Type->Name));
}

// Runs only when the mark is applied, so the mark on a read-only or masked member, or behind a
// mark of higher priority, is not checked. Byte arrays count as collections.
void RequireCollection(const MemberInfo& member) {
    const TypeInfo& type = member.Type->Unwrapped();
    if (type.IsSequence() || type.IsDictionary() || type.Kind == TypeKind::Bytes) return;
    throw InvalidOperationException(
        Format("[JsonSerializeNullCollectionAsEmpty] may only be set to an collection type. Type was {0} in {1}.{2}",
               member.Type->Name, member.DeclaringType->Name, member.Name));
}

/// The first mark that applies settles a member; a masked or read-only member takes none of them.
JsonMember SetUp(const MemberInfo& member, const Options& options) {
    // Keeps the address of the member, so the loop in SelectMembers must bind its elements by
    // reference and not copy them.
    JsonMember result{&member, options};
    const auto applies = [&](MemberMarks mark) {
        return member.Has(mark) && member.IsWritable() && !member.Has(MemberMarks::Sensitive);
    };
    if (applies(MemberMarks::ForceSerializeByValue)) {
        RequireConfigItem(member);
        result.ValueOptions.ForceSerializeTopLevelByValue = true;
    } else if (applies(MemberMarks::JsonExcludeReadOnlyProperties)) {
        result.ValueOptions.ExcludeReadOnlyProperties = true;
    } else if (applies(MemberMarks::JsonSerializeNullCollectionAsEmpty)) {
        RequireCollection(member);
        result.WritesNullAsEmpty = true;
    } else {
        // Clears what was copied from the parent's options, so that a by-value request for the
        // parent does not spread to this member.
        result.ValueOptions.ForceSerializeTopLevelByValue = false;
    }
    return result;
}

} // namespace

std::vector<JsonMember> SelectMembers(const TypeInfo& type, const Options& options) {
    std::vector<JsonMember> members;
    for (const MemberInfo& member : type.Members) {
        if (!IsDropped(member, options)) members.push_back(SetUp(member, options));
    }
    // The partition must be stable to keep the table's order within both groups: property A, field
    // b, property C, field d become b, d, A, C.
    std::ranges::stable_partition(members, [](const JsonMember& member) { return !member.Info->IsProperty(); });
    return members;
}

bool IsWrittenAsConfigKey(const TypeInfo& type, const Options& options) {
    // The type to traverse is compared by address, not by name. It is written out with its members
    // even though it is config data.
    return type.IsGameConfigData() && !options.ForceSerializeTopLevelByValue &&
           &type != options.TraverseGameConfigDataType;
}

void ThrowUnexpectedToken(const JsonReader& reader, const TypeInfo& type) {
    throw JsonSerializationException(Format("Cannot read {0} from a JSON {1} token.", type.Name, reader.TokenType()));
}

// Ends on the object's EndObject, and an empty object makes no calls. A callback that returns true
// must leave the reader on the last token of the value; one that returns false must not have moved
// it, because Skip starts from the value's first token.
void ReadProperties(JsonReader& reader, const TypeInfo& type, FunctionRef<bool(const std::string& name)> readValue) {
    if (reader.TokenType() != JsonToken::StartObject) ThrowUnexpectedToken(reader, type);
    for (reader.MustRead(); reader.TokenType() != JsonToken::EndObject; reader.MustRead()) {
        const std::string& name = reader.GetPropertyName();
        reader.MustRead();
        if (!readValue(name)) reader.Skip();
    }
}

} // namespace Vantor::JsonSerialization
