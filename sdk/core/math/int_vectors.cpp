#include "sdk/core/math/int_vectors.h"

#include "sdk/core/text/format.h"

namespace Vantor {

std::string IntVector2::ToString() const {
    return Format("({0}, {1})", X, Y);
}

std::string IntVector3::ToString() const {
    return Format("({0}, {1}, {2})", X, Y, Z);
}

} // namespace Vantor
