/*
 * Records the rows of a type's table in its TypeInfo while that type's `fill` runs. These are the
 * parts of TableBuilder that need no template parameter; the templates in the header work out
 * addresses and casts and pass them here. Other types are kept by address only, since they may
 * still be unfinished at this point. Order matters for members: tags and options go to the member
 * added last.
 */
#include "sdk/serialization/description/table_builder.h"

namespace Vantor::Detail {

void TableBuilder::AddBase(TypeInfo& type, const TypeInfo& base, void* (*upcast)(void*), bool isVirtual) {
    type.Bases.push_back({&base, upcast, isVirtual});
}

void TableBuilder::AddArgument(TypeInfo& type, const TypeInfo& argument) {
    type.Arguments.push_back(&argument);
}

// Inherit later copies this entry into derived types and shifts Offset there, while DeclaringType
// keeps pointing at the type that has the row.
void TableBuilder::AddMember(TypeInfo& type, const char* name, const TypeInfo& memberType, size_t offset) {
    type.Members.push_back({.Name = name, .Type = &memberType, .DeclaringType = &type, .Offset = offset});
}

void TableBuilder::AddProperty(TypeInfo& type, const char* name, const TypeInfo& memberType, MemberGetter get,
                               MemberSetter set) {
    type.Members.push_back({.Name = name, .Type = &memberType, .DeclaringType = &type, .Get = get, .Set = set});
}

// There must be a member already, as back() on an empty vector is undefined.
void TableBuilder::TagLastMember(TypeInfo& type, int32_t tagId) {
    type.Members.back().TagId = tagId;
    type.Members.back().IsSerialized = true;
}

void TableBuilder::AddHook(TypeInfo& type, void (*run)(void*, const VantOnDeserializedParams&)) {
    // Offset 0 means the object itself; the copies in derived types get the offset of the base
    // added.
    type.OnDeserialized.push_back({0, run});
}

void TableBuilder::AddAttribute(TypeInfo& type, std::any attribute) {
    type.Attributes.push_back(std::move(attribute));
}

void TableBuilder::BlockTags(TypeInfo& type, std::initializer_list<int32_t> tags) {
    type.BlockedTags.insert(type.BlockedTags.end(), tags);
}

void TableBuilder::ReserveTags(TypeInfo& type, int32_t start, int32_t end) {
    type.ReservedTags.push_back({start, end});
}

void TableBuilder::Rename(TypeInfo& type, const char* name) {
    type.SimpleName = name;
}

// Flags and marks add up over several options, whereas for versions and names the last option
// given wins.
void TableBuilder::SetOption(MemberInfo& member, VantMemberFlags flags, const void*) {
    member.Flags |= flags;
}

void TableBuilder::SetOption(MemberInfo& member, MemberMarks marks, const void*) {
    member.Marks |= marks;
}

void TableBuilder::SetOption(MemberInfo& member, AddedInVersion added, const void*) {
    member.MinVersion = added.Version;
}

void TableBuilder::SetOption(MemberInfo& member, RemovedInVersion removed, const void*) {
    member.MaxVersion = removed.Version;
}

void TableBuilder::SetOption(MemberInfo& member, Named named, const void*) {
    member.Name = named.Name;
}

void TableBuilder::SetOption(MemberInfo& member, AsCollection collection, const void*) {
    member.CollectionName = collection.Name;
}

void TableBuilder::SetOption(MemberInfo& member, const std::any& attribute, const void*) {
    member.Attributes.push_back(attribute);
}

} // namespace Vantor::Detail
