/*
 * Holds the throws behind `NotNull` and `Cast`, so the templates need no exception types.
 */
#include "sdk/core/pointers.h"

#include "sdk/core/exceptions.h"

namespace Vantor::Detail {

void ThrowNullPointer() {
    throw NullReferenceException("A null pointer was followed.");
}

void ThrowInvalidCast() {
    throw InvalidCastException("The object is not of the requested type.");
}

} // namespace Vantor::Detail
