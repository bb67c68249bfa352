// The failure of reading authored text: a cell, a sheet or an archive's index.
#pragma once

#include "sdk/core/exceptions.h"

namespace Vantor {

VANT_EXCEPTION(ParseError, Exception);

} // namespace Vantor
