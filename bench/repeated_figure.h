// How a figure whose ratio to another one matters is repeated and reported. `./dev bench` interleaves the
// repetitions of all benchmarks at random, so that a stretch of load beside the run, or the start of a fresh process
// when one happens to come first, touches a repetition or two of each figure rather than one figure whole.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace Vantor {

/// What runs beside the benchmarks only ever slows a repetition down, so the fastest one is the least disturbed.
inline double FastestRepetition(const std::vector<double>& repetitions) {
    return std::ranges::min(repetitions);
}

/// Repeats the benchmark and reports only the statistics over its repetitions: the mean, the median and the spread,
/// and the fastest repetition as `_min`.
inline benchmark::internal::Benchmark* RepeatedFigure(benchmark::internal::Benchmark* benchmark, int repetitions) {
    return benchmark->Repetitions(repetitions)->ComputeStatistics("min", FastestRepetition)->ReportAggregatesOnly(true);
}

} // namespace Vantor
