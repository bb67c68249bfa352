// Why a value is written, and which members stay out: a member is written only when its flags share no bit with those
// of the call. Reading never looks at flags.
#pragma once

#include "sdk/core/enum.h"

namespace Vantor {

VANT_FLAGS(VantSerializationFlags,
    IncludeAll = 0,
    SendOverNetwork = 1,
    ComputeChecksum = 2,
    Persisted = 4);

VANT_FLAGS(VantMemberFlags,
    None = 0,
    Hidden = 1,
    NoChecksum = 2,
    ServerOnly = Hidden | NoChecksum,
    Transient = 4,
    ExcludeFromGdprExport = 8);

} // namespace Vantor
