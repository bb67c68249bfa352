// The economics of merging; `copies` is the number of equal items that one merge takes. What is computed in floating
// point serves for tuning only and must never be stored.
#pragma once

#include <cstdint>

#include "logic/board/item_type.h"
#include "logic/vocabulary.h"
#include "sdk/core/math/fixed_point.h"

namespace GameLogic {

namespace MergeMath {

constexpr int64_t MaxSlotsNeeded(int64_t targetLevel, int64_t copies) {
    return (targetLevel - 1) * (copies - 1) + 1;
}

int64_t BaseItemsNeeded(int64_t targetLevel, int64_t copies);
int64_t MaxPotentialLevelReached(int64_t baseItemCount, int64_t copies);
double MaxPotentialLevelReachedPrecise(int64_t baseItemCount, int64_t copies);
int64_t SecondsToGetItemToLevel(int64_t secondsToGetOne, int64_t targetLevel, int64_t copies);
int64_t NumberOfItemsYielded(int64_t secondsToYieldOne, int64_t seconds);

template <class Raw>
constexpr FixedPoint<Raw> InverseLerp(FixedPoint<Raw> a, FixedPoint<Raw> b, FixedPoint<Raw> value) {
    return (value - a) / (b - a);
}

constexpr F64 Lerp(F64 a, F64 b, F64 t) {
    return F64::Lerp(a, b, t);
}

template <class T>
constexpr T Clamp(T value, T min, T max) {
    if (value < min) return min;
    return value > max ? max : value;
}

} // namespace MergeMath

/// For editing tools, which treat every item alike.
namespace QYHelperFunctions {

constexpr int32_t GetLevelOfItem(ItemType) {
    return 1;
}

constexpr ItemType BaseItemType(ItemType) {
    return ItemType::None;
}

} // namespace QYHelperFunctions

} // namespace GameLogic
