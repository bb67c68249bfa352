// Whether the handshake insists that client and server were built from the same commit.
#pragma once

#include "sdk/core/enum.h"

namespace Vantor {

VANT_ENUM(ClientServerCommitIdCheckRule, Disabled = 0, OnlyIfDefined = 1, Strict = 2);

} // namespace Vantor
