/*
 * Keeps the throw out of line, apart from the `Nullable` template.
 */
#include "sdk/core/nullable.h"

#include "sdk/core/exceptions.h"

namespace Vantor::Detail {

void ThrowNullValue() {
    throw InvalidOperationException("Nullable object must have a value.");
}

} // namespace Vantor::Detail
