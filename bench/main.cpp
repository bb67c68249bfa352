// The benchmarks' entry. A case that stops with an error has measured nothing, and neither has a repeated figure one
// of whose repetitions did, so once everything has been reported as the flags ask, the run names every such case and
// fails.
#include <benchmark/benchmark.h>

#include "bench/repeated_figure.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Hands everything on to the reporter that the flags choose, and notes the cases that ended with an error.
class ErrorWatch final : public benchmark::BenchmarkReporter {
public:
    explicit ErrorWatch(std::unique_ptr<benchmark::BenchmarkReporter> shown) : shown(std::move(shown)) {}

    bool ReportContext(const Context& context) override { return shown->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) Note(run);
        shown->ReportRuns(runs);
    }

    void Finalize() override { shown->Finalize(); }

    /// The cases that ended with an error, each once, with what went wrong, in the order they were reported.
    const std::vector<std::string>& Failures() const { return failures; }

    /// A repeated figure's repetitions that ended with an error, which its statistics leave unsaid, unless all of them
    /// did and were reported.
    void NoteFailedRepetitions(const std::vector<std::string>& figures) {
        for (const std::string& figure : figures) {
            const auto count = std::ranges::count(figures, figure);
            Fail(figure, figure + ": " + std::to_string(count) + (count == 1 ? " repetition" : " repetitions") +
                             " ended with an error");
        }
    }

private:
    void Note(const Run& run) {
        if (!run.error_occurred) return;
        const benchmark::BenchmarkName& name = run.run_name;
        Fail(name.args.empty() ? name.function_name : name.function_name + '/' + name.args,
             name.str() + ": " + run.error_message);
    }

    void Fail(const std::string& benchmark, std::string failure) {
        if (std::ranges::find(failed, benchmark) != failed.end()) return;
        failed.push_back(benchmark);
        failures.push_back(std::move(failure));
    }

    std::unique_ptr<benchmark::BenchmarkReporter> shown;
    /// The benchmarks that have failed, by their names and arguments without their settings (the iterations, the
    /// repetitions), as a repeated figure notes its own.
    std::vector<std::string> failed;
    std::vector<std::string> failures;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ErrorWatch watch{std::unique_ptr<benchmark::BenchmarkReporter>{benchmark::CreateDefaultDisplayReporter()}};
    benchmark::RunSpecifiedBenchmarks(&watch);
    benchmark::Shutdown();
    watch.NoteFailedRepetitions(Vantor::FailedRepetitions());
    if (watch.Failures().empty()) return 0;

    std::cerr << "benchmarks: these cases ended with an error:\n";
    for (const std::string& failure : watch.Failures()) std::cerr << "  " << failure << '\n';
    return 1;
}
