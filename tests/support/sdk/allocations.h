// Counts heap allocations, for code that promises to make none.
#pragma once

#include <cstdint>

#include "sdk/core/function_ref.h"
#include "sdk/core/nullable.h"

namespace Vantor {

/// How often this thread allocates while it runs `work`. Null in a build without AddressSanitizer, which does the
/// counting.
Nullable<int32_t> CountAllocations(FunctionRef<void()> work);

/// What the process holds on the heap now. Null without AddressSanitizer.
Nullable<int64_t> AllocatedBytes();

} // namespace Vantor
