// How the protocol spells the names of types.
#pragma once

#include <string>
#include <string_view>

#include "sdk/serialization/type_info.h"

namespace Vantor {

enum class NameForm { Plain, Qualified };

/// Whether the protocol knows the holder only as its element, which can be null there anyway.
bool IsNamedAfterElement(const TypeInfo& type);

/// `collectionName` is a `MemberInfo::CollectionName`.
std::string SpellTypeName(const TypeInfo& type, NameForm form, std::string_view collectionName = {});

} // namespace Vantor
