#include "sdk/model/message.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(VantMessage, "Vantor.Core",
    AllowNoMembers);

} // namespace Vantor
