// The names of the fixed-point types, for headers that only mention them.
#pragma once

#include <cstdint>

namespace Vantor {

template <class RawInteger>
struct FixedPoint;
template <class Scalar>
struct FixedVec2;
template <class Scalar>
struct FixedVec3;

using F32 = FixedPoint<int32_t>;
using F64 = FixedPoint<int64_t>;
using F32Vec2 = FixedVec2<F32>;
using F32Vec3 = FixedVec3<F32>;
using F64Vec2 = FixedVec2<F64>;
using F64Vec3 = FixedVec3<F64>;

} // namespace Vantor
