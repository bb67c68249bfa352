/*
 * Lists the members of the integer vectors, numbered from 1, for serialization, and formats both
 * vectors as text such as "(3, -4)".
 */
#include "sdk/core/math/int_vectors.h"

#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_STRUCT(IntVector2, "Vantor.Core",
    Member(1, X),
    Member(2, Y));

VANT_STRUCT(IntVector3, "Vantor.Core",
    Member(1, X),
    Member(2, Y),
    Member(3, Z));

std::string IntVector2::ToString() const {
    return Format("({0}, {1})", X, Y);
}

std::string IntVector3::ToString() const {
    return Format("({0}, {1}, {2})", X, Y, Z);
}

} // namespace Vantor
