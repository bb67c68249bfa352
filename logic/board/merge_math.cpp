/*
 * Converts between levels, base item counts and seconds in double arithmetic, on the rule that
 * each level takes `copies` items of the level below.
 */
#include "logic/board/merge_math.h"

#include <cmath>

namespace GameLogic::MergeMath {
namespace {

// `base` must not be 1, whose logarithm makes the divisor zero, and `value` must be positive.
double Logarithm(int64_t value, int64_t base) {
    return std::log(static_cast<double>(value)) / std::log(static_cast<double>(base));
}

} // namespace

// Level 4 at 3 copies takes 3^3 = 27.
int64_t BaseItemsNeeded(int64_t targetLevel, int64_t copies) {
    return TruncateToInteger<int64_t>(std::pow(static_cast<double>(copies), static_cast<double>(targetLevel - 1)));
}

int64_t MaxPotentialLevelReached(int64_t baseItemCount, int64_t copies) {
    return TruncateToInteger<int64_t>(Logarithm(baseItemCount, copies)) + 1;
}

double MaxPotentialLevelReachedPrecise(int64_t baseItemCount, int64_t copies) {
    return Logarithm(baseItemCount, copies) + 1.0;
}

int64_t SecondsToGetItemToLevel(int64_t secondsToGetOne, int64_t targetLevel, int64_t copies) {
    return BaseItemsNeeded(targetLevel, copies) * secondsToGetOne;
}

// Unfinished items don't count: 100 seconds at 30 each yield 3.
int64_t NumberOfItemsYielded(int64_t secondsToYieldOne, int64_t seconds) {
    return TruncateToInteger<int64_t>(static_cast<double>(seconds) / static_cast<double>(secondsToYieldOne));
}

} // namespace GameLogic::MergeMath
