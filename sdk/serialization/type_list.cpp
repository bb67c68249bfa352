#include "sdk/serialization/type_list.h"

namespace Vantor {

void TypeList::Add(const TypeInfo& type) {
    _types.push_back(&type);
}

} // namespace Vantor
