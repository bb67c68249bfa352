/*
 * Registers the memberless root of all actions and finds names by dynamic type.
 */
#include "sdk/model/actions/model_action.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(ModelAction, "Vantor.Core.Model", AllowNoMembers);

const std::string& ModelAction::TypeName() const {
    return DynamicTypeOf(*this).Name;
}

} // namespace Vantor
