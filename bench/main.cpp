// The benchmarks' entry. A case that stops with an error has measured nothing, so once everything has been reported as
// the flags ask, the run names every such case and fails.
#include <benchmark/benchmark.h>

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

private:
    void Note(const Run& run) {
        if (!run.error_occurred || std::ranges::find(failed, run.run_name.str()) != failed.end()) return;
        failed.push_back(run.run_name.str());
        failures.push_back(run.run_name.str() + ": " + run.error_message);
    }

    std::unique_ptr<benchmark::BenchmarkReporter> shown;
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
    if (watch.Failures().empty()) return 0;

    std::cerr << "benchmarks: these cases ended with an error:\n";
    for (const std::string& failure : watch.Failures()) std::cerr << "  " << failure << '\n';
    return 1;
}
