// The serializable types of this folder.
#pragma once

namespace Vantor {

class TypeList;

void RegisterSegmentTypes(TypeList& types);

} // namespace Vantor
