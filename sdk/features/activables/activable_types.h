// The serializable types of activables, and the schedules that their params hold.
#pragma once

namespace Vantor {

class TypeList;

void RegisterActivableTypes(TypeList& types);

} // namespace Vantor
