// How a figure whose ratio to another one matters is repeated and reported. `./dev bench` interleaves the
// repetitions of all benchmarks at random, so that a stretch of load beside the run, or the start of a fresh process
// when one happens to come first, touches a repetition or two of each figure rather than one figure whole.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <string>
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

/// The figures of which a repetition stopped with an error, by name, once for each such repetition. Their statistics
/// do not show such a repetition, so the figure notes it here, and the benchmarks' entry names it.
inline std::vector<std::string>& FailedRepetitions() {
    static std::vector<std::string> failed;
    return failed;
}

/// Registers `run` under `name` as a figure repeated and reported as above, which notes each repetition that stops with
/// an error.
template <class Run>
benchmark::internal::Benchmark* RepeatedFigure(const char* name, Run run, int repetitions) {
    benchmark::internal::Benchmark* benchmark =
        benchmark::RegisterBenchmark(name, [name, run](benchmark::State& state) {
            run(state);
            if (!state.error_occurred()) return;
            FailedRepetitions().emplace_back(name);
            // One that stopped before its timed loop fails the library's check of the statistics, which ends the whole
            // run before the figure is reported; the name is out by then.
            std::cerr << "benchmarks: a repetition of " << name << " ended with an error\n";
        });
    return RepeatedFigure(benchmark, repetitions);
}

} // namespace Vantor
